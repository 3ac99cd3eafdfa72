/*
 * Checks the geometry rules of WindowPlacement against fixed screens and sizes, with no window
 * shown: whether a frame is reachable on a set of screens, where the board and the panel go at
 * first start, and where a 600 x 400 window opens on the panel's screen. Each test is driven by a
 * data table, so a changed rule shows up as the failing row's name and numbers.
 */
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
        // Screen two ends at x 3200, so only 50 pixels of this frame lie on it, and the row
        // expects such a strip to count as unreachable.
        QTest::newRow("only a sliver left") << QRect(3150, 0, 800, 600) << false;
        QTest::newRow("across both screens") << QRect(1900, 0, 800, 600) << true;
        // Most of this frame lies on screen one, yet a top edge above every screen still fails.
        QTest::newRow("title above the screen") << QRect(100, -10, 800, 600) << false;
        QTest::newRow("below every screen") << QRect(100, 1200, 800, 600) << false;
        // At x 2000 the frame is past screen one, and screen two only reaches down to y 720.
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

    // Board 1200 x 650 and panel 528 x 400 with their frames.
    void firstStart_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("board");
        QTest::addColumn<QPoint>("panel");
        QTest::newRow("wide: side by side")
            << QRect(0, 0, 1920, 1050) << QPoint(0, 0) << QPoint(1200, 0);
        // The panel sits in the bottom right corner: 1366 - 528 = 838 and 740 - 400 = 340.
        QTest::newRow("laptop: panel bottom right, off the Tur column")
            << QRect(0, 0, 1366, 740) << QPoint(0, 0) << QPoint(838, 340);
        // The area's top offset of 30 is carried through: 30 + 738 - 400 = 368.
        QTest::newRow("panel at the top of the screen")
            << QRect(0, 30, 1366, 738) << QPoint(0, 30) << QPoint(838, 368);
        QTest::newRow("second screen's area")
            << QRect(1920, 0, 1280, 720) << QPoint(1920, 0) << QPoint(2672, 320);
        QTest::newRow("tiny: panel stays inside")
            << QRect(0, 0, 500, 300) << QPoint(0, 0) << QPoint(0, 0);
    }
    void firstStart() {
        QFETCH(QRect, area);
        QFETCH(QPoint, board);
        QFETCH(QPoint, panel);
        const auto p = WindowPlacement::firstStart(area, QSize(1200, 650), QSize(528, 400));
        QCOMPARE(p.board, board);
        QCOMPARE(p.panel, panel);
        // The board's left column (313 wide) stays visible where the area is wide enough.
        if (area.width() >= 528 + 313)
            QVERIFY(p.panel.x() >= p.board.x() + 313 || p.panel.y() >= p.board.y() + 650);
    }

    // A 600 x 400 window on the panel's screen (1366 x 738 free, or a second one).
    void forSpilleder_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("board");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("board on the projector: the screen's centre")
            << QRect(0, 0, 1366, 738) << QRect() << QPoint(383, 169);
        QTest::newRow("board beside the panel: its centre")
            << QRect(0, 0, 1366, 738) << QRect(0, 0, 1216, 690) << QPoint(308, 145);
        // The board's centre (1508, 845) less half the window gives (1208, 645), which is clamped
        // to the last place that fits, (1366 - 600, 738 - 400) = (766, 338).
        QTest::newRow("board partly off the screen: kept inside")
            << QRect(0, 0, 1366, 738) << QRect(900, 500, 1216, 690) << QPoint(766, 338);
        QTest::newRow("panel on the right-hand screen")
            << QRect(1920, 0, 1280, 720) << QRect() << QPoint(2260, 160);
        QTest::newRow("window larger than the screen: its top left")
            << QRect(0, 0, 500, 300) << QRect() << QPoint(0, 0);
    }
    void forSpilleder() {
        QFETCH(QRect, area);
        QFETCH(QRect, board);
        QFETCH(QPoint, place);
        QCOMPARE(WindowPlacement::forSpilleder(QSize(600, 400), area, board), place);
    }
};

QTEST_GUILESS_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
