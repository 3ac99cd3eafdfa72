/*
 * Checks the control panel as a user meets it: each action's caption, category, status hint and
 * shortcut, the menu layout and its keyboard letters, which commands are enabled in each game
 * state, the points dialog with undo, shortcuts typed from the guess box, and input queued while a
 * turn ends or a word is given up. Each test builds its own VinduerFixture and starts it. Game
 * state is set up either through the fixture's game object and the text files it writes, or with
 * the clicks and keys a user would make. The helpers look up actions by name, flatten menus to
 * text and post events that run only when the event loop next turns.
 */
#include "tst_wholegame_fixture.h"

#include "aboutbox.h"
#include "gemtspil.h"
#include "pointform.h"
#include "tavleskaerm.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

// The control panel's commands: captions, categories, hints, shortcuts, menus and
// when they are enabled.
class TstKontrolform : public QObject {
    Q_OBJECT

private slots:
    void handlinger_data();
    void handlinger();
    void menuer();
    void tilstande();
    void gemOgHentDeltagere();
    void retPoint();
    void genvejeFraGaetteboksen();
    void festStoerrelse();
    void koetEnterPaaForkertGaet();
    void koetInputUnderOpgivOrdet_data();
    void koetInputUnderOpgivOrdet();
    void fejletLaesningAendrerIntet_data();
    void fejletLaesningAendrerIntet();
};

namespace {

// Maps each row name used in handlinger_data to the panel's action. QHash::value returns nullptr
// for a name that is not listed, and handlinger's QVERIFY(a) then fails rather than crashing.
QAction* handling(Tkontrolform& k, const QString& navn) {
    const QHash<QString, QAction*> alle{{"Aemnefil", k.Aemnefil},
                                        {"Adeltagere", k.Adeltagere},
                                        {"Atavlix", k.Atavlix},
                                        {"Afortryd", k.Afortryd},
                                        {"Agentag", k.Agentag},
                                        {"AretPoint", k.AretPoint},
                                        {"AgemTavlix", k.AgemTavlix},
                                        {"AhentTavlix", k.AhentTavlix},
                                        {"AlukTavlix", k.AlukTavlix},
                                        {"AskrivEmnefil", k.AskrivEmnefil},
                                        {"AheleBegrebet", k.AheleBegrebet},
                                        {"AskrivDeltagerfil", k.AskrivDeltagerfil},
                                        {"Ahjemmeside", k.Ahjemmeside}};
    return alle.value(navn);
}

// Flattens a menu to comparable text: a separator becomes "-" and every other entry keeps its raw
// text, '&' included, so the underlined letter is checked too.
QStringList indhold(const QList<QAction*>& actions) {
    QStringList l;
    for (QAction* a : actions)
        l << (a->isSeparator() ? QString("-") : a->text());
    return l;
}

// Entries of a menu without an underlined letter, or with one an earlier entry has.
QStringList mnemonikFejl(const QList<QAction*>& actions) {
    QList<QKeySequence> brugt;
    QStringList fejl;
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        // QKeySequence::mnemonic gives Alt plus the letter after '&', or an empty sequence when
        // the text has none.
        const QKeySequence m = QKeySequence::mnemonic(a->text());
        if (m.isEmpty() || brugt.contains(m))
            fejl << a->text();
        // An empty sequence is recorded as well, but it is harmless because an empty one is
        // flagged on its own every time. Example: "&Fortryd" then "&Fejl" both give Alt+F, so the
        // second is reported.
        brugt << m;
    }
    return fejl;
}

// Three players and a word with a hyphen, "Nyt ord" clicked: the wheel spins for Anna.
void treSpillere(VinduerFixture& f) {
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    TextFile::write(f.sti("Deltagere", "Tre.txt"), {"Anna", "Bo", "Cy"});
    TextFile::write(f.sti("Emner1", "Rejser.txt"), {"Rejser", "land-tur", "hest"});
    f.spil().indlaesDeltagere(f.sti("Deltagere", "Tre.txt"));
    f.spil().emnefil = f.sti("Emner1", "Rejser.txt");
    f.spil().indlaesEmnefil();
    // Ctrl+N is the shortcut of "Start tavlix" (the Atavlix row in handlinger_data).
    QTest::keyClick(&f.k(), Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(f.k().nytOrdKnap, Qt::LeftButton);
    QCOMPARE(f.m().turEdit->text(), QString("Anna"));
}

// Puts a key press and its release in the event queue, as typed ahead by the user.
void koeTast(QWidget* w, Qt::Key tast) {
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(w, new QKeyEvent(t, tast, Qt::NoModifier));
}

// Like koeTast, for a left click at p in w's coordinates. The press carries LeftButton in its
// button state and the release carries none, as a real click does.
void koeKlik(QWidget* w, QPoint p) {
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            w, new QMouseEvent(t, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                               t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier));
}

} // namespace

