/*
 * Tests the two RandomSource implementations. ClockRandom is checked for range and rough fairness.
 * ScriptedRandom is checked for replaying its list of values reduced into the asked range. Both
 * must return 0 for an empty or negative range.
 */
#include "randomsource.h"

#include <QTest>

class TstRandomSource : public QObject {
    Q_OBJECT

private slots:
    void clockDrawsEveryValueInRange_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("1") << 1;
        QTest::newRow("6") << 6;
        QTest::newRow("40") << 40;
    }
    void clockDrawsEveryValueInRange() {
        QFETCH(int, n);
        ClockRandom random;
        QList<int> counts(n, 0);
        // With 2000 draws per value each count is expected near 2000; the bounds 1600 to 2400
        // allow 20% either way.
        const int draws = 2000 * n;
        for (int i = 0; i < draws; ++i) {
            const int v = random.next(n);
            QVERIFY(v >= 0 && v < n);
            ++counts[v];
        }
        // Loose bounds: a fair generator stays far inside them.
        for (int c : counts)
            QVERIFY2(c > 1600 && c < 2400, qPrintable(QString::number(c)));
    }

    void emptyRangeGivesZero() {
        ClockRandom clock;
        ScriptedRandom scripted({5});
        for (int n : {0, -3}) {
            QCOMPARE(clock.next(n), 0);
            QCOMPARE(scripted.next(n), 0);
        }
        // An empty script also yields 0 instead of failing.
        QCOMPARE(ScriptedRandom({}).next(10), 0);
    }

    void scriptedRepeatsItsValues() {
        ScriptedRandom random({3, 12, -1});
        QList<int> got;
        for (int i = 0; i < 5; ++i)
            got << random.next(10);
        // Values are reduced into 0..9 and the script wraps round: 3 stays 3, 12 gives 2, -1 gives
        // 9, then 3 and 2 again.
        QCOMPARE(got, (QList<int>{3, 2, 9, 3, 2}));
        // drawn counts every call, including the ones after the script wrapped.
        QCOMPARE(random.drawn(), 5);
    }
};

QTEST_GUILESS_MAIN(TstRandomSource)
#include "tst_randomsource.moc"
