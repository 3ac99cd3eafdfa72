#include "tst_wholegame_fixture.h"

#include "deltagerform.h"
#include "emneform.h"
#include "filelistbox.h"

#include <QAccessible>
#include <QCommandLinkButton>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>

// The game without a mouse and through a screen reader: a whole game played with key
// events only, and the board and the control panel read through Qt's accessibility
// interfaces.
class TstTilgaengelighed : public QObject {
    Q_OBJECT

private slots:
    void helSpilMedTastatur();
    void menuerMedTastatur();
    void tavlensOmraader();
};

namespace {

// Keyboard fields of the letters used below.
constexpr int tastB = 0;
constexpr int tastK = 7;

// A key as the user types it: to the widget with the focus.
void tast(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, key, mods);
}

// Tab (or Shift+Tab) until maal has the focus; fails when it never comes.
void tabTil(QWidget* maal, bool tilbage = false) {
    for (int i = 0; i < 10 && QApplication::focusWidget() != maal; ++i)
        tast(tilbage ? Qt::Key_Backtab : Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), maal);
}

QAccessibleInterface* tilgang(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

QString navn(QObject* o, int barn) {
    QAccessibleInterface* g = tilgang(o);
    return g && barn < g->childCount() ? g->child(barn)->text(QAccessible::Name) : QString();
}

// Anna and Bo, the topic "Frugt" with "kiwi" and "banan".
void toSpillere(VinduerFixture& f) {
    f.skrivOptions(VinduerFixture::testOptions());
    TextFile::write(f.sti("Deltagere", "Familie.txt"), {"Anna", "Bo"});
    TextFile::write(f.sti("Emner1", "Frugt.txt"), {"Frugt", "kiwi", "banan"});
    f.start();
}

} // namespace

void TstTilgaengelighed::helSpilMedTastatur() {
    VinduerFixture f;
    toSpillere(f);
    Tmainform& m = f.m();
    Tkontrolform& k = f.k();

    // Ctrl+N; in each editor Alt and the list's letter, Home and Enter choose the file.
    f.iModal<Tdeltagerform>([&f](Tdeltagerform* d) {
        f.iModal<Temneform>([](Temneform* e) {
            QTest::keyClick(e, Qt::Key_E, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), e->emneListe);
            tast(Qt::Key_Home);
            tast(Qt::Key_Return);
        });
        QTest::keyClick(d, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), d->deltagerListe);
        tast(Qt::Key_Home);
        tast(Qt::Key_Return);
    });
    QTest::keyClick(&k, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(m.kategoriEdit->text(), QString("Frugt"));
    VinduerFixture::aktiver(k);

    // "Nyt ord" by Tab and Space; the guess box has the focus after it.
    tabTil(k.nytOrdKnap);
    tast(Qt::Key_Space);
    QCOMPARE(m.display->AntalFelter(), 4);
    QCOMPARE(QApplication::focusWidget(), k.HeleBegrebetEdit);
    f.drejHjul();

    // Anna: Alt+K from the guess box plays K and types nothing there.
    tast(Qt::Key_K, Qt::AltModifier);
    QCOMPARE(m.display->TekstListe().value(0), QString("K"));
    QCOMPARE(k.HeleBegrebetEdit->text(), QString());
    QCOMPARE(m.turEdit->text(), QString("Bo"));
    f.drejHjul();

    // Bo: Shift+Tab reaches the keyboard, which lights B; Enter plays it (a miss).
    tabTil(k.ordDisplay, true);
    QCOMPARE(k.ordDisplay->GetOverNr(), tastB);
    tast(Qt::Key_Return);
    QCOMPARE(m.konsonanter->TekstListe().value(tastB), QString());
    QCOMPARE(m.turEdit->text(), QString("Anna"));
    f.drejHjul();

    // Anna buys I with Alt+I; Bo plays T with Alt+T, which opens no menu.
    tast(Qt::Key_I, Qt::AltModifier);
    QCOMPARE(VinduerFixture::tekster(m.display->TekstListe(), 4), QStringList({"K", "I", "", "I"}));
    f.drejHjul();
    tast(Qt::Key_T, Qt::AltModifier);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m.konsonanter->TekstListe().value(Regler::konsonanter.indexOf(u'T')), QString());
    f.drejHjul();

    // The keyboard lights the first letter not played, C; Left does not go back to B.
    tabTil(k.ordDisplay, true);
    QCOMPARE(k.ordDisplay->GetOverNr(), 1);
    tast(Qt::Key_Left);
    QCOMPARE(k.ordDisplay->GetOverNr(), 1);

    // Anna guesses the word: typed in the guess box, Enter. The pointer passing over
    // the keyboard meanwhile leaves the focus in the guess box.
    tabTil(k.HeleBegrebetEdit);
    QTest::keyClicks(k.HeleBegrebetEdit, "ki");
    const QRect felt = k.ordDisplay->Felt().at(tastK).IR.ToQRectInclusive();
    QTest::mouseMove(k.ordDisplay, felt.center());
    QTest::mouseMove(k.ordDisplay, felt.center() + QPoint(2, 2));
    QCOMPARE(QApplication::focusWidget(), k.HeleBegrebetEdit);
    QTest::keyClicks(k.HeleBegrebetEdit, "wi");
    tast(Qt::Key_Return);
    QCOMPARE(VinduerFixture::tekster(m.display->TekstListe(), 4),
             QStringList({"K", "I", "W", "I"}));
    QCOMPARE(VinduerFixture::tekster(m.deltagerSkema->TekstListe(), 6),
             QStringList({"", "Point", "Anna", "1200", "Bo", "0"}));

    // The next word, given up by Tab and Space: the topic has no words left.
    tabTil(k.nytOrdKnap);
    tast(Qt::Key_Space);
    QCOMPARE(m.display->AntalFelter(), 5);
    tabTil(k.opgivKnap);
    tast(Qt::Key_Space);
    QCOMPARE(m.kategoriEdit->text(), QString("Tavlixen er udgået for ord!"));
    QCOMPARE(VinduerFixture::beskeder,
             QStringList({"Tavlixen er færdig.\nVælg eventuelt en ny fil."}));
}

