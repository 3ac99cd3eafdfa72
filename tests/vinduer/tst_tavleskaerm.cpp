#include "tst_wholegame_fixture.h"

#include "aboutbox.h"
#include "egenskabsform.h"
#include "tavleskaerm.h"

#include <QDialog>
#include <QGraphicsView>
#include <QMenu>
#include <QScreen>

// The board on the second screen of a two-screen offscreen desktop.
class TstTavleskaerm : public QObject {
    Q_OBJECT

    static QScreen* projektor() {
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == "Projektor")
                return s;
        return nullptr;
    }

    static void start(VinduerFixture& f) {
        f.skrivOptions(VinduerFixture::testOptions());
        f.start();
        QVERIFY(f.v->tavleskaerm);
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(projektor());
    }

    void cleanup() { Messages::setAnswer(true); }

    // The menu lists both screens; the panel's own is not offered.
    void menu() {
        VinduerFixture f;
        start(f);
        QCOMPARE(f.k().screen()->name(), QString("Panel"));
        QMenu* m = f.v->tavleskaerm->menu();
        QCOMPARE(m->title(), QString("&Tavle på skærm"));
        QVERIFY(f.k().mTavlix->actions().contains(m->menuAction()));
        QVERIFY(f.m().actions().contains(m->menuAction()));
        emit m->aboutToShow();
        QStringList tekster;
        for (QAction* a : m->actions())
            if (!a->isSeparator())
                tekster << (a->isEnabled() ? "" : "(disabled) ") + a->text();
        // Numbered, so each screen has a key of its own in the open menu.
        QCOMPARE(tekster, (QStringList{"&I et vindue",
                                       "(disabled) &1 Panel (1366 × 768) – styringspanelets skærm",
                                       "&2 Projektor (1920 × 1080)"}));
    }

    // Full screen on the projector, the surface scaled uniformly and centred in a
    // band of the board's background; Escape brings the window back as it was.
    void fuldSkaermOgTilbage() {
        VinduerFixture f;
        start(f);
        Tavleskaerm& t = *f.v->tavleskaerm;
        const QRect vindue = f.m().geometry();
        const QSize flade = f.m().flade->size();

        t.vaelg(projektor());
        QTRY_COMPARE(f.m().geometry(), projektor()->geometry());
        QVERIFY(f.m().isFullScreen());
        QCOMPARE(t.skaerm(), projektor());
        QGraphicsView* v = t.visning();
        QVERIFY(v);
        QTRY_COMPARE(v->size(), QSize(1920, 1080));
        QCOMPARE(v->transform().m11(), v->transform().m22());
        const double skala = std::min(1920.0 / flade.width(), 1080.0 / flade.height());
        QVERIFY(qAbs(t.skala() - skala) < 0.01);
        QCOMPARE(f.m().flade->size(), flade);
        // The spare band is the board's background colour; the panel stays on its screen.
        const QImage billede = v->grab().toImage();
        const QColor baggrund = f.m().palette().color(QPalette::Window);
        const bool bredere = 1920.0 / flade.width() > 1080.0 / flade.height();
        const QPoint band = bredere ? QPoint(2, 540) : QPoint(960, 2);
        QCOMPARE(billede.pixelColor(band), baggrund);
        QCOMPARE(f.k().screen()->name(), QString("Panel"));
        QVERIFY(f.k().isVisible());
        QCOMPARE(TextFile::read(t.filnavn()), QStringList{"Projektor"});

        QTest::keyClick(v->viewport(), Qt::Key_Escape);
        QVERIFY(!t.skaerm());
        QVERIFY(!t.visning());
        QTRY_VERIFY(!f.m().isFullScreen());
        QTRY_COMPARE(f.m().geometry(), vindue);
        QCOMPARE(f.m().flade->parentWidget(), &f.m());
        QVERIFY(f.m().flade->isVisible());
        QVERIFY(!QFile::exists(t.filnavn()));
    }

    // The projector unplugged: the board comes back as a window on a screen left.
    void skaermFjernet() {
        VinduerFixture f;
        start(f);
        Tavleskaerm& t = *f.v->tavleskaerm;
        t.vaelg(projektor());
        QTRY_VERIFY(f.m().isFullScreen());
        t.skaermFjernet(projektor());
        QVERIFY(!t.skaerm());
        QTRY_VERIFY(!f.m().isFullScreen());
        QCOMPARE(f.m().height(), 611);
        QVERIFY(QGuiApplication::primaryScreen()->geometry().intersects(f.m().geometry()));
        // The choice stays for the next start with the projector.
        QCOMPARE(TextFile::read(t.filnavn()), QStringList{"Projektor"});
    }

    // Every window the game master opens stays on the panel's screen: centred on the
    // board when the board is a window there, in the screen's free area when the board is
    // full screen on the projector.
    void spillederVinduer_data() {
        QTest::addColumn<bool>("fuldSkaerm");
        QTest::newRow("board on the projector") << true;
        QTest::newRow("board beside the panel") << false;
    }
    void spillederVinduer() {
        QFETCH(bool, fuldSkaerm);
        VinduerFixture f;
        start(f);
        TextFile::write(f.sti("Deltagere", "Hold.txt"), {"Anna", "Bo"});
        QVERIFY(f.spil().indlaesDeltagere(f.sti("Deltagere", "Hold.txt")));
        if (fuldSkaerm) {
            f.v->tavleskaerm->vaelg(projektor());
            QTRY_VERIFY(f.m().isFullScreen());
        }
        const QRect panelets = f.k().screen()->geometry();
        QStringList forkert;
        const auto tjek = [&](const QWidget* w, const QString& navn) {
            const QPoint c = w->frameGeometry().center();
            const QPoint tavlen = f.m().frameGeometry().center();
            if (!panelets.contains(c))
                forkert << navn + " on " + w->screen()->name();
            else if (!fuldSkaerm && (c - tavlen).manhattanLength() > 2)
                forkert << navn + " not centred on the board";
        };
        const auto modal = [&](const QString& navn, const std::function<void()>& aabn) {
            bool set = false;
            f.iModal<QDialog>([&](QDialog* d) {
                tjek(d, navn);
                set = true;
                d->reject();
            });
            VinduerFixture::aktiver(f.k());
            aabn();
            QTRY_VERIFY2(set, qPrintable(navn));
        };
        modal("Vælg emnefil", [&] { f.k().Aemnefil->trigger(); });
        modal("Skriv deltagerfil", [&] { f.k().AskrivDeltagerfil->trigger(); });
        modal("Ret point", [&] { f.k().AretPoint->trigger(); });
        Messages::setRecorder(nullptr);
        modal("Besked fra tavlen", [&] { Messages::info("Prøve", &f.m()); });
        modal("Spørgsmål", [&] { Messages::question("Prøve?"); });
        Messages::setRecorder(
            [](Messages::Kind, const QString& t) { VinduerFixture::beskeder << t; });
        f.k().mOmTavlix->trigger();
        tjek(&f.v->about(), "Om Tavlix");
        f.k().mEgenskaber->trigger();
        tjek(&f.v->egenskaber(), "Egenskaber");
        QVERIFY2(forkert.isEmpty(), qPrintable(forkert.join(", ")));
    }

    // A start with the projector remembered asks for the topic on the panel's screen.
    void emnevalgVedStart() {
        VinduerFixture f;
        TextFile::write(f.sti("Options", "Tavleskaerm.txt"), {"Projektor"});
        TextFile::write(f.sti("Deltagere", "Hold.txt"), {"Anna", "Bo"});
        TavlixOptions o = VinduerFixture::testOptions();
        o.optHentDeltagere = u'1';
        o.optDeltagerfil = f.sti("Deltagere", "Hold.txt");
        f.skrivOptions(o);
        QRect vist;
        f.iModal<QDialog>([&](QDialog* d) {
            vist = d->frameGeometry();
            d->reject();
        });
        f.start();
        QTRY_VERIFY(vist.isValid());
        QCOMPARE(f.v->tavleskaerm->skaerm(), projektor());
        QVERIFY2(f.k().screen()->geometry().contains(vist.center()),
                 qPrintable(QString("%1,%2").arg(vist.x()).arg(vist.y())));
    }

    // The panel has the keyboard: F11 puts the board full screen and back, Escape back,
    // also from the guess box; the menu's "I et vindue" shows the key.
    void genvejeFraPanelet() {
        VinduerFixture f;
        start(f);
        Tavleskaerm& t = *f.v->tavleskaerm;
        emit t.menu()->aboutToShow();
        QAction* iVindue = t.menu()->actions().first();
        QCOMPARE(iVindue->text(), QString("&I et vindue"));
        QCOMPARE(iVindue->shortcut(), QKeySequence(Qt::Key_F11));
        QTest::keyClick(&f.k(), Qt::Key_F11);
        QCOMPARE(t.skaerm(), projektor());
        QTest::keyClick(&f.k(), Qt::Key_Escape);
        QVERIFY(!t.skaerm());
        f.k().HeleBegrebetEdit->setFocus();
        QTest::keyClick(f.k().HeleBegrebetEdit, Qt::Key_F11);
        QCOMPARE(t.skaerm(), projektor());
        QTest::keyClick(f.k().HeleBegrebetEdit, Qt::Key_F11);
        QVERIFY(!t.skaerm());
        QTRY_VERIFY(!f.m().isFullScreen());
    }

    // Two separate desktops (two X screens, each from 0,0): no window can move between
    // them, so the board stays a window on the panel's screen and says so.
    void adskilteSkaerme() {
        const QList<QScreen*> s = QGuiApplication::screens();
        if (s.size() != 2 || !s[0]->geometry().intersects(s[1]->geometry()))
            QSKIP("Needs two separate desktops (adskilteskaerme.json)");
        VinduerFixture f;
        start(f);
        Tavleskaerm& t = *f.v->tavleskaerm;
        QCOMPARE(f.k().screen()->name(), QString("Panel"));
        QVERIFY(!t.kanVisesPaa(projektor()));
        t.vaelg(projektor());
        QVERIFY(!t.skaerm());
        QVERIFY(!f.m().isFullScreen());
        QVERIFY(f.m().isVisible());
        QCOMPARE(VinduerFixture::beskeder.size(), 1);
        QVERIFY(VinduerFixture::beskeder.first().startsWith("Tavlen kan ikke vises på skærmen"));
        QVERIFY(!QFile::exists(t.filnavn()));
        // F11 from the panel says the same.
        QTest::keyClick(&f.k(), Qt::Key_F11);
        QVERIFY(!t.skaerm());
        QCOMPARE(VinduerFixture::beskeder.size(), 2);
        QCOMPARE(VinduerFixture::beskeder.last(), VinduerFixture::beskeder.first());
    }

    // Closed while full screen on the projector, the board is remembered at its place
    // as a window: after the next start Escape brings it back there, not to the
    // projector's corner.
    void vinduesPladsHuskes() {
        VinduerFixture f;
        start(f);
        const QPoint plads(150, 60);
        f.m().move(plads);
        QTRY_COMPARE(f.m().pos(), plads);
        f.v->tavleskaerm->vaelg(projektor());
        QTRY_VERIFY(f.m().isFullScreen());
        QVERIFY(f.m().close());
        f.v.reset();
        TavlixOptions o;
        QVERIFY(OptionsFile::read(f.sti("Options", "Options.txt"), o));
        QCOMPARE(QPoint(o.mainLeft, o.mainTop), plads);

        f.start();
        QCOMPARE(f.v->tavleskaerm->skaerm(), projektor());
        QTRY_VERIFY(f.m().isFullScreen());
        QTest::keyClick(&f.k(), Qt::Key_Escape);
        QTRY_VERIFY(!f.m().isFullScreen());
        QTRY_COMPARE(f.m().pos(), plads);
    }

    // The next start puts the board back on the remembered screen.
    void huskes() {
        VinduerFixture f;
        TextFile::write(f.sti("Options", "Tavleskaerm.txt"), {"Projektor"});
        start(f);
        QCOMPARE(f.v->tavleskaerm->skaerm(), projektor());
        QTRY_COMPARE(f.m().geometry(), projektor()->geometry());
    }
};

QTEST_MAIN(TstTavleskaerm)
#include "tst_tavleskaerm.moc"