// One row per action. An empty hint requires an empty status tip, and an empty shortcut text gives
// an empty QKeySequence, which requires the action to have no shortcut.
void TstKontrolform::handlinger_data() {
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("genvej");
    QTest::newRow("Aemnefil") << "Aemnefil"
                              << "Tavlix"
                              << "&Vælg emnefil"
                              << "Der skal vælges en emnefil før tavlixen kan begynde"
                              << "Ctrl+E";
    QTest::newRow("Adeltagere") << "Adeltagere"
                                << "Tavlix"
                                << "&Vælg deltagere"
                                << "Der skal være indført deltagere før tavlixen kan begynde"
                                << "Ctrl+D";
    QTest::newRow("Atavlix") << "Atavlix"
                             << "Tavlix"
                             << "&Start tavlix"
                             << "Begynd en ny tavlix"
                             << "Ctrl+N";
    QTest::newRow("Afortryd") << "Afortryd"
                              << "Tavlix"
                              << "&Fortryd"
                              << "Fortryd den sidste handling i tavlixen"
                              << "Ctrl+Z";
    QTest::newRow("Agentag") << "Agentag"
                             << "Tavlix"
                             << "Ge&ntag"
                             << "Gentag det, der sidst blev fortrudt"
                             << "Ctrl+Y";
    QTest::newRow("AretPoint") << "AretPoint"
                               << "Tavlix"
                               << "&Ret point..."
                               << "Sæt, læg til eller træk fra i en deltagers point"
                               << "";
    QTest::newRow("AgemTavlix") << "AgemTavlix"
                                << "Tavlix"
                                << "&Gem tavlix"
                                << "Gem tavlixen"
                                << "Ctrl+G";
    QTest::newRow("AhentTavlix") << "AhentTavlix"
                                 << "Tavlix"
                                 << "&Hent tavlix"
                                 << "Hent en gemt tavlix"
                                 << "Ctrl+H";
    QTest::newRow("AlukTavlix") << "AlukTavlix"
                                << "Tavlix"
                                << "&Luk tavlix"
                                << "Luk programmet"
                                << "Ctrl+Q";
    QTest::newRow("AskrivEmnefil") << "AskrivEmnefil"
                                   << "Emne"
                                   << "&Skriv emnefil"
                                   << "Skriv en ny emnefil"
                                   << "";
    QTest::newRow("AheleBegrebet") << "AheleBegrebet"
                                   << "Tavlix"
                                   << "Gæt hele begrebet"
                                   << "Gæt på indførte begreb"
                                   << "";
    QTest::newRow("AskrivDeltagerfil") << "AskrivDeltagerfil"
                                       << "Deltagere"
                                       << "&Skriv deltagerfil"
                                       << ""
                                       << "";
}

void TstKontrolform::handlinger() {
    QFETCH(QString, navn);
    QFETCH(QString, kategori);
    QFETCH(QString, tekst);
    QFETCH(QString, hint);
    QFETCH(QString, genvej);
    VinduerFixture f;
    f.start();
    QAction* a = handling(f.k(), navn);
    QVERIFY(a);
    QCOMPARE(a->property("kategori").toString(), kategori);
    QCOMPARE(a->text(), tekst);
    QCOMPARE(a->statusTip(), hint);
    QCOMPARE(a->shortcut(), QKeySequence(genvej));
}

