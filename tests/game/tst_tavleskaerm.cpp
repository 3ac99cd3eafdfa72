#include "tst_wholegame_fixture.h"

#include "tavleskaerm.h"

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
        QVERIFY(f.v->tavleSkaerm);
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(projektor());
    }

    // The menu lists both screens; the panel's own is not offered.
    void menu() {
        VinduerFixture f;
        start(f);
        QCOMPARE(f.k().screen()->name(), QString("Panel"));
        QMenu* m = f.v->tavleSkaerm->menu();
        QCOMPARE(m->title(), QString("Tavle på skærm"));
        QVERIFY(f.k().mTavlix->actions().contains(m->menuAction()));
        QVERIFY(f.m().actions().contains(m->menuAction()));
        emit m->aboutToShow();
        QStringList tekster;
        for (QAction* a : m->actions())
            if (!a->isSeparator() && a->isEnabled())
                tekster << a->text();
        QCOMPARE(tekster, (QStringList{"I et vindue", "Projektor (1920 × 1080)"}));
    }

    // Full screen on the projector, the surface scaled uniformly and centred in a
    // band of the board's background; Escape brings the window back as it was.
    void fuldSkaermOgTilbage() {
        VinduerFixture f;
        start(f);
        TavleSkaerm& t = *f.v->tavleSkaerm;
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
        TavleSkaerm& t = *f.v->tavleSkaerm;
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

    // The next start puts the board back on the remembered screen.
    void huskes() {
        VinduerFixture f;
        TextFile::write(f.sti("Options", "Tavleskaerm.txt"), {"Projektor"});
        start(f);
        QCOMPARE(f.v->tavleSkaerm->skaerm(), projektor());
        QTRY_COMPARE(f.m().geometry(), projektor()->geometry());
    }
};

QTEST_MAIN(TstTavleskaerm)
#include "tst_tavleskaerm.moc"
