#include "tst_wholegame_fixture.h"

#include "emneform.h"
#include "felter.h"
#include "filelistbox.h"
#include "fileops.h"
#include "hintrouter.h"
#include "styles.h"
#include "taskbarknapper.h"
#include "tavlixfonts.h"
#include "tcolor.h"
#include "textfile.h"
#include "toolknabber.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest/qtestspontaneevent.h>

#include <csignal>

// The board: start-up, the options file, layout, fonts and hints.
class TstMainform : public QObject {
    Q_OBJECT

private slots:
    void foersteStart();
    void foersteStartMedSkabelon();
    void lukUdenOptions_data();
    void lukUdenOptions();
    void layout();
    void skrifter_data();
    void skrifter();
    void skriftvalgHuskes();
    void hints_data();
    void hints();
    void hintsTilStatuslinjen();
    void startIndlaesning();
    void positionUdenforSkaermen();
    void visKontrolpanel();
    void visMinimeretKontrolpanel();
    void lukMidtIOrdet_data();
    void lukMidtIOrdet();
    void sessionSlutGemmerOptions();
    void laeseligIAlleDesign();
    void kontrolpanelUdenBakke();
    void taskbarKommandoer();
    void optionsKanIkkeSkrives();
    void ordFelterCentreres_data();
    void ordFelterCentreres();
    void hjultrinMalesEnGang();
};

void TstMainform::foersteStart() {
    VinduerFixture f;
    f.start();
    for (const char* mappe : {"Deltagere", "Emner1", "Emner2", "Tavlixe", "Options", "Emnelager1",
                              "Emnelager2", "Deltagerlager", "Lydfiler"})
        QVERIFY2(QDir(f.dir.path() + "/" + mappe).exists(), mappe);
    const QString opt = f.dir.path() + "/Options/Options.txt";
    QVERIFY(!QFile::exists(opt));
    QCOMPARE(f.styring().options().antalLykke, 32);
    // Without remembered places both windows start inside the screen.
    const QRect omraade = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(f.m().pos(), omraade.topLeft());
    QVERIFY(omraade.contains(f.k().frameGeometry().topLeft()));
    QVERIFY(f.k().isVisible());
    // The first showing put the wheel at its start with the top field lit.
    QCOMPARE(f.m().pointliste->StartNr(), 0);

    QVERIFY(f.m().close());
    const QStringList linjer = TextFile::read(opt);
    QCOMPARE(linjer.size(), 19);
    QCOMPARE(linjer.at(0), QString("Iceberg Classico"));
    QCOMPARE(linjer.at(1), QString("1"));
}

// A new data folder gets the shipped starting content: the family is loaded, the
// topic chooser lists the topics, and a double-click on one makes the game ready.
// Only a new folder is filled: a topic the user put away stays away.
void TstMainform::foersteStartMedSkabelon() {
    VinduerFixture f;
    f.rod = f.dir.filePath("Tavlixmappe");
    int emner = 0;
    f.iModal<Temneform>([&emner](Temneform* e) {
        emner = e->emneListe->count();
        const auto fundet = e->emneListe->findItems("Dyr", Qt::MatchExactly);
        const QPoint p = e->emneListe->visualItemRect(fundet.value(0)).center();
        QTest::mouseDClick(e->emneListe->viewport(), Qt::LeftButton, {}, p);
    });
    f.start();
    QTRY_COMPARE(f.k().infoBar->currentMessage(), QString("Tryk nyt ord for at begynde tavlixen"));
    QVERIFY(emner >= 10);
    QCOMPARE(VinduerFixture::tekster(f.m().deltagerSkema->TekstListe(), 4),
             QStringList({"", "Point", "Mor", "0"}));
    QVERIFY(f.k().nytOrdKnap->isEnabled());
    QVERIFY(f.styring().options().medtagFalit);
    QVERIFY(f.m().close());
    f.v.reset();

    FileOps::moveFile(f.rod + "/Emner1/Dyr.txt", f.rod + "/Emnelager1/Dyr.txt");
    QFile::remove(f.rod + "/Options/Options.txt");
    f.start();
    QVERIFY(!QFile::exists(f.rod + "/Emner1/Dyr.txt"));
    QVERIFY(!QFile::exists(f.rod + "/Options/Options.txt"));
    QCOMPARE(f.styring().options().medtagFalit, false);
}

void TstMainform::lukUdenOptions_data() {
    QTest::addColumn<bool>("kontrolpanel");
    QTest::newRow("Luk program") << false;
    QTest::newRow("Luk tavlix") << true;
}