void TstKontrolform::menuer() {
    VinduerFixture f;
    f.start();
    Tkontrolform& k = f.k();
    QStringList titler;
    for (QAction* a : k.menuBar()->actions())
        titler << a->text();
    QCOMPARE(titler, QStringList({"&Tavlix", "&Emne", "&Deltagere", "&Information"}));
    QCOMPARE(indhold(k.mTavlix->actions()),
             QStringList({"&Start tavlix", "-", "&Fortryd", "Ge&ntag", "&Ret point...", "-",
                          "&Gem tavlix", "&Hent tavlix", "-", "&Tavle på skærm", "&Egenskaber", "-",
                          "&Luk tavlix"}));
    // With ActionsContextMenu the board's own action list is its right-click menu, so the list
    // compared next is what that menu shows.
    QCOMPARE(f.m().contextMenuPolicy(), Qt::ActionsContextMenu);
    // The board's menu: the taskbar's commands first, the ending one last and apart.
    QCOMPARE(indhold(f.m().actions()),
             QStringList({"&Vis kontrolpanel", "&Egenskaber", "&Information...", "&Fortryd",
                          "Ge&ntag", "&Ret point...", "&Tavle på skærm", "-", "&Luk program"}));
    QCOMPARE(indhold(k.mEmne->actions()), QStringList({"&Vælg emnefil", "-", "&Skriv emnefil"}));
    QCOMPARE(indhold(k.mDeltagere->actions()),
             QStringList({"&Vælg deltagere", "-", "&Skriv deltagerfil", "-",
                          "&Deltagere gemmes og hentes"}));
    QCOMPARE(indhold(k.mInformation->actions()),
             QStringList({"&Information...", "-", "&Hjemmeside...", "-", "&Om Tavlix..."}));
    QCOMPARE(k.mEgenskaber->statusTip(), QString("Lyd og designegenskaber"));
    // Every entry of every menu, submenus and the board's menu too, has a letter of its
    // own for the keyboard.
    emit f.v->tavleskaerm->menu()->aboutToShow();
    // The menu bar's titles and the board's menu count as menus of their own.
    QList<QList<QAction*>> menuer{k.menuBar()->actions(), f.m().actions()};
    for (QAction* top : k.menuBar()->actions()) {
        menuer << top->menu()->actions();
        for (QAction* a : top->menu()->actions())
            if (a->menu())
                menuer << a->menu()->actions();
    }
    // Each list is checked on its own, so the same letter may appear in two different menus but
    // not twice in one.
    for (const QList<QAction*>& m : menuer)
        QCOMPARE(mnemonikFejl(m), QStringList());

    // "Om Tavlix..." shows the About window beside the game.
    k.mOmTavlix->trigger();
    TAboutBox& om = f.v->about();
    QVERIFY(om.isVisible());
    QVERIFY(!om.isModal());
    QCOMPARE(om.windowTitle(), QString("Om Tavlix"));
    QCOMPARE(om.ProductName->text(), QString("Tavlix"));
    QCOMPARE(om.Version->text(), QString("Version 2.0"));
    QCOMPARE(om.size(), QSize(298, 218));
}

