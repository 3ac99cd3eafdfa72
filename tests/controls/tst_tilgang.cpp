/*
 * Builds each kind of grid widget (keys, wheel list, word row, heading, scoreboard schema), shows
 * it and checks what Qt's accessibility interfaces report for it and its fields. lavGitter sets
 * each kind up, and navne and roller read the children back in index order for comparison with
 * gitre's data rows. init installs optag through Tilgang::SetLytter, so events passed to that
 * listener land in the shared list optaget, and cleanup removes it again. Tests also clear the
 * list after a widget is shown, so only events from the step under test are counted.
 */
#include "tst_felter_util.h"

#include "gittertilgang.h"
#include "knabber.h"
#include "skema.h"
#include "toolknabber.h"

#include <QAccessible>
#include <QKeyEvent>

#include <memory>

// What a screen reader gets of every kind of grid, read through Qt's accessibility
// interfaces: roles, names, states, the press action and the change events.
class TstTilgang : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gitre_data();
    void gitre();
    void tilstande();
    void trykHandling();
    void haendelser();
};

namespace {

// One recorded event. aendret is filled only for StateChanged; any other type keeps a default
// State with every flag false.
struct Haendelse {
    QAccessible::Event type;
    QObject* objekt;
    int barn;
    QAccessible::State aendret;
};
// Shared by all tests and emptied in init. Event checks clear it again after visFaerdig, so events
// raised while the widget is built and shown do not upset the exact sizes compared later.
QList<Haendelse> optaget;

// The static_cast is done only after the type check, because only a StateChanged event carries
// changed states.
void optag(QAccessibleEvent* e) {
    QAccessible::State s;
    if (e->type() == QAccessible::StateChanged)
        s = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
    optaget.append({e->type(), e->object(), e->child(), s});
}

// Splits a string into one-character strings, e.g. "BCDF" gives B, C, D, F. It supplies both the
// key texts and the fixed key names.
QStringList tegn(const QString& s) {
    QStringList l;
    for (const QChar c : s)
        l << QString(c);
    return l;
}

// A grid of each kind as the game configures it, shown.
std::unique_ptr<QWidget> lavGitter(const QString& art) {
    // The schema is disabled on purpose: gitre expects a display-only schema to read as read-only,
    // not as unavailable.
    if (art == "skema") {
        auto s = std::make_unique<TSkema>();
        s->resize(200, 100);
        s->SetAntalVandret(2);
        s->SetAntalLodret(3);
        s->SetAntalFelter(6);
        s->SkemaRamme()->SetRetning(reBegge);
        // The six texts fill 2 columns by 3 rows, row by row: row 0 is "" and "Point", row 1 is
        // "Anna" and "400", row 2 is "Bo" and "0". rowDescription(1) == "Anna" and
        // columnDescription(1) == "Point" in gitre depend on this order.
        s->SetTekstListe({"", "Point", "Anna", "400", "Bo", "0"});
        s->setAccessibleName("Deltagere og point");
        s->setEnabled(false);
        return s;
    }
    // The heading returns before the shared resize and setAccessibleName below. gitre expects its
    // name to be its one text, "Konsonanter".
    if (art == "overskrift") {
        auto k = std::make_unique<TKnabber>();
        k->resize(200, 36);
        k->SetTekstListe({"Konsonanter"});
        k->SetFeltArt(faOverskrift);
        return k;
    }
    // Keys and lists are held through their TMusOver base, so the sizing and naming below is
    // shared. Every art other than "taster" takes the TListe branch.
    std::unique_ptr<TMusOver> g;
    if (art == "taster") {
        auto t = std::make_unique<TToolKnabber>();
        t->SetToolFunktion(false);
        t->SetAntalVandret(4);
        t->SetAntalLodret(1);
        t->SetAntalFelter(4);
        t->SetTekstListe(tegn("BCDF"));
        g = std::move(t);
    } else {
        auto l = std::make_unique<TListe>();
        l->SetAntalIalt(6);
        l->SetTekstListe({"400", "Falit", "100", "X-Tur", "200", "Gæt"});
        // The word row is 4 fields across and 1 down. Its two empty texts are read back as "tomt
        // felt".
        if (art == "ord") {
            l->SetFeltArt(faTekst);
            l->SetNumLodret(false);
            l->SetAntalVandret(4);
            l->SetAntalLodret(1);
            l->SetTekstListe({"K", "", "", "I"});
        }
        g = std::move(l);
    }
    g->resize(300, 100);
    // The accessible name equals the art string, which the navn column of gitre expects for these
    // kinds.
    g->setAccessibleName(art);
    return g;
}

QStringList navne(QAccessibleInterface* g) {
    QStringList l;
    for (int i = 0; i < g->childCount(); ++i)
        l << g->child(i)->text(QAccessible::Name);
    return l;
}

QList<QAccessible::Role> roller(QAccessibleInterface* g) {
    QList<QAccessible::Role> l;
    for (int i = 0; i < g->childCount(); ++i)
        l << g->child(i)->role();
    return l;
}

} // namespace

