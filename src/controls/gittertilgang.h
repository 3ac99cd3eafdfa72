#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

#include "propvar.h"

// What a screen reader gets of a drawn grid: the grid itself, named by its accessible
// name, and one child for every visible field, with the field's role, name, state
// and, for a button, a press action.
class TGitterTilgang : public QAccessibleWidget {
public:
    explicit TGitterTilgang(QWidget* w);
    ~TGitterTilgang() override;

    // The grid's own role, asked each time: the form may set the grid's kind after a
    // screen reader first met it.
    virtual QAccessible::Role GitterRolle() const = 0;
    // The fields, by their visible position.
    virtual int AntalBorn() const = 0;
    virtual QAccessible::Role FeltRolle(int i) const = 0;
    virtual QString FeltNavn(int i) const = 0;
    virtual QAccessible::State FeltTilstand(int i) const = 0;
    // In the grid's own coordinates.
    virtual QRect FeltRekt(int i) const = 0;
    virtual bool KanTrykkes(int i) const = 0;
    virtual void Tryk(int i) = 0;
    // The field the keyboard highlight is on, or -1.
    virtual int LystFelt() const = 0;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

protected:
    // The grid is one field and no children (a header): it has that field's role,
    // name, state and action.
    virtual bool ErEtFelt() const { return false; }

private:
    mutable QHash<int, QAccessible::Id> m_born;
};

// Gives every object of a class derived from G the interface T (made from a G*), asked
// for by the object's own class so Qt asks once. Installed once per pair.
template <typename G, typename T> void InstallerTilgang() {
    static const bool installeret = [] {
        QAccessible::installFactory([](const QString& klasse, QObject* o) {
            auto* g = qobject_cast<G*>(o);
            if (!g || klasse != QLatin1String(o->metaObject()->className()))
                return static_cast<QAccessibleInterface*>(nullptr);
            return static_cast<QAccessibleInterface*>(new T(g));
        });
        return true;
    }();
    Q_UNUSED(installeret);
}

// The state a field shows to a screen reader, from its field state: disabled, the lit
// field hot-tracked (and focused while the grid has the focus), an active field pressed
// (a button) or selected (a list entry).
QAccessible::State FeltSitTilstand(quint8 Sit, QAccessible::Role Rolle, bool Fokus, bool Lyst,
                                   bool Fokuserbar);

// Tells a screen reader what changed in a grid; nothing happens while none listens.
// Felt is the visible position; a grid of one field is told about itself.
namespace Tilgang {
void Navn(QWidget* Gitter, int Felt);
// Sees every event the grids raise before Qt passes it on to a screen reader, which
// it does only while one is active (tests listen here).
using Lytter = void (*)(QAccessibleEvent* e);
void SetLytter(Lytter l);
void AlleNavne(QWidget* Gitter);
void Sit(QWidget* Gitter, int Felt, quint8 Foer, quint8 Efter, bool Lyst);
} // namespace Tilgang
