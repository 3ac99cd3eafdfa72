#include "tst_wholegame_fixture.h"

#include "tavleskaerm.h"

#include <QGraphicsView>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>

// The board on a laptop screen smaller than the board (1024 × 600), a projector beside it.
class TstLilleskaerm : public QObject {
    Q_OBJECT

    static constexpr QSize tavle{1184, 611}; // the board's designed size

    static QScreen* skaerm(const QString& navn) {
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == navn)
                return s;
        return nullptr;
    }

    // The board is a window that shows its whole surface, scaled down to fit the
    // laptop's free area with its proportions kept.
    static void tilpasset(VinduerFixture& f) {
        const Tavleskaerm& t = *f.v->tavleskaerm;
        const QSize omraade = skaerm("Laptop")->availableGeometry().size();
        QVERIFY(!f.m().isFullScreen());
        QVERIFY(t.skala() < 1);
        QVERIFY(f.m().frameGeometry().width() <= omraade.width());
        QVERIFY(f.m().frameGeometry().height() <= omraade.height());
        QCOMPARE(f.m().flade->size(), tavle);
        QGraphicsView* v = t.visning();
        QVERIFY(v);
        QCOMPARE(v->transform().m11(), v->transform().m22());
        QVERIFY(qAbs(f.m().width() - tavle.width() * t.skala()) <= 1);
        QVERIFY(qAbs(f.m().height() - tavle.height() * t.skala()) <= 1);
        // The surface's corners lie inside the view.
        const QRect hjoerner = v->mapFromScene(v->sceneRect()).boundingRect();
        QVERIFY(hjoerner.left() >= 0 && hjoerner.top() >= 0);
        QVERIFY(hjoerner.right() <= v->width() && hjoerner.bottom() <= v->height());
    }

private slots:
    void initTestCase() {
        QVERIFY(skaerm("Laptop"));
        QCOMPARE(QGuiApplication::primaryScreen(), skaerm("Laptop"));
    }

    // Without remembered places the board fits the screen at its top left, and the
    // panel keeps clear of the board's "Tur" column.
    void foersteStart() {
        VinduerFixture f;
        f.start();
        tilpasset(f);
        const QRect omraade = skaerm("Laptop")->availableGeometry();
        QCOMPARE(f.m().pos(), omraade.topLeft());
        QVERIFY2(omraade.contains(f.m().frameGeometry()), "the board runs over the screen's edge");
        QVERIFY(omraade.contains(f.k().frameGeometry()));
        const QLineEdit* tur = f.m().turEdit;
        const int turKolonne = tur->mapTo(f.m().flade, QPoint(tur->width(), 0)).x();
        QVERIFY(f.k().frameGeometry().left() >=
                f.m().geometry().left() + qCeil(turKolonne * f.v->tavleskaerm->skala()));
    }

    // A remembered place still counts; the board is fitted there too.
    void husketPlads() {
        VinduerFixture f;
        TavlixOptions o = VinduerFixture::testOptions();
        o.mainLeft = 30;
        o.mainTop = 20;
        f.skrivOptions(o);
        f.start();
        QCOMPARE(f.m().pos(), QPoint(30, 20));
        tilpasset(f);
    }

    // The scaled board's hints still reach the control panel's status bar.
    void hints() {
        VinduerFixture f;
        f.start();
        f.m().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.m()));
        QStatusTipEvent tip(f.m().Knabber2->statusTip());
        QApplication::sendEvent(f.m().Knabber2, &tip);
        QCOMPARE(f.k().infoBar->currentMessage(), QString("Vis meldings information"));
    }

    // Full screen on the projector and back: the board returns fitted to the laptop.
    void fuldSkaermOgTilbage() {
        VinduerFixture f;
        f.start();
        Tavleskaerm& t = *f.v->tavleskaerm;
        const QRect vindue = f.m().geometry();
        t.vaelg(skaerm("Projektor"));
        QTRY_COMPARE(f.m().geometry(), skaerm("Projektor")->geometry());
        QTRY_VERIFY(t.skala() > 1);
        t.vaelg(nullptr);
        QTRY_VERIFY(!f.m().isFullScreen());
        QTRY_COMPARE(f.m().geometry(), vindue);
        tilpasset(f);
    }
};

QTEST_MAIN(TstLilleskaerm)
#include "tst_lilleskaerm.moc"