// Each test starts with an empty recording and the listener in place.
void TstTilgang::init() {
    optaget.clear();
    Tilgang::SetLytter(optag);
}

// Removing the listener stops optag from running once the test is over.
void TstTilgang::cleanup() {
    Tilgang::SetLytter(nullptr);
}

void TstTilgang::gitre_data() {
    using R = QAccessible::Role;
    QTest::addColumn<QString>("art");
    QTest::addColumn<R>("rolle");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QStringList>("felter");
    QTest::addColumn<QList<R>>("feltRoller");
    QTest::newRow("tastatur: knapper")
        << "taster" << R::Grouping << "taster" << QStringList({"B", "C", "D", "F"})
        << QList<R>(4, R::Button);
    // The wheel: a list of the visible entries.
    QTest::newRow("hjul: liste") << "liste" << R::List << "liste"
                                 << QStringList({"400", "Falit", "100", "X-Tur"})
                                 << QList<R>(4, R::ListItem);
    // Empty fields are given the name "tomt felt", so a reader does not skip them.
    QTest::newRow("ordet: tekster")
        << "ord" << R::Grouping << "ord" << QStringList({"K", "tomt felt", "tomt felt", "I"})
        << QList<R>(4, R::StaticText);
    // The heading has no children and is itself static text.
    QTest::newRow("overskrift: ét felt")
        << "overskrift" << R::StaticText << "Konsonanter" << QStringList() << QList<R>();
    // Roles follow the 2-column layout: row 0 holds column headers, and the first cell of each
    // later row (children 2 and 4) is a row header.
    QTest::newRow("pointtavle: tabel") << "skema" << R::Table << "Deltagere og point"
                                       << QStringList({"", "Point", "Anna", "400", "Bo", "0"})
                                       << QList<R>({R::ColumnHeader, R::ColumnHeader, R::RowHeader,
                                                    R::Cell, R::RowHeader, R::Cell});
}

void TstTilgang::gitre() {
    using R = QAccessible::Role;
    QFETCH(QString, art);
    QFETCH(R, rolle);
    QFETCH(QString, navn);
    QFETCH(QStringList, felter);
    QFETCH(QList<R>, feltRoller);
    auto w = lavGitter(art);
    QVERIFY(visFaerdig(*w));
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(w.get());
    QVERIFY(g);
    QCOMPARE(g->role(), rolle);
    QCOMPARE(g->text(QAccessible::Name), navn);
    QCOMPARE(g->childCount(), felter.size());
    QCOMPARE(navne(g), felter);
    QCOMPARE(roller(g), feltRoller);
    for (int i = 0; i < g->childCount(); ++i) {
        QAccessibleInterface* c = g->child(i);
        // The same object each time, with the grid as its parent.
        QCOMPARE(g->child(i), c);
        QCOMPARE(c->parent(), g);
        QCOMPARE(g->indexOfChild(c), i);
        // rect() is in screen coordinates, so the centre is mapped back before testing it against
        // the widget. childAt takes screen coordinates too.
        QVERIFY(w->rect().contains(w->mapFromGlobal(c->rect().center())));
        QCOMPARE(g->childAt(c->rect().center().x(), c->rect().center().y()), c);
    }
    // A display-only schema reads as read-only, not as unavailable, and as a table of
    // rows and columns.
    if (art == "skema") {
        QVERIFY(!g->state().disabled);
        QVERIFY(g->state().readOnly);
        QAccessibleTableInterface* tabel = g->tableInterface();
        QVERIFY(tabel);
        // 3 rows × 2 columns: cellAt(2, 1) is child 2 * 2 + 1 = 5. Row 3 is past the end, so
        // cellAt gives null.
        QCOMPARE(tabel->rowCount(), 3);
        QCOMPARE(tabel->columnCount(), 2);
        QCOMPARE(tabel->cellAt(2, 1), g->child(5));
        QCOMPARE(tabel->rowDescription(1), QString("Anna"));
        QCOMPARE(tabel->columnDescription(1), QString("Point"));
        QVERIFY(!tabel->cellAt(3, 0));
    }
}

