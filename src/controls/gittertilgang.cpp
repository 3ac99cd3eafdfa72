/*
 * Builds the screen reader's tree for a grid control. TGitterTilgang is the widget's own
 * interface. Subclasses answer the counts, names, rectangles, roles and states of the fields,
 * while TFeltTilgang objects stand for single fields and forward every question to it. Field
 * objects are made on demand, registered with Qt, cached by index in m_born and deleted with the
 * grid's interface. A grid that is one field (ErEtFelt) has no children and takes field 0's name,
 * role, state and press action as its own. The Tilgang functions send name, state and focus
 * events, but only while a screen reader or a test listener is present.
 */
#include "gittertilgang.h"

#include <QWidget>

namespace {

const QString trykNavn() {
    return QAccessibleActionInterface::pressAction();
}

// One field of a grid. It asks the grid for everything, so it is never out of date;
// a field beyond the grid's current fields is no longer valid.
class TFeltTilgang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TFeltTilgang(TGitterTilgang* gitter, int nr) : m_gitter(gitter), m_nr(nr) {}

    // Validity is checked on each call, so a field whose index has moved past the current count
    // turns invalid rather than answering for a field that no longer exists.
    bool isValid() const override { return m_gitter->isValid() && m_nr < m_gitter->AntalBorn(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_gitter->window(); }
    QAccessibleInterface* parent() const override { return m_gitter; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_gitter->FeltNavn(m_nr) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = m_gitter->FeltRekt(m_nr);
        const auto* w = static_cast<QWidget*>(m_gitter->object());
        // FeltRekt is in widget coordinates, while a screen reader expects screen coordinates.
        return QRect(w->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return m_gitter->FeltRolle(m_nr); }
    QAccessible::State state() const override {
        if (!isValid()) {
            QAccessible::State s;
            s.invalid = true;
            return s;
        }
        return m_gitter->FeltTilstand(m_nr);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // Only the action interface is offered; for any other type nullptr is returned.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override {
        // Only a field that can be pressed names the press action, and doAction checks the same
        // condition again.
        return isValid() && m_gitter->KanTrykkes(m_nr) ? QStringList{trykNavn()} : QStringList{};
    }
    void doAction(const QString& actionName) override {
        if (actionName == trykNavn() && isValid() && m_gitter->KanTrykkes(m_nr))
            m_gitter->Tryk(m_nr);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TGitterTilgang* m_gitter;
    int m_nr;
};

} // namespace

TGitterTilgang::TGitterTilgang(QWidget* w) : QAccessibleWidget(w) {}

TGitterTilgang::~TGitterTilgang() {
    // Every field object registered through child() is removed here, so Qt holds no interface that
    // points back at this grid.
    for (const QAccessible::Id id : std::as_const(m_born))
        QAccessible::deleteAccessibleInterface(id);
}

int TGitterTilgang::childCount() const {
    return ErEtFelt() ? 0 : AntalBorn();
}

QAccessibleInterface* TGitterTilgang::child(int index) const {
    // A single-field grid has a count of 0, so it never creates children.
    if (index < 0 || index >= childCount())
        return nullptr;
    // Registered once, so a screen reader meets the same object every time.
    auto it = m_born.constFind(index);
    if (it != m_born.cend())
        return QAccessible::accessibleInterface(*it);
    auto* felt = new TFeltTilgang(const_cast<TGitterTilgang*>(this), index);
    m_born.insert(index, QAccessible::registerAccessibleInterface(felt));
    return felt;
}

int TGitterTilgang::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    // Cached children past the current count map to -1, as do interfaces that were never
    // registered here.
    const int i = m_born.key(id, -1);
    return i < childCount() ? i : -1;
}

QAccessibleInterface* TGitterTilgang::childAt(int x, int y) const {
    // The point arrives in screen coordinates; the first field that contains it wins.
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i)
        if (FeltRekt(i).contains(p))
            return child(i);
    return nullptr;
}

QAccessibleInterface* TGitterTilgang::focusChild() const {
    if (!widget()->hasFocus())
        return nullptr;
    // The keyboard's place is the lit field, and it is reported only while the widget has the
    // focus.
    const int i = LystFelt();
    return i >= 0 ? child(i) : nullptr;
}

QString TGitterTilgang::text(QAccessible::Text t) const {
    // A name set on the widget takes precedence; otherwise a single-field grid reads field 0's
    // text.
    if (t == QAccessible::Name && ErEtFelt() && widget()->accessibleName().isEmpty())
        return FeltNavn(0);
    return QAccessibleWidget::text(t);
}

QAccessible::Role TGitterTilgang::role() const {
    return ErEtFelt() ? FeltRolle(0) : GitterRolle();
}