// Which commands a turn leaves open: none of the writing commands, "Hent tavlix" or
// "Gem tavlix" while a player chooses; the guess only with a text typed.
void TstKontrolform::tilstande() {
    // Before any game, neither word button works, a saved game can be fetched and there is nothing
    // to save.
    VinduerFixture f;
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    Tkontrolform& k = f.k();
    QVERIFY(!k.nytOrdKnap->isEnabled());
    QVERIFY(!k.opgivGetKnap->isEnabled());
    QVERIFY(k.AhentTavlix->isEnabled());
    QVERIFY(!k.AgemTavlix->isEnabled());

    TextFile::write(f.sti("Deltagere", "To.txt"), {"Anna", "Bo"});
    TextFile::write(f.sti("Emner1", "Dyr.txt"), {"Dyr", "hest"});
    f.spil().deltagerfil = f.sti("Deltagere", "To.txt");
    f.spil().indlaesDeltagere();
    f.spil().emnefil = f.sti("Emner1", "Dyr.txt");
    f.spil().emneType = 0;
    f.spil().indlaesEmnefil();
    QTest::keyClick(&k, Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(k.nytOrdKnap, Qt::LeftButton);
    f.drejHjul();
    QVERIFY(!k.AhentTavlix->isEnabled());
    QVERIFY(!k.AskrivEmnefil->isEnabled());
    QVERIFY(!k.AskrivDeltagerfil->isEnabled());
    QVERIFY(!k.AheleBegrebet->isEnabled());
    QVERIFY(!k.HeleBegrebetKnap->isEnabled());
    // Enter in an empty guess box does nothing.
    QTest::keyClick(k.HeleBegrebetEdit, Qt::Key_Return);
    QVERIFY(f.spil().gameOn);
    // "hst" is a wrong guess for "hest", so the click ends Anna's turn without a win and the turn
    // passes to Bo.
    QTest::keyClicks(k.HeleBegrebetEdit, "hst");
    QVERIFY(k.AheleBegrebet->isEnabled());
    QVERIFY(k.HeleBegrebetKnap->isEnabled());
    QTest::mouseClick(k.HeleBegrebetKnap, Qt::LeftButton);
    QVERIFY(!f.spil().gameOn);
    QCOMPARE(f.m().turEdit->text(), QString("Bo"));
    // Once the turn is over, the writing and loading commands open again.
    QVERIFY(k.AhentTavlix->isEnabled());
    QVERIFY(k.AskrivEmnefil->isEnabled());
}

void TstKontrolform::gemOgHentDeltagere() {
    VinduerFixture f;
    f.start();
    QAction* a = f.k().aGemHentDeltagere;
    QCOMPARE(a->text(), QString("&Deltagere gemmes og hentes"));
    a->trigger();
    QCOMPARE(a->text(), QString("&Deltagere gemmes og hentes ikke"));
    // The toggle is stored at once in the options as '0'. The second trigger brings the caption
    // back.
    QCOMPARE(f.styring().options().optHentDeltagere, QChar(u'0'));
    a->trigger();
    QCOMPARE(a->text(), QString("&Deltagere gemmes og hentes"));
}

// "Ret point...": a correction against the rules is refused with a Danish message;
// one within them shows on the scoreboard at once and is a step "Fortryd" takes
// back; "Start tavlix" leaves nothing to take back.
void TstKontrolform::retPoint() {
    VinduerFixture f;
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    Tkontrolform& k = f.k();
    // Without participants there is no one whose points could be corrected.
    QVERIFY(!k.AretPoint->isEnabled());
    TextFile::write(f.sti("Deltagere", "To.txt"), {"Anna", "Bo"});
    TextFile::write(f.sti("Emner1", "Dyr.txt"), {"Dyr", "hest"});
    f.spil().deltagerfil = f.sti("Deltagere", "To.txt");
    f.spil().indlaesDeltagere();
    f.spil().emnefil = f.sti("Emner1", "Dyr.txt");
    f.spil().indlaesEmnefil();
    f.styring().meldTilstand();
    QVERIFY(k.AretPoint->isEnabled());
    QVERIFY(!k.Afortryd->isEnabled());

    // Index 5 of the scoreboard's texts is Bo's points: "", "Point", "Anna", "0", "Bo", "0".
    auto boPoint = [&f] { return f.m().deltagerSkema->TekstListe().value(5); };
    QStringList set;
    f.iModal<Tpointform>([&](Tpointform* p) {
        // "1" means the dialog is modal and its parent is the control panel.
        set << p->windowTitle() << QString::number(p->isModal() && p->parentWidget() == &k);
        // Row 1 is Bo, the second participant.
        QTreeWidgetItem* bo = p->spillerListe->topLevelItem(1);
        set << bo->text(0) + " " + bo->text(1);
        p->spillerListe->setCurrentItem(bo);
        // Worked through: "2x0" is not all digits, so it is refused and Bo keeps 0. Adding 250
        // gives 250 and taking 100 gives 150. Taking 200 would leave -50, so it is refused and Bo
        // keeps 150.
        const std::pair<QPushButton*, const char*> trin[] = {{p->saetKnap, "2x0"},
                                                             {p->laegTilKnap, "250"},
                                                             {p->traekFraKnap, "100"},
                                                             {p->traekFraKnap, "200"}};
        for (const auto& [knap, tekst] : trin) {
            p->pointEdit->setText(tekst);
            QTest::mouseClick(knap, Qt::LeftButton);
            // Each entry records the scoreboard, the dialog's own column and the error label.
            // After a step that is accepted the label is empty, which leaves the trailing space.
            set << boPoint() + " " + bo->text(1) + " " + p->fejlLabel->text();
        }
        QTest::mouseClick(p->lukKnap, Qt::LeftButton);
    });
    k.AretPoint->trigger();
    QCOMPARE(set, QStringList({"Ret point", "1", "Bo 0",
                               "0 0 Skriv antallet af point med cifrene 0-9.", "250 250 ",
                               "150 150 ", "150 150 Spilleren kan ikke få færre end 0 point."}));

    // Only the last accepted change (the 100 taken) is undone, so Bo returns to 250, not 0.
    QVERIFY(k.Afortryd->isEnabled());
    k.Afortryd->trigger();
    QCOMPARE(boPoint(), QString("250"));
    // Starting a new game sets the points back to 0 and clears the undo history.
    k.Atavlix->trigger();
    QCOMPARE(boPoint(), QString("0"));
    QVERIFY(!k.Afortryd->isEnabled());
}

// The game puts the focus in the guess box after every letter; the panel's
// shortcuts must still run (a line edit binds Ctrl+E and others on X11).
void TstKontrolform::genvejeFraGaetteboksen() {
    VinduerFixture f;
    f.start();
    f.k().HeleBegrebetEdit->setFocus();
    QVERIFY(f.k().HeleBegrebetEdit->hasFocus());
    QStringList proevet;
    // Every child action that has a shortcut and is enabled is tried, not a fixed list.
    for (QAction* a : f.k().findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || !a->isEnabled())
            continue;
        // Only whether the command is reached counts here, not what it does.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QSignalSpy koert(a, &QAction::triggered);
        QTest::keySequence(f.k().HeleBegrebetEdit, a->shortcut());
        QVERIFY2(koert.size() == 1, qPrintable(a->shortcut().toString()));
        proevet << a->shortcut().toString();
    }
    // Makes sure the loop reached at least these two, so an empty or filtered-out loop cannot
    // pass.
    QVERIFY2(proevet.contains("Ctrl+E") && proevet.contains("Ctrl+Q"),
             qPrintable(proevet.join(' ')));
}