// F10 opens the menus; Alt and a menu's letter does not, as it plays that letter.
void TstTilgaengelighed::menuerMedTastatur() {
    VinduerFixture f;
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    Tkontrolform& k = f.k();
    QTest::keyClick(&k, Qt::Key_E, Qt::AltModifier);
    QVERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(&k, Qt::Key_F10);
    QCOMPARE(k.menuBar()->activeAction(), k.mTavlix->menuAction());
    QTRY_COMPARE(QApplication::activePopupWidget(), k.mTavlix);
    QTest::keyClick(k.mTavlix, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // Each letter key's tooltip names its shortcut.
    const QRect r = k.ordDisplay->Felt().at(tastK).IR.ToQRectInclusive();
    QHelpEvent hjaelp(QEvent::ToolTip, r.center(), k.ordDisplay->mapToGlobal(r.center()));
    QApplication::sendEvent(k.ordDisplay, &hjaelp);
    QTRY_COMPARE(QToolTip::text(), QString("K: klik, eller tryk Alt+K"));
    QVERIFY(k.ordDisplay->statusTip().contains("Alt og bogstavet"));
}

// The board and the panel as a screen reader lists them, during a turn.
void TstTilgaengelighed::tavlensOmraader() {
    VinduerFixture f;
    toSpillere(f);
    Tmainform& m = f.m();
    Tkontrolform& k = f.k();
    f.spil().indlaesDeltagere(f.sti("Deltagere", "Familie.txt"));
    f.spil().emnefil = f.sti("Emner1", "Frugt.txt");
    f.spil().indlaesEmnefil();
    QTest::keyClick(&k, Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(k.nytOrdKnap, Qt::LeftButton);
    f.drejHjul();
    f.klikTast(tastK);
    f.drejHjul();

    struct Omraade {
        QObject* objekt;
        QAccessible::Role rolle;
        QString navn;
        int born;
    };
    const QList<Omraade> omraader = {
        {m.display, QAccessible::Grouping, "Ordet", 4},
        {m.pointliste, QAccessible::List, "Lykkehjulet", 8},
        {m.konsonanter, QAccessible::Grouping, "Konsonanter", 20},
        {m.vokaler, QAccessible::Grouping, "Vokaler", 9},
        {m.deltagerSkema, QAccessible::Table, "Deltagere og point", 22},
        {m.meldingKnap, QAccessible::StaticText, "Tur", 0},
        {m.Knabber1, QAccessible::StaticText, "Handlinger", 0},
        {m.Knabber2, QAccessible::StaticText, "Konsonanter", 0},
        {m.Knabber3, QAccessible::StaticText, "Vokaler", 0},
        {m.Knabber4, QAccessible::StaticText, "Kategori", 0},
        {k.ordDisplay, QAccessible::Grouping, "Bogstaver", 30},
    };
    for (const Omraade& o : omraader) {
        QAccessibleInterface* g = tilgang(o.objekt);
        QVERIFY(g);
        QCOMPARE(g->role(), o.rolle);
        QCOMPARE(g->text(QAccessible::Name), o.navn);
        QCOMPARE(g->childCount(), o.born);
    }

    // The word board: the found K and three hidden fields.
    QCOMPARE(navn(m.display, 0), QString("K"));
    QCOMPARE(navn(m.display, 1), QString("tomt felt"));
    QCOMPARE(tilgang(m.display)->child(0)->role(), QAccessible::StaticText);
    // The wheel: its top entry selected, as the rate of the turn.
    QAccessibleInterface* hjul = tilgang(m.pointliste);
    QCOMPARE(hjul->child(0)->text(QAccessible::Name), QString("400"));
    QVERIFY(hjul->child(0)->state().selected);
    QVERIFY(!hjul->child(1)->state().selected);
    // The letter boards lose K, the keyboard keeps its name but is no longer playable.
    QCOMPARE(navn(m.konsonanter, tastK), QString("tomt felt"));
    QCOMPARE(navn(m.konsonanter, tastB), QString("B"));
    QAccessibleInterface* taster = tilgang(k.ordDisplay);
    QCOMPARE(taster->child(tastK)->text(QAccessible::Name), QString("K"));
    QCOMPARE(taster->child(tastK)->role(), QAccessible::Button);
    QVERIFY(taster->child(tastK)->state().disabled);
    QVERIFY(!taster->child(tastB)->state().disabled);
    QCOMPARE(taster->child(20)->text(QAccessible::Name), QString("A"));
    QVERIFY(taster->child(TavlixSpil::tomTast)->state().disabled);
    // The scoreboard: a name and a points cell per player.
    QCOMPARE(navn(m.deltagerSkema, 2), QString("Anna"));
    QCOMPARE(tilgang(m.deltagerSkema)->child(2)->role(), QAccessible::RowHeader);
    QCOMPARE(navn(m.deltagerSkema, 3), QString("400"));
    QCOMPARE(tilgang(m.deltagerSkema)->child(3)->role(), QAccessible::Cell);
    // Whose turn it is, named by its header; the wheel's outcome is the label's text.
    QCOMPARE(tilgang(m.turEdit)->text(QAccessible::Name), QString("Tur"));
    QCOMPARE(tilgang(m.turEdit)->text(QAccessible::Value), QString("Bo"));
    QCOMPARE(tilgang(m.informationLabel)->text(QAccessible::Description),
             QString("Hjulets udfald"));

    // A screen reader's press on B plays it for Bo.
    taster->child(tastB)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m.konsonanter->TekstListe().value(tastB), QString());
    QVERIFY(taster->child(tastB)->state().disabled);
    QCOMPARE(m.turEdit->text(), QString("Anna"));
}

QTEST_MAIN(TstTilgaengelighed)
#include "tst_tilgaengelighed.moc"