QAccessible::State TGitterTilgang::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Disabled can only be added, never cleared, while lit and pressed follow field 0.
    if (ErEtFelt() && AntalBorn() > 0) {
        const QAccessible::State f = FeltTilstand(0);
        s.disabled |= f.disabled;
        s.hotTracked = f.hotTracked;
        s.pressed = f.pressed;
    }
    return s;
}

QStringList TGitterTilgang::actionNames() const {
    return ErEtFelt() && AntalBorn() > 0 && KanTrykkes(0) ? QStringList{trykNavn()} : QStringList{};
}

void TGitterTilgang::doAction(const QString& actionName) {
    if (actionName == trykNavn() && ErEtFelt() && AntalBorn() > 0 && KanTrykkes(0))
        Tryk(0);
}

// For example, siOverAktiv as a Button, lit, with the focus and focusable, gives hotTracked,
// focused, focusable and pressed. A disabled field is never focusable.
QAccessible::State FeltSitTilstand(quint8 Sit, QAccessible::Role Rolle, bool Fokus, bool Lyst,
                                   bool Fokuserbar) {
    QAccessible::State s;
    const bool aktiv = Sit == siAktiv || Sit == siOverAktiv;
    s.disabled = Sit == siInAktiv;
    s.hotTracked = Lyst && (Sit == siOver || Sit == siOverAktiv);
    s.focusable = Fokuserbar && !s.disabled;
    s.focused = Fokus && s.hotTracked;
    if (Rolle == QAccessible::Button) {
        s.pressed = aktiv;
    } else if (Rolle == QAccessible::ListItem || Rolle == QAccessible::Cell) {
        s.selectable = true;
        s.selected = aktiv;
    }
    return s;
}

namespace Tilgang {

namespace {

Lytter lytter = nullptr;

// Without a screen reader (or a test) nothing is asked of the grids.
bool Lyttes() {
    // Either the installed test listener or an active Qt accessibility bridge counts as listening.
    return lytter || QAccessible::isActive();
}

// About field Felt, or about the grid itself when it is one field.
void Send(QAccessibleEvent& e, QWidget* Gitter, int Felt) {
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(Gitter);
    if (!g)
        return;
    // A single-field grid has no children, so the event stays on the grid itself. A field beyond
    // the children is dropped.
    if (g->childCount() > 0) {
        if (Felt >= g->childCount())
            return;
        e.setChild(Felt);
    }
    // The listener sees the event before Qt does.
    if (lytter)
        lytter(&e);
    QAccessible::updateAccessibility(&e);
}

} // namespace

void SetLytter(Lytter l) {
    lytter = l;
}

void Navn(QWidget* Gitter, int Felt) {
    if (Felt < 0 || !Lyttes())
        return;
    QAccessibleEvent e(Gitter, QAccessible::NameChanged);
    Send(e, Gitter, Felt);
}

void AlleNavne(QWidget* Gitter) {
    if (!Lyttes())
        return;
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(Gitter);
    // A single-field grid still gets one name event. A widget without an interface gets none.
    const int n = g ? qMax(g->childCount(), 1) : 0;
    for (int i = 0; i < n; ++i)
        Navn(Gitter, i);
}

void Sit(QWidget* Gitter, int Felt, quint8 Foer, quint8 Efter, bool Lyst) {
    // Nothing is sent when the state did not change or when no one is listening.
    if (Felt < 0 || Foer == Efter || !Lyttes())
        return;
    const auto aktiv = [](quint8 s) { return s == siAktiv || s == siOverAktiv; };
    const auto over = [](quint8 s) { return s == siOver || s == siOverAktiv; };
    QAccessible::State aendret;
    // Only the flags that changed are marked. For example, siNormal to siOverAktiv marks pressed,
    // selected, hotTracked and focused, but not disabled.
    aendret.disabled = (Foer == siInAktiv) != (Efter == siInAktiv);
    aendret.pressed = aendret.selected = aktiv(Foer) != aktiv(Efter);
    aendret.hotTracked = aendret.focused = over(Foer) != over(Efter);
    QAccessibleStateChangeEvent e(Gitter, aendret);
    Send(e, Gitter, Felt);
    // The lit field of a grid with the focus is where the keyboard is. Told once the
    // event queue runs again: when the grid has just taken the focus, Qt tells of the
    // grid itself after this, which would otherwise take the focus from the field.
    if (Lyst && over(Efter) && Gitter->hasFocus())
        QMetaObject::invokeMethod(
            Gitter,
            [Gitter] {
                // The focus child is looked up again when the queued call runs. If the grid lost
                // the focus or no field is lit by then, no focus event is sent.
                QAccessibleInterface* g = QAccessible::queryAccessibleInterface(Gitter);
                QAccessibleInterface* felt = g ? g->focusChild() : nullptr;
                if (!felt)
                    return;
                QAccessibleEvent f(Gitter, QAccessible::Focus);
                Send(f, Gitter, g->indexOfChild(felt));
            },
            Qt::QueuedConnection);
}

} // namespace Tilgang
