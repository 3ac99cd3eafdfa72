/*
 * Gives the screen reader its view of TMusOver grids. FeltArt picks the roles, names come from the
 * grid's texts, states come from the field states, and pressing a field clicks it.
 * InstallerFelterTilgang registers this adapter for TMusOver widgets. The base TGitterTilgang
 * turns these answers into child objects.
 */
#include "feltertilgang.h"

#include "gittertilgang.h"
#include "musover.h"

namespace {

class TFelterTilgang : public TGitterTilgang {
public:
    explicit TFelterTilgang(TMusOver* g) : TGitterTilgang(g) {}

    QAccessible::Role GitterRolle() const override {
        return Gitter()->FeltArt() == faListe ? QAccessible::List : QAccessible::Grouping;
    }

    int AntalBorn() const override {
        // The count is bounded by the array size so that at(i) in the other methods stays in
        // range.
        return qMin(Gitter()->AntalFelter(), int(Gitter()->Felt().size()));
    }
    QAccessible::Role FeltRolle(int) const override {
        switch (Gitter()->FeltArt()) {
        case faKnap:
            return QAccessible::Button;
        case faListe:
            return QAccessible::ListItem;
        default:
            return QAccessible::StaticText;
        }
    }
    QString FeltNavn(int i) const override {
        // i is the visible position; k adds StartNr. For example, with StartNr 5, field 2 shows
        // item 7. value() returns an empty string beyond either list.
        const int k = i + Gitter()->StartNr();
        QString n = Gitter()->FasteNavne().value(k);
        if (n.isEmpty())
            n = Gitter()->TekstListe().value(k);
        // A header may stay nameless; any other field gets a fixed spoken name.
        if (n.isEmpty() && Gitter()->FeltArt() != faOverskrift)
            return QStringLiteral("tomt felt");
        return n;
    }
    QAccessible::State FeltTilstand(int i) const override {
        const TMusOver* g = Gitter();
        QAccessible::State s = FeltSitTilstand(g->Felt().at(i).FSit, FeltRolle(i), g->hasFocus(),
                                               i == g->GetOverNr(), g->TabStop());
        s.disabled |= !g->isEnabled();
        return s;
    }
    QRect FeltRekt(int i) const override { return Gitter()->Felt().at(i).YR.ToQRectInclusive(); }
    bool KanTrykkes(int i) const override {
        return Gitter()->FeltArt() == faKnap && Gitter()->isEnabled() &&
               Gitter()->Felt().at(i).FSit != siInAktiv;
    }
    void Tryk(int i) override { Gitter()->KlikFelt(i); }
    int LystFelt() const override { return Gitter()->GetOverNr(); }

protected:
    // A header grid is read as a single object with no children.
    bool ErEtFelt() const override { return Gitter()->FeltArt() == faOverskrift; }

private:
    TMusOver* Gitter() const { return static_cast<TMusOver*>(widget()); }
};

} // namespace

void InstallerFelterTilgang() {
    InstallerTilgang<TMusOver, TFelterTilgang>();
}