// Both close commands end the program without writing the options.
void TstMainform::lukUdenOptions() {
    QFETCH(bool, kontrolpanel);
    VinduerFixture f;
    f.start();
    QSignalSpy program(f.v->mainform.get(), &Tmainform::lukProgram);
    QSignalSpy tavlix(f.v->kontrolform.get(), &Tkontrolform::lukTavlix);
    f.styring().options().antalLykke = 8;
    if (kontrolpanel)
        QTest::keyClick(&f.k(), Qt::Key_Q, Qt::ControlModifier);
    else
        f.m().aLukProgram->trigger();
    // Qt's quit closes every window (it does nothing while no event loop runs).
    QVERIFY(f.m().close());
    QCOMPARE(program.size() + tavlix.size(), 1);
    QCOMPARE(tavlix.size(), kontrolpanel ? 1 : 0);
    QVERIFY(!QFile::exists(f.dir.path() + "/Options/Options.txt"));
}

void TstMainform::layout() {
    VinduerFixture f;
    f.start();
    Tmainform& m = f.m();
    QCOMPARE(m.size(), QSize(1184, 611));
    QCOMPARE(m.display->geometry(), QRect(0, 0, 1184, 73));
    QCOMPARE(m.leftPanel->geometry(), QRect(0, 73, 313, 538));
    QCOMPARE(m.deltagerSkema->size(), QSize(307, 279));
    QCOMPARE(m.deltagerSkema->geometry().bottom(), 537);
    QCOMPARE(m.pointliste->geometry(), QRect(313, 73, 133, 538));
    QCOMPARE(m.PanelBogstaver->geometry(), QRect(446, 73, 738, 538));
    QCOMPARE(m.konsonanter->height(), 125);
    QCOMPARE(m.vokaler->height(), 54);
    QCOMPARE(m.Panel2->geometry().bottom(), 537);
    QCOMPARE(m.pointLabel->width(), 238);
    QCOMPARE(m.turEdit->height(), 47);
    QCOMPARE(m.kategoriEdit->height(), 47);
    // With 30 fields the word board's margin is 8: (1184 - 28 - 38 x 30) / 2.
    QCOMPARE(m.display->GrundRamme()->AfstandLodret(), 8);

    // Only the width of the board changes.
    m.resize(1400, 900);
    QCOMPARE(m.size(), QSize(1400, 611));
    QTRY_COMPARE(m.display->width(), 1400);
    QCOMPARE(m.minimumWidth(), 1184);

    Tkontrolform& k = f.k();
    QVERIFY(k.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(k.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(k.windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(k.ordDisplay->size(), QSize(516, 169));
    QCOMPARE(k.centralWidget()->width(), 522);
    QCOMPARE(k.centralWidget()->height() + k.infoBar->height(), 356);
    QCOMPARE(k.minimumSize(), k.size());
    QVERIFY(!(m.windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TstMainform::skrifter_data() {
    QTest::addColumn<QString>("familie");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("bredde");
    QTest::addColumn<int>("hoejde");
    // A letter in a word board field (34 x 44 with a one-pixel frame), a key of the
    // keyboard, a name on the scoreboard.
    QTest::newRow("Arial 32") << "Arial" << 32 << 32 << 42;
    QTest::newRow("Tahoma 32") << "Tahoma" << 32 << 32 << 42;
    QTest::newRow("Tahoma 21") << "Tahoma" << 21 << 40 << 40;
    QTest::newRow("Tahoma 16") << "Tahoma" << 16 << 16 << 20;
}

// Every capital fits its field, whichever face stands in for the designed one.
void TstMainform::skrifter() {
    QFETCH(QString, familie);
    QFETCH(int, px);
    QFETCH(int, bredde);
    QFETCH(int, hoejde);
    const QFontMetrics fm(TavlixFonts::font(familie, px));
    for (const QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"))
        QVERIFY2(fm.horizontalAdvance(c) <= bredde, qPrintable(QString(c)));
    QVERIFY(fm.height() <= hoejde);
#ifdef Q_OS_WIN
    // Windows has the designed faces: they are drawn themselves.
    if (!QFontDatabase::hasFamily(familie))
        QSKIP("this Windows lacks the face (Wine has no Arial of its own)");
    QCOMPARE(TavlixFonts::familie(familie, px), familie);
#endif
}

// A stand-in remembered from an earlier start is taken without measuring, and measured once
// the windows are on screen: a wrong or new choice is written back for the next start. A
// family no longer installed, or a file of another platform or Qt, counts as nothing
// remembered.
void TstMainform::skriftvalgHuskes() {
    QTemporaryDir dir;
    const QString fil = dir.filePath(QStringLiteral("cache/skrifttyper.txt"));
    const QString tahoma = QStringLiteral("Tahoma");
    TavlixFonts::husk(fil);
    const QString maalt16 = TavlixFonts::familie(tahoma, 16);
    const QString maalt21 = TavlixFonts::familie(tahoma, 21);
    TavlixFonts::efterproev();
    const QStringList skrevet = TextFile::read(fil);
    QCOMPARE(skrevet.mid(1), QStringList({QStringLiteral("Tahoma\t16\t") + maalt16,
                                          QStringLiteral("Tahoma\t21\t") + maalt21}));

    const QStringList familier = QFontDatabase::families();
    const QString forkert = *std::find_if(familier.begin(), familier.end(),
                                          [&](const QString& f) { return f != maalt16; });
    TextFile::write(fil, {skrevet.at(0), QStringLiteral("Tahoma\t16\t") + forkert,
                          QStringLiteral("Tahoma\t21\tIngen saadan skrift"),
                          QStringLiteral("Arial\t9\tUroert")});
    TavlixFonts::husk(fil);
    QCOMPARE(TavlixFonts::familie(tahoma, 16), forkert);
    QCOMPARE(TavlixFonts::familie(tahoma, 21), maalt21);
    TavlixFonts::efterproev();
    QCOMPARE(TextFile::read(fil).mid(1), QStringList({QStringLiteral("Arial\t9\tUroert"),
                                                      QStringLiteral("Tahoma\t16\t") + maalt16,
                                                      QStringLiteral("Tahoma\t21\t") + maalt21}));

    // A size first asked for once the windows are on screen is measured then.
    TextFile::write(fil, {skrevet.at(0), QStringLiteral("Tahoma\t16\t") + forkert});
    TavlixFonts::husk(fil);
    TavlixFonts::efterproev();
    QCOMPARE(TavlixFonts::familie(tahoma, 16), maalt16);

    TextFile::write(fil, {QStringLiteral("Tavlix skrifttyper 1 andet 0.0"),
                          QStringLiteral("Tahoma\t16\t") + forkert});
    TavlixFonts::husk(fil);
    QCOMPARE(TavlixFonts::familie(tahoma, 16), maalt16);
    TavlixFonts::husk(QString());
}

void TstMainform::hints_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("kort");
    QTest::addColumn<QString>("lang");
    QTest::newRow("uden streg") << "Gem tavlixen"
                                << "Gem tavlixen"
                                << "Gem tavlixen";
    QTest::newRow("to dele") << "Gem|Gem tavlixen"
                             << "Gem"
                             << "Gem tavlixen";
    QTest::newRow("to streger") << "a|b|c"
                                << "a"
                                << "b|c";
    QTest::newRow("kun lang") << "|lang"
                              << ""
                              << "lang";
}

void TstMainform::hints() {
    QFETCH(QString, hint);
    QFETCH(QString, kort);
    QFETCH(QString, lang);
    QCOMPARE(HintRouter::kortHint(hint), kort);
    QCOMPARE(HintRouter::langHint(hint), lang);
}

// The hint of a control on the board reaches the control panel's status bar while the
// board is active, and stops while another window has the focus.
void TstMainform::hintsTilStatuslinjen() {
    VinduerFixture f;
    f.start();
    auto tip = [](QWidget* w) {
        QStatusTipEvent e(w->statusTip());
        QApplication::sendEvent(w, &e);
    };
    f.m().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.m()));
    tip(f.m().Knabber2);
    QCOMPARE(f.k().infoBar->currentMessage(), QString("Vis meldings information"));
    tip(f.k().opgivKnap);
    const QString opgiv("Opgiv aktuelle ord og forsæt spillet");
    QCOMPARE(f.k().infoBar->currentMessage(), opgiv);
    QCOMPARE(f.k().opgivKnap->toolTip(), opgiv);

    QWidget andet;
    andet.show();
    andet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&andet));
    tip(f.m().Knabber2);
    QCOMPARE(f.k().infoBar->currentMessage(), opgiv);
}

// With the setting on, the first showing loads the remembered participants and asks
// for a topic.
void TstMainform::startIndlaesning() {
    VinduerFixture f;
    TavlixOptions o = VinduerFixture::testOptions();
    o.optHentDeltagere = u'1';
    o.optDeltagerfil = f.sti("Deltagere", "Hold.txt");
    TextFile::write(o.optDeltagerfil, {"Anna", "Bo", "Carl"});
    TextFile::write(f.sti("Emner1", "Dyr.txt"), {"Dyr", "hest"});
    f.skrivOptions(o);
    f.iModal<Temneform>([](Temneform* e) {
        const auto fundet = e->emneListe->findItems("Dyr", Qt::MatchExactly);
        const QPoint p = e->emneListe->visualItemRect(fundet.value(0)).center();
        QTest::mouseDClick(e->emneListe->viewport(), Qt::LeftButton, {}, p);
    });
    f.start();
    QTRY_COMPARE(f.k().infoBar->currentMessage(), QString("Tryk nyt ord for at begynde tavlixen"));
    QCOMPARE(VinduerFixture::tekster(f.m().deltagerSkema->TekstListe(), 8),
             QStringList({"", "Point", "Anna", "0", "Bo", "0", "Carl", "0"}));
    QCOMPARE(f.m().kategoriEdit->text(), QString("Dyr"));
    QVERIFY(f.k().nytOrdKnap->isEnabled());
    QVERIFY(f.spil().deltagerfil.endsWith("Hold.txt"));
}

// Positions that lie on no screen are not restored.
void TstMainform::positionUdenforSkaermen() {
    VinduerFixture f;
    TavlixOptions o = VinduerFixture::testOptions();
    o.hasMainPos = true;
    o.mainLeft = -30000;
    o.mainTop = 5;
    o.kLeft = 40;
    o.kTop = -30000;
    f.skrivOptions(o);
    f.start();
    QVERIFY(f.m().x() != -30000);
    QVERIFY(f.k().y() != -30000);
}

// A hidden control panel comes back through the board's command.
void TstMainform::visKontrolpanel() {
    VinduerFixture f;
    f.start();
    f.k().hide();
    f.m().aVisKontrolpanel->trigger();
    QVERIFY(f.k().isVisible());
    QCOMPARE(f.m().aVisKontrolpanel->text(), QString("&Vis kontrolpanel"));
    QCOMPARE(f.m().aLukProgram->statusTip(), QString("Luk programmet"));
}

// A minimised panel and board come back: normal, raised, the panel active.
void TstMainform::visMinimeretKontrolpanel() {
    VinduerFixture f;
    f.start();
    f.m().showMinimized();
    f.k().showMinimized();
    QVERIFY(f.k().isMinimized());
    f.m().aVisKontrolpanel->trigger();
    QVERIFY(!f.k().isMinimized());
    QVERIFY(!f.m().isMinimized());
    QVERIFY(f.k().isVisible());
    QTRY_VERIFY(f.k().isActiveWindow());
}

void TstMainform::lukMidtIOrdet_data() {
    QTest::addColumn<QString>("hvordan");
    QTest::addColumn<bool>("ordIGang");
    QTest::addColumn<bool>("ja");
    QTest::newRow("Luk program mid-word, Nej") << "Luk program" << true << false;
    QTest::newRow("Ctrl+Q mid-word, Nej") << "Ctrl+Q" << true << false;
    QTest::newRow("Ctrl+Q mid-word, Ja") << "Ctrl+Q" << true << true;
    QTest::newRow("close box mid-word, Nej") << "close box" << true << false;
    QTest::newRow("close box mid-word, Ja") << "close box" << true << true;
    QTest::newRow("Luk program, word guessed") << "Luk program" << false << false;
    QTest::newRow("close box, word guessed") << "close box" << false << false;
}

// The game master is asked before a word in play is lost, and only then.
void TstMainform::lukMidtIOrdet() {
    QFETCH(QString, hvordan);
    QFETCH(bool, ordIGang);
    QFETCH(bool, ja);
    VinduerFixture f;
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    TextFile::write(f.sti("Deltagere", "To.txt"), {"Anna", "Bo"});
    TextFile::write(f.sti("Emner1", "Dyr.txt"), {"Dyr", "hest"});
    f.spil().indlaesDeltagere(f.sti("Deltagere", "To.txt"));
    f.spil().emnefil = f.sti("Emner1", "Dyr.txt");
    f.spil().indlaesEmnefil();
    QTest::keyClick(&f.k(), Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(f.k().nytOrdKnap, Qt::LeftButton);
    f.drejHjul();
    if (!ordIGang) {
        f.k().HeleBegrebetEdit->setText("hest");
        f.k().AheleBegrebet->trigger();
    }
    QCOMPARE(f.spil().ordIGang(), ordIGang);
    const QString optionsFil = f.dir.path() + "/Options/Options.txt";
    QFile::remove(optionsFil);
    VinduerFixture::beskeder.clear();
    Messages::setAnswer(ja);
    bool lukket = true;
    if (hvordan == "close box") {
        QCloseEvent e;
        QSpontaneKeyEvent::setSpontaneous(&e);
        // As the window system sends it: sendEvent would take the mark away.
        qApp->notify(&f.m(), &e);
        lukket = e.isAccepted();
    } else if (hvordan == "Ctrl+Q") {
        QTest::keyClick(&f.k(), Qt::Key_Q, Qt::ControlModifier);
    } else {
        f.m().aLukProgram->trigger();
    }
    Messages::setAnswer(true);
    const QStringList spurgt{"Ordet er ikke gættet færdigt. Vil du lukke tavlix?"};
    QCOMPARE(VinduerFixture::beskeder, ordIGang ? spurgt : QStringList());
    if (hvordan == "close box") {
        // The close box writes the options when it closes.
        QCOMPARE(lukket, !ordIGang || ja);
        QCOMPARE(QFile::exists(optionsFil), lukket);
    } else {
        // The close commands end without the options; "Nej" leaves the program as it was,
        // so Qt's closing at the end writes them.
        QVERIFY(f.m().close());
        QCOMPARE(QFile::exists(optionsFil), ordIGang && !ja);
    }
}

// The end of the session (SIGTERM) writes the options as the close box does.
void TstMainform::sessionSlutGemmerOptions() {
#ifdef Q_OS_WIN
    QSKIP("Windows ends a session by a window message to the desktop platform, not a signal");
#endif
    VinduerFixture f;
    f.skrivOptions(VinduerFixture::testOptions());
    f.start();
    f.styring().options().antalLykke = 12;
    const QString optionsFil = f.dir.path() + "/Options/Options.txt";
    QVERIFY(QFile::remove(optionsFil));
    std::raise(SIGTERM);
    QTRY_VERIFY(QFile::exists(optionsFil));
    QCOMPARE(TextFile::read(optionsFil).value(14), QString("12"));
}

namespace {

// The contrast of a field's text with its fill: the commonest colour of the field
// is the fill, and the colour in its middle that stands out most is the text.
double feltKontrast(const QImage& image, const QRect& felt) {
    QHash<QRgb, int> antal;
    const QRect indre = felt.adjusted(3, 3, -3, -3);
    for (int y = indre.top(); y <= indre.bottom(); ++y)
        for (int x = indre.left(); x <= indre.right(); ++x)
            ++antal[image.pixel(x, y)];
    QRgb bund = 0;
    for (auto it = antal.cbegin(); it != antal.cend(); ++it)
        if (it.value() > antal.value(bund))
            bund = it.key();
    const QRect midte =
        felt.adjusted(felt.width() / 4, felt.height() / 4, -felt.width() / 4, -felt.height() / 4);
    double bedst = 1;
    for (int y = midte.top(); y <= midte.bottom(); ++y)
        for (int x = midte.left(); x <= midte.right(); ++x)
            bedst = std::max(bedst, Kontrast(QColor(image.pixel(x, y)), QColor(bund)));
    return bedst;
}

} // namespace

// A key of the keyboard and the wheel's lit top field read well in every design.
void TstMainform::laeseligIAlleDesign() {
    VinduerFixture f;
    f.start();
    f.m().pointliste->TekstFelt(f.m().pointliste->StartNr(), QStringLiteral("500"));
    const QList<QPair<QString, TFelter*>> grids{{"ordDisplay", f.k().ordDisplay},
                                                {"pointliste", f.m().pointliste},
                                                {"konsonanter", f.m().konsonanter},
                                                {"vokaler", f.m().vokaler}};
    for (const QString& design : Styles::names()) {
        QVERIFY(Styles::setCurrent(design));
        for (const auto& [navn, grid] : grids) {
            const QImage image = grid->grab().toImage();
            const double kontrast = feltKontrast(image, grid->Felt()[0].YR.ToQRectInclusive());
            const QString hvad =
                QStringLiteral("%1 i %2: %3").arg(navn, design).arg(kontrast, 0, 'f', 2);
            if (kontrast < minKontrastFelt)
                image.save(QDir::temp().filePath(navn + "-" + design + ".png"));
            QVERIFY2(kontrast >= minKontrastFelt, qPrintable(hvad));
        }
    }
    Styles::setCurrent(QStringLiteral("Windows"));
}

// Where there is no tray: the board's menu and a shortcut bring the panel back.
void TstMainform::kontrolpanelUdenBakke() {
    VinduerFixture f;
    f.start();
    QCOMPARE(f.m().contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(f.m().actions().contains(f.m().aVisKontrolpanel));
    QVERIFY(f.m().actions().contains(f.m().aLukProgram));
    f.k().hide();
    f.m().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.m()));
    QTest::keySequence(&f.m(), f.m().aVisKontrolpanel->shortcut());
    QVERIFY(f.k().isVisible());
}

// The board's taskbar commands, in order, with the hints Windows shows on its thumbnail
// buttons: the same four as the tray's menu.
void TstMainform::taskbarKommandoer() {
    VinduerFixture f;
    f.start();
    QStringList hints;
    for (const QAction* a : f.m().taskbarHandlinger(f.k().Ainformation))
        hints << a->toolTip();
    QCOMPARE(hints, QStringList({"Vis kontrolpanel", "Lyd og designegenskaber",
                                 "Information om tavlix", "Luk programmet"}));
    QVERIFY(f.m().findChild<TaskbarKnapper*>());
    if (f.m().trayIcon)
        QCOMPARE(f.m().trayIcon->contextMenu()->actions(),
                 f.m().taskbarHandlinger(f.k().Ainformation));
}

// The board stays open when the options cannot be written, and closes once they can.
void TstMainform::optionsKanIkkeSkrives() {
    VinduerFixture f;
    f.start();
    const QString mappe = f.dir.path() + "/Options";
    QVERIFY(QDir(mappe).removeRecursively());
    QFile spaerring(mappe);
    QVERIFY(spaerring.open(QIODevice::WriteOnly));
    spaerring.close();
    QVERIFY(!f.m().close());
    QVERIFY(f.m().isVisible());
    QCOMPARE(VinduerFixture::beskeder.size(), 1);
    // A long temporary path loses the middle of the line, never the folder's start.
    QVERIFY2(VinduerFixture::beskeder.first().contains(QDir::toNativeSeparators(mappe)),
             qPrintable(VinduerFixture::beskeder.first()));
    QVERIFY(QFile::remove(mappe));
    QVERIFY(QDir().mkpath(mappe));
    QVERIFY(f.m().close());
    QVERIFY(QFile::exists(mappe + "/Options.txt"));
}

// The board centres the word row itself, 38 pixels from field to field, also when
// it is made wider afterwards.
void TstMainform::ordFelterCentreres_data() {
    QTest::addColumn<int>("bredde");
    QTest::addColumn<int>("antal");
    QTest::addColumn<int>("margen");
    QTest::newRow("30 fields") << 1184 << 30 << 8;
    QTest::newRow("one field") << 1184 << 1 << 559;
    QTest::newRow("wider board") << 1501 << 5 << 641;
}

void TstMainform::ordFelterCentreres() {
    QFETCH(int, bredde);
    QFETCH(int, antal);
    QFETCH(int, margen);
    Tmainform m;
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    m.setAntalFelter(antal);
    QCOMPARE(m.display->AntalFelter(), antal);
    m.resize(bredde, m.height());
    QCOMPARE(m.display->width(), bredde);
    QCOMPARE(m.display->GrundRamme()->AfstandLodret(), margen);
}

// Each step of the wheel reaches the screen as one paint of the wheel, its top field
// marked in that paint.
void TstMainform::hjultrinMalesEnGang() {
    Tmainform m;
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QStringList punkter;
    for (int i = 1; i <= 20; ++i)
        punkter << QString::number(i * 100);
    m.setPointliste(punkter);
    m.setStartNr(0);
    QCoreApplication::processEvents();

    struct TopVedMaling : QObject {
        TListe* hjul;
        QList<int> sit;
        explicit TopVedMaling(TListe* h) : hjul(h) { h->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                sit.append(hjul->Felt()[0].FSit);
            return false;
        }
    } top(m.pointliste);
    for (int start = 1; start <= 3; ++start) {
        m.setStartNr(start);
        QCoreApplication::processEvents();
    }
    QCOMPARE(top.sit, (QList<int>{siAktiv, siAktiv, siAktiv}));
    QCOMPARE(m.pointliste->StartNr(), 3);
}

QTEST_MAIN(TstMainform)
#include "tst_mainform.moc"
