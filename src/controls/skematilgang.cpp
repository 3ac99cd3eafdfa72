#include "skematilgang.h"

#include "gittertilgang.h"
#include "skema.h"

namespace {

class TSkemaTilgang : public TGitterTilgang {
public:
    explicit TSkemaTilgang(TXMusOver* s) : TGitterTilgang(s) {}

    QAccessible::Role GitterRolle() const override { return QAccessible::Table; }

    int AntalBorn() const override {
        return qMin(Skema()->AntalFelter(), int(Skema()->Felt().size()));
    }
    QAccessible::Role FeltRolle(int i) const override {
        const TXFelt& f = Skema()->Felt().at(i);
        if (!f.SkemaFelt)
            return QAccessible::Cell;
        return i < Skema()->AntalVandret() ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QString FeltNavn(int i) const override { return Skema()->TekstListe().value(i); }
    QAccessible::State FeltTilstand(int i) const override {
        const TXMusOver* s = Skema();
        const TXFelt& f = s->Felt().at(i);
        QAccessible::State t = FeltSitTilstand(f.FSit, FeltRolle(i), s->hasFocus(),
                                               i == s->GetOverNr(), s->TabStop() && !f.NoRespons);
        t.selectable = t.selectable && !f.NoRespons;
        return t;
    }
    QRect FeltRekt(int i) const override { return Skema()->Felt().at(i).YR.ToQRectInclusive(); }
    bool KanTrykkes(int) const override { return false; }
    void Tryk(int) override {}
    int LystFelt() const override { return Skema()->GetOverNr(); }

    // A grid that reacts to nothing only shows: it reads as read-only, not as
    // unavailable (the board's scoreboard is a disabled control).
    QAccessible::State state() const override {
        QAccessible::State s = TGitterTilgang::state();
        if (!Skema()->isEnabled()) {
            s.disabled = false;
            s.readOnly = true;
        }
        return s;
    }

private:
    TXMusOver* Skema() const { return static_cast<TXMusOver*>(widget()); }
};

QAccessibleInterface* Fabrik(const QString& klasse, QObject* o) {
    auto* s = qobject_cast<TXMusOver*>(o);
    if (!s || klasse != QLatin1String(o->metaObject()->className()))
        return nullptr;
    return new TSkemaTilgang(s);
}

} // namespace

void InstallerSkemaTilgang() {
    static const bool installeret = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    Q_UNUSED(installeret);
}
