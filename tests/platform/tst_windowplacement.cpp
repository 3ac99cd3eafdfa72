#include "windowplacement.h"

#include <QTest>

class TstWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void reachable_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("designed place") << QRect(197, 111, 800, 600) << true;
        QTest::newRow("on the second screen") << QRect(2000, 100, 800, 600) << true;
        QTest::newRow("mostly off to the right") << QRect(1800, 0, 800, 600) << true;
        QTest::newRow("only a sliver left") << QRect(3150, 0, 800, 600) << false;
        QTest::newRow("across both screens") << QRect(1900, 0, 800, 600) << true;
        QTest::newRow("title above the screen") << QRect(100, -10, 800, 600) << false;
        QTest::newRow("below every screen") << QRect(100, 1200, 800, 600) << false;
        QTest::newRow("in the gap below screen two") << QRect(2000, 800, 400, 300) << false;
        QTest::newRow("far away") << QRect(-5000, -5000, 800, 600) << false;
        QTest::newRow("narrow window fully on") << QRect(10, 10, 40, 40) << true;
    }
    void reachable() {
        QFETCH(QRect, frame);
        QFETCH(bool, reachable);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)};
        QCOMPARE(WindowPlacement::reachable(frame, screens), reachable);
    }
};

QTEST_GUILESS_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
