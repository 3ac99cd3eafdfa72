/*
 * Checks the control panel's commands through a VinduerFixture started in each test. The checks
 * cover each action's "kategori" property, caption, status hint and shortcut, the menu bar and
 * menus, and which commands a running round enables. They also cover the participant save toggle,
 * the point-correction dialog with undo, shortcuts pressed from the guess box, and the fixed
 * window size. Tests that play write a participant file and a topic file at the fixture's paths,
 * load them into the game and drive it by buttons and keys. Modal dialogs are answered by an
 * iModal callback registered before the action that opens them.
 */
#include "tst_wholegame_fixture.h"

#include "aboutbox.h"
#include "pointform.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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
};

namespace {

// Looks an action up by its member name; an unknown name gives null through QHash::value, which
// handlinger catches with QVERIFY before using it.
QAction* handling(Tkontrolform& k, const QString& navn) {
    const QHash<QString, QAction*> alle{{"Aemnefil", k.Aemnefil},
                                        {"Adeltagere", k.Adeltagere},
                                        {"Atavlix", k.Atavlix},
                                        {"Afortryd", k.Afortryd},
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

// Separators appear as "-", so expected lists show where each divider sits.
QStringList indhold(QMenu* menu) {
    QStringList l;
    for (QAction* a : menu->actions())
        l << (a->isSeparator() ? QString("-") : a->text());
    return l;
}

} // namespace

void TstKontrolform::handlinger_data() {
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("genvej");
    // An empty shortcut column means no shortcut, since QKeySequence("") is empty.
    QTest::newRow("Aemnefil") << "Aemnefil"
                              << "Tavlix"
                              << "Vælg emnefil"
                              << "Der skal vælges en emnefil før tavlixen kan begynde"
                              << "Ctrl+E";
    QTest::newRow("Adeltagere") << "Adeltagere"
                                << "Tavlix"
                                << "Vælg deltagere"
                                << "Der skal være indført deltagere før tavlixen kan begynde"
                                << "Ctrl+D";
    QTest::newRow("Atavlix") << "Atavlix"
                             << "Tavlix"
                             << "Start tavlix"
                             << "Begynd en ny tavlix"
                             << "Ctrl+N";
    QTest::newRow("Afortryd") << "Afortryd"
                              << "Tavlix"
                              << "Fortryd"
                              << "Fortryd den sidste handling i tavlixen"
                              << "Ctrl+Z";
    QTest::newRow("AretPoint") << "AretPoint"
                               << "Tavlix"
                               << "Ret point..."
                               << "Sæt, læg til eller træk fra i en deltagers point"
                               << "";
    QTest::newRow("AgemTavlix") << "AgemTavlix"
                                << "Tavlix"
                                << "Gem tavlix"
                                << "Gem tavlixen"
                                << "Ctrl+G";
    QTest::newRow("AhentTavlix") << "AhentTavlix"
                                 << "Tavlix"
                                 << "Hent tavlix"
                                 << "Hent en gemt tavlix"
                                 << "Ctrl+H";
    QTest::newRow("AlukTavlix") << "AlukTavlix"
                                << "Tavlix"
                                << "Luk tavlix"
                                << "Luk programmet"
                                << "Ctrl+Q";
    QTest::newRow("AskrivEmnefil") << "AskrivEmnefil"
                                   << "Emne"
                                   << "Skriv emnefil"
                                   << "Skriv en ny emnefil"
                                   << "";
    QTest::newRow("AheleBegrebet") << "AheleBegrebet"
                                   << "Tavlix"
                                   << "Gæt hele begrebet"
                                   << "Gæt på indførte begreb"
                                   << "";
    // The only row with an empty hint: this action carries no status tip.
    QTest::newRow("AskrivDeltagerfil") << "AskrivDeltagerfil"
                                       << "Deltagere"
                                       << "Skriv deltagerfil"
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
    // The category is a dynamic property on the action, so a missing one reads as an empty string
    // and fails the comparison.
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
    QCOMPARE(titler, QStringList({"Tavlix", "Emne", "Deltagere", "Information"}));
    QCOMPARE(indhold(k.mTavlix),
             QStringList({"Start tavlix", "-", "Fortryd", "Ret point...", "-", "Gem tavlix",
                          "Hent tavlix", "-", "Tavle på skærm", "Egenskaber", "-", "Luk tavlix"}));
    // The board shows its own actions as a context menu, in which "Fortryd" and "Ret point..."
    // must stand side by side.
    QCOMPARE(f.m().contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> tavle = f.m().actions();
    // mid from Fortryd's index takes it and the action after it, which must be AretPoint.
    QCOMPARE(tavle.mid(tavle.indexOf(k.Afortryd), 2), QList<QAction*>({k.Afortryd, k.AretPoint}));
    QCOMPARE(indhold(k.mEmne), QStringList({"Vælg emnefil", "-", "Skriv emnefil"}));
    QCOMPARE(indhold(k.mDeltagere), QStringList({"Vælg deltagere", "-", "Skriv deltagerfil", "-",
                                                 "Deltagere gemmes og hentes"}));
    QCOMPARE(indhold(k.mInformation),
             QStringList({"Information...", "-", "Hjemmeside...", "-", "Om Tavlix..."}));
    QCOMPARE(k.mEgenskaber->statusTip(), QString("Lyd og designegenskaber"));

    // "Om Tavlix..." shows the About window beside the game.
    k.mOmTavlix->trigger();
    // The About window lives in the fixture's v, so it outlives the menu command that showed it.
    TAboutBox& om = *f.v->aboutBox;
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
    VinduerFixture f;
    // Options are written before start, as retPoint also does.
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    Tkontrolform& k = f.k();
    // Before any round, neither the new-word nor the give-up button works; a game can be fetched
    // but there is none to save.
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
    // Ctrl+N on the panel starts the game, the new-word click and the wheel turn bring a player to
    // choosing, and opdaterActions then refreshes which commands are enabled.
    QTest::keyClick(&k, Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(k.nytOrdKnap, Qt::LeftButton);
    f.drejHjul();
    k.opdaterActions();
    // While a player chooses, fetching and both writing commands are shut, and the guess stays off
    // while the box is empty.
    QVERIFY(!k.AhentTavlix->isEnabled());
    QVERIFY(!k.AskrivEmnefil->isEnabled());
    QVERIFY(!k.AskrivDeltagerfil->isEnabled());
    QVERIFY(!k.AheleBegrebet->isEnabled());
    QVERIFY(!k.HeleBegrebetKnap->isEnabled());
    // Enter in an empty guess box does nothing.
    QTest::keyClick(k.HeleBegrebetEdit, Qt::Key_Return);
    QVERIFY(f.spil().gameOn);
    // Typed text alone enables both the guess action and its button.
    QTest::keyClicks(k.HeleBegrebetEdit, "hst");
    QVERIFY(k.AheleBegrebet->isEnabled());
    QVERIFY(k.HeleBegrebetKnap->isEnabled());
    // The guess "hst" differs from the topic's only word "hest"; afterwards the round is off and
    // the turn field names the second participant.
    QTest::mouseClick(k.HeleBegrebetKnap, Qt::LeftButton);
    QVERIFY(!f.spil().gameOn);
    QCOMPARE(f.m().turEdit->text(), QString("Bo"));
    // Once the round is over, fetching a game and writing a topic are open again.
    QVERIFY(k.AhentTavlix->isEnabled());
    QVERIFY(k.AskrivEmnefil->isEnabled());
}

void TstKontrolform::gemOgHentDeltagere() {
    VinduerFixture f;
    f.start();
    QAction* a = f.k().aGemHentDeltagere;
    QCOMPARE(a->text(), QString("Deltagere gemmes og hentes"));
    // Each trigger flips the caption; the first also sets the board's option to '0', and the
    // second restores the original caption.
    a->trigger();
    QCOMPARE(a->text(), QString("Deltagere gemmes og hentes ikke"));
    QCOMPARE(f.m().optHentDeltagere, QChar(u'0'));
    a->trigger();
    QCOMPARE(a->text(), QString("Deltagere gemmes og hentes"));
}

// "Ret point...": a correction against the rules is refused with a Danish message;
// one within them shows on the scoreboard at once and is a step "Fortryd" takes
// back; "Start tavlix" leaves nothing to take back.
void TstKontrolform::retPoint() {
    VinduerFixture f;
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    Tkontrolform& k = f.k();
    k.opdaterActions();
    // Off until participants and a topic are loaded, as the next check shows.
    QVERIFY(!k.AretPoint->isEnabled());
    TextFile::write(f.sti("Deltagere", "To.txt"), {"Anna", "Bo"});
    TextFile::write(f.sti("Emner1", "Dyr.txt"), {"Dyr", "hest"});
    f.spil().deltagerfil = f.sti("Deltagere", "To.txt");
    f.spil().indlaesDeltagere();
    f.spil().emnefil = f.sti("Emner1", "Dyr.txt");
    f.spil().indlaesEmnefil();
    k.opdaterActions();
    QVERIFY(k.AretPoint->isEnabled());
    QVERIFY(!k.Afortryd->isEnabled());

    // Reads one entry of the scoreboard's text list, which the steps below compare as Bo's points.
    auto boPoint = [&f] { return f.m().deltagerSkema->TekstListe().value(5); };
    QStringList set;
    // Registered before the trigger because the modal dialog holds the trigger call until it
    // closes.
    f.iModal<Tpointform>([&](Tpointform* p) {
        // "1" records that the dialog is modal and its parent is the panel.
        set << p->windowTitle() << QString::number(p->isModal() && p->parentWidget() == &k);
        // The second row is Bo, starting at 0 points.
        QTreeWidgetItem* bo = p->spillerListe->topLevelItem(1);
        set << bo->text(0) + " " + bo->text(1);
        p->spillerListe->setCurrentItem(bo);
        // Set "2x0" is refused for a non-digit, add 250 gives 250, subtract 100 gives 150, and
        // subtract 200 is refused because 150 - 200 would go below 0.
        const std::pair<QPushButton*, const char*> trin[] = {{p->saetKnap, "2x0"},
                                                             {p->laegTilKnap, "250"},
                                                             {p->traekFraKnap, "100"},
                                                             {p->traekFraKnap, "200"}};
        for (const auto& [knap, tekst] : trin) {
            p->pointEdit->setText(tekst);
            QTest::mouseClick(knap, Qt::LeftButton);
            // Each step records the scoreboard value, the dialog's value and its message, so a
            // refused step shows both values unchanged and an accepted one clears the message.
            set << boPoint() + " " + bo->text(1) + " " + p->fejlLabel->text();
        }
        QTest::mouseClick(p->lukKnap, Qt::LeftButton);
    });
    k.AretPoint->trigger();
    QCOMPARE(set, QStringList({"Ret point", "1", "Bo 0",
                               "0 0 Skriv antallet af point med cifrene 0-9.", "250 250 ",
                               "150 150 ", "150 150 Spilleren kan ikke få færre end 0 point."}));

    QVERIFY(k.Afortryd->isEnabled());
    // Undo takes back only the last accepted step, 150 back to 250; refused steps were never
    // recorded.
    k.Afortryd->trigger();
    QCOMPARE(boPoint(), QString("250"));
    // A new game resets the points to 0 and clears the undo history.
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
    for (QAction* a : f.k().findChildren<QAction*>()) {
        // Only enabled actions with a shortcut are pressed.
        if (a->shortcut().isEmpty() || !a->isEnabled())
            continue;
        // Only whether the command is reached counts here, not what it does.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QSignalSpy koert(a, &QAction::triggered);
        QTest::keySequence(f.k().HeleBegrebetEdit, a->shortcut());
        // Exactly one trigger: the line edit neither swallows the key nor lets it fire twice.
        QVERIFY2(koert.size() == 1, qPrintable(a->shortcut().toString()));
        proevet << a->shortcut().toString();
    }
    // Guards against a loop that checked nothing by requiring that at least Ctrl+E and Ctrl+Q were
    // tried.
    QVERIFY2(proevet.contains("Ctrl+E") && proevet.contains("Ctrl+Q"),
             qPrintable(proevet.join(' ')));
}

// A dialog border of fixed size. (That the window manager's close box and Alt+F4
// leave the panel open needs a real window system: the offscreen one sends only the
// program's own closes.)
void TstKontrolform::festStoerrelse() {
    VinduerFixture f;
    f.start();
    // Equal minimum and maximum sizes mean the panel cannot be resized.
    QCOMPARE(f.k().minimumSize(), f.k().maximumSize());
}

QTEST_MAIN(TstKontrolform)
#include "tst_kontrolform.moc"