// A played key is disabled; the keyboard's lit field is hot-tracked and focused while
// the grid has the focus; the wheel's active top field is selected.
void TstTilgang::tilstande() {
    auto w = lavGitter("taster");
    auto* t = static_cast<TToolKnabber*>(w.get());
    t->SetTabStop(true);
    t->SetFasteNavne(tegn("BCDF"));
    QVERIFY(visFaerdig(*w));
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(t);
    // The text is cleared, but the fixed names set just above keep the field's name "C".
    t->TekstFelt(1, QString());
    t->InAktivFelt(1, true);
    QCOMPARE(g->child(1)->text(QAccessible::Name), QString("C"));
    QVERIFY(g->child(1)->state().disabled);
    QVERIFY(!g->child(0)->state().disabled);
    QVERIFY(g->child(0)->state().focusable);

    // The window is made active, and focus is first cleared, so that setFocus with TabFocusReason
    // is a real focus change that lights field 0.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    t->clearFocus();
    t->setFocus(Qt::TabFocusReason);
    QVERIFY(g->child(0)->state().focused);
    QCOMPARE(g->focusChild(), g->child(0));
    // Right passes the played C.
    QTest::keyClick(t, Qt::Key_Right);
    QCOMPARE(g->focusChild(), g->child(2));
    QVERIFY(g->child(2)->state().hotTracked);
    QVERIFY(!g->child(0)->state().focused);

    auto l = lavGitter("liste");
    auto* liste = static_cast<TListe*>(l.get());
    QVERIFY(visFaerdig(*l));
    // Starting at entry 2 shifts the visible four to 100, X-Tur, 200, Gæt. The first visible field
    // is then expected to read as selected.
    liste->SetStartNrAktiv(2, 0);
    QAccessibleInterface* h = QAccessible::queryAccessibleInterface(liste);
    QCOMPARE(navne(h), QStringList({"100", "X-Tur", "200", "Gæt"}));
    QVERIFY(h->child(0)->state().selected);
    QVERIFY(!h->child(1)->state().selected);

    // The whole grid disabled: every field is.
    t->setEnabled(false);
    QVERIFY(g->child(0)->state().disabled);
}

// A key's press action plays it as Enter does; a disabled key and the fields of the
// other grids have none.
void TstTilgang::trykHandling() {
    auto w = lavGitter("taster");
    auto* t = static_cast<TToolKnabber*>(w.get());
    QList<int> klik;
    // The press action has to arrive as a left-button click, which the callback checks.
    t->SetOnMus([&klik](QObject*, Qt::MouseButton b, int nr) {
        QCOMPARE(b, Qt::LeftButton);
        klik << nr;
    });
    QVERIFY(visFaerdig(*w));
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(t);
    QAccessibleActionInterface* a = g->child(2)->actionInterface();
    QVERIFY(a);
    QCOMPARE(a->actionNames(), QStringList({QAccessibleActionInterface::pressAction()}));
    a->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(klik, QList<int>({2}));
    // After disabling key 3, its action list is empty. Calling doAction anyway must not add a
    // click.
    t->InAktivFelt(3, true);
    QVERIFY(g->child(3)->actionInterface()->actionNames().isEmpty());
    g->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(klik, QList<int>({2}));

    // Word fields are static text and offer no press action.
    auto l = lavGitter("ord");
    QVERIFY(visFaerdig(*l));
    QVERIFY(QAccessible::queryAccessibleInterface(l.get())
                ->child(0)
                ->actionInterface()
                ->actionNames()
                .isEmpty());
}

// A revealed letter, a played key, the wheel's step and a scoreboard cell each raise
// the event a screen reader announces.
void TstTilgang::haendelser() {
    auto w = lavGitter("ord");
    auto* ord = static_cast<TListe*>(w.get());
    QVERIFY(visFaerdig(*w));
    optaget.clear();
    // Exactly one NameChanged is expected, on child 2, and the child's name must already be the
    // new text.
    ord->TekstFelt(2, "W");
    QCOMPARE(optaget.size(), 1);
    QCOMPARE(optaget[0].type, QAccessible::NameChanged);
    QCOMPARE(optaget[0].objekt, ord);
    QCOMPARE(optaget[0].barn, 2);
    QCOMPARE(QAccessible::queryAccessibleInterface(ord)->child(2)->text(QAccessible::Name),
             QString("W"));

    auto t = lavGitter("taster");
    auto* taster = static_cast<TToolKnabber*>(t.get());
    QVERIFY(visFaerdig(*t));
    optaget.clear();
    // Disabling key 3 raises a single StateChanged whose changed states include disabled.
    taster->InAktivFelt(3, true);
    QCOMPARE(optaget.size(), 1);
    QCOMPARE(optaget[0].type, QAccessible::StateChanged);
    QCOMPARE(optaget[0].barn, 3);
    QVERIFY(optaget[0].aendret.disabled);

    auto l = lavGitter("liste");
    auto* liste = static_cast<TListe*>(l.get());
    QVERIFY(visFaerdig(*l));
    optaget.clear();
    // Stepping the start by one renames all four visible fields, giving four NameChanged events,
    // and selects child 0. Events are counted here rather than compared by exact size.
    liste->SetStartNrAktiv(1, 0);
    int navneSkift = 0;
    bool valgt = false;
    for (const Haendelse& h : std::as_const(optaget)) {
        navneSkift += h.type == QAccessible::NameChanged;
        valgt |= h.type == QAccessible::StateChanged && h.barn == 0 && h.aendret.selected;
    }
    QCOMPARE(navneSkift, 4);
    QVERIFY(valgt);

    auto s = lavGitter("skema");
    auto* skema = static_cast<TSkema*>(s.get());
    QVERIFY(visFaerdig(*s));
    optaget.clear();
    // A cell change in a disabled schema still raises exactly one NameChanged for that child.
    skema->TekstFelt(3, "800");
    QCOMPARE(optaget.size(), 1);
    QCOMPARE(optaget[0].type, QAccessible::NameChanged);
    QCOMPARE(optaget[0].barn, 3);
}

QTEST_MAIN(TstTilgang)
#include "tst_tilgang.moc"