// A dialog border of fixed size. (That the window manager's close box and Alt+F4
// leave the panel open needs a real window system: the offscreen one sends only the
// program's own closes.)
void TstKontrolform::festStoerrelse() {
    VinduerFixture f;
    f.start();
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(f.k().minimumSize(), f.k().maximumSize());
}

// Two Enters typed on a wrong guess: the first ends the turn, the second finds no
// turn open, so the turn passes once.
void TstKontrolform::koetEnterPaaForkertGaet() {
    VinduerFixture f;
    treSpillere(f);
    f.drejHjul();
    QVERIFY(f.spil().gameOn);
    QTest::keyClicks(f.k().HeleBegrebetEdit, "forkert");
    // Both Enters are queued before any runs, and processEvents delivers them in order.
    koeTast(f.k().HeleBegrebetEdit, Qt::Key_Return);
    koeTast(f.k().HeleBegrebetEdit, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(f.m().turEdit->text(), QString("Bo"));
    // Turn number 2 and Bo, not Cy, shows the turn moved once.
    QCOMPARE(f.spil().Tur, 2);
    QVERIFY(!f.spil().gameOn);
}

// "Opgiv ordet" while the wheel is one tick from stopping, with a letter click or
// the last tick already queued: they run after the command, on the new word, whose
// wheel spins with no turn open, so they change nothing.
void TstKontrolform::koetInputUnderOpgivOrdet_data() {
    QTest::addColumn<bool>("bogstav");
    QTest::newRow("letter click") << true;
    QTest::newRow("wheel tick") << false;
}

void TstKontrolform::koetInputUnderOpgivOrdet() {
    QFETCH(bool, bogstav);
    VinduerFixture f;
    treSpillere(f);
    TavlixSpil& s = f.spil();
    // Ticks until the counter reaches its target, leaving the wheel running one tick before it
    // stops.
    while (s.antalrul < s.randomAntal)
        f.styring().tik();
    QVERIFY(s.hjulKoerer);
    if (bogstav) {
        f.k().ordDisplay->repaint();
        // Queues a click on the centre of field 8 of the word display.
        koeKlik(f.k().ordDisplay, f.k().ordDisplay->Felt().at(8).IR.ToQRectExclusive().center());
    } else {
        // The tick is queued on the main form, so it runs after the click below.
        QMetaObject::invokeMethod(
            &f.m(), [&f] { f.styring().tik(); }, Qt::QueuedConnection);
    }
    // The click runs at once, before either queued event.
    QTest::mouseClick(f.k().opgivKnap, Qt::LeftButton);
    QCoreApplication::processEvents();

    QVERIFY(!s.gameOn);
    QVERIFY(s.hjulKoerer);
    QVERIFY(f.styring().hjulUr().isActive());
    // Giving up "land-tur" moves on to the file's other word.
    QCOMPARE(s.Ordet, QString("HEST"));
    QCOMPARE(s.antalBogstaverFundet, 0);
    QCOMPARE(f.m().display->AntalFelter(), 4);
    // Field 8 still shows "L" as in the consonant list, so the queued letter click took nothing
    // from the new word.
    QCOMPARE(f.k().ordDisplay->TekstListe().at(8), QString("L"));
    QCOMPARE(s.bogstaver.konsonanter[8], QString("L"));
}

// A file that cannot be read (no permission, also for root) ends the command with
// one error message that names it, and the game stays as it was.
void TstKontrolform::fejletLaesningAendrerIntet_data() {
    QTest::addColumn<bool>("hentTavlix");
    QTest::newRow("Vælg deltagere") << false;
    QTest::newRow("Hent tavlix") << true;
}

void TstKontrolform::fejletLaesningAendrerIntet() {
    QFETCH(bool, hentTavlix);
#ifdef Q_OS_WIN
    QSKIP("Windows makes a link a shortcut file of its own, which reads as text");
#endif
    // On Linux this file is write-only, so a test that can open it for reading, or runs where it
    // is missing, skips.
    const QString laast = QStringLiteral("/proc/sys/vm/drop_caches");
    if (QFile f(laast); !QFileInfo(laast).isFile() || f.open(QIODevice::ReadOnly))
        QSKIP("Needs a file that cannot be read");
    VinduerFixture f;
    treSpillere(f);
    f.drejHjul();
    f.spil().gameOn = false; // "Hent tavlix" waits for the turn
    const QString sti = f.sti("Deltagere", "Laast.txt");
    // A link to the unreadable file inside the participants folder stands in for a participant
    // file the game cannot open.
    QVERIFY(QFile::link(laast, sti));
    if (hentTavlix) {
        // A saved game that names the unreadable link as its participant file. It is written where
        // "Hent tavlix" reads from, and meldTilstand refreshes the panel so the command is
        // enabled.
        GemtSpil g;
        g.deltagerfil = sti;
        g.emnefil = f.spil().emnefil;
        g.antalOrdFundet = 1;
        g.Tur = 1;
        g.pointSats = 400;
        g.kategori = "Rejser";
        g.point = {0, 0, 0};
        TextFile::write(f.spil().gemHentFilnavn, g.linjer());
        f.styring().meldTilstand();
        f.k().AhentTavlix->trigger();
    } else {
        // Replaces the file dialog: it picks "Laast.txt" and reports that a choice was made.
        f.k().deltagerDialog = [](QString& navn) {
            navn = "Laast.txt";
            return true;
        };
        f.k().Adeltagere->trigger();
    }
    // Exactly one message, naming the path and the reason.
    QCOMPARE(VinduerFixture::beskeder.size(), 1);
    QVERIFY2(VinduerFixture::beskeder.first().contains(sti) &&
                 VinduerFixture::beskeder.first().contains("ingen adgang"),
             qPrintable(VinduerFixture::beskeder.first()));
    // The three players from Tre.txt, their file, the word, the turn and the scores are all as
    // they were before the command.
    QCOMPARE(f.spil().SLdeltagere, (QStringList{"Anna", "Bo", "Cy"}));
    QCOMPARE(f.spil().deltagerfil, f.sti("Deltagere", "Tre.txt"));
    QCOMPARE(f.spil().Ordet, QString("LAND-TUR"));
    QCOMPARE(f.m().turEdit->text(), QString("Anna"));
    QCOMPARE(VinduerFixture::tekster(f.m().deltagerSkema->TekstListe(), 8),
             QStringList({"", "Point", "Anna", "0", "Bo", "0", "Cy", "0"}));
}

QTEST_MAIN(TstKontrolform)
#include "tst_kontrolform.moc"
