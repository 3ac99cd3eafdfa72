/*
 * Checks how the fortune wheel is built and turned. makeLykkehjulet fills lykkeliste from the
 * options and the fixture's queued random draws. getPoint and the timer turn the wheel, and the
 * entry it lands on sets pointSats or triggers one of the four specials. Scripted rows fix exactly
 * which draws are used, while tilfaeldigeHjul checks value range, uniqueness and size with a
 * clock-based random source. Further tests cover the step count, a start index beyond a shorter
 * wheel, an empty wheel and the digit extraction in hentTal.
 */
#include "spilfixture.h"

#include <QSet>
#include <QTest>

class TestLykkehjul : public QObject {
    Q_OBJECT

    static void saetSpecialer(TavlixOptions& o, bool x, bool u, bool g, bool f) {
        o.medtagXtur = x;
        o.medtagUtur = u;
        o.medtagGet = g;
        o.medtagFalit = f;
    }

private slots:
    void sammensaetning_data();
    void sammensaetning();
    void tilfaeldigeHjul_data();
    void tilfaeldigeHjul();
    void topFelt_data();
    void topFelt();
    void trin();
    void udfald_data();
    void udfald();
    void kortereHjulStarterForfra();
    void tomtHjul();
    void hentTal_data();
    void hentTal();
};

void TestLykkehjul::sammensaetning_data() {
    QTest::addColumn<int>("antal");
    QTest::addColumn<QList<bool>>("specialer");
    QTest::addColumn<QList<int>>("traek");
    QTest::addColumn<QStringList>("hjul");

    const QList<bool> ingen{false, false, false, false};
    // A draw that repeats a value already on the wheel is drawn again, so seven draws give only
    // three values.
    QTest::newRow("a value on the wheel is drawn again")
        << 3 << ingen << QList<int>{1, 0, 1, 0, 1, 1, 0} << QStringList{"100", "150", "2000"};
    QTest::newRow("2000 has no +50 draw")
        << 2 << ingen << QList<int>{0, 0, 19, 1} << QStringList{"2000", "1950"};
    // Specials are spread among the values but are never placed last, which tilfaeldigeHjul also
    // checks.
    QTest::newRow("specials in order, never after the last")
        << 2 << QList<bool>{true, true, true, true} << QList<int>{3, 0, 4, 0, 1, 0, 1, 4}
        << QStringList{"U-Tur", "Gæt", "300", "X-Tur", "Falit", "400"};
    // With a count of 0, the wheel holds only the enabled specials.
    QTest::newRow("specials only") << 0 << QList<bool>{true, false, false, true} << QList<int>{0}
                                   << QStringList{"Falit", "X-Tur"};
    // A negative count gives an empty wheel and uses no draw.
    QTest::newRow("negative count") << -3 << ingen << QList<int>{} << QStringList{};
}

void TestLykkehjul::sammensaetning() {
    QFETCH(int, antal);
    QFETCH(QList<bool>, specialer);
    QFETCH(QList<int>, traek);
    QFETCH(QStringList, hjul);
    SpilFixture f;
    f.options.antalLykke = antal;
    saetSpecialer(f.options, specialer[0], specialer[1], specialer[2], specialer[3]);
    for (int t : traek)
        f.random.add({t});
    f.spil->makeLykkehjulet();
    QCOMPARE(f.board.pointliste, hjul);
    QCOMPARE(f.spil->lykkeAntal, hjul.size());
    // The queue must be emptied with no failures counted, so each row lists exactly the draws the
    // build uses.
    QVERIFY(f.random.koe.isEmpty());
    QCOMPARE(f.random.fejl, 0);
}

void TestLykkehjul::tilfaeldigeHjul_data() {
    QTest::addColumn<int>("antal");
    QTest::addColumn<int>("vaerdier");
    QTest::newRow("32 values and all specials") << 32 << 32;
    QTest::newRow("more values than exist: 39") << 45 << 39;
}

void TestLykkehjul::tilfaeldigeHjul() {
    QFETCH(int, antal);
    QFETCH(int, vaerdier);
    SpilFixture f;
    ClockRandom random;
    // A separate game uses ClockRandom in place of the scripted source and shares the fixture's
    // board and options.
    TavlixSpil spil(f.board, f.board, f.board, f.options, f.folders, random);
    // The options are set after construction, so makeLykkehjulet is expected to read them on each
    // call.
    f.options.antalLykke = antal;
    saetSpecialer(f.options, true, true, true, true);
    const QStringList specialer{"X-Tur", "U-Tur", "Gæt", "Falit"};
    for (int gang = 0; gang < 200; ++gang) {
        spil.makeLykkehjulet();
        const QStringList& hjul = spil.lykkeliste;
        // 45 requested values yield 39, the number of multiples of 50 from 100 to 2000: (2000 -
        // 100) / 50 + 1.
        QCOMPARE(hjul.size(), vaerdier + 4);
        QSet<int> set;
        for (const QString& e : hjul) {
            if (specialer.contains(e))
                continue;
            const int v = e.toInt();
            QVERIFY2(v >= 100 && v <= 2000 && v % 50 == 0, qPrintable(e));
            set.insert(v);
        }
        // The set is as large as the value count, so no value occurs twice.
        QCOMPARE(set.size(), vaerdier);
        QVERIFY(!specialer.contains(hjul.last()));
    }
}

void TestLykkehjul::topFelt_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("startNr");
    QTest::addColumn<int>("sats");
    QTest::newRow("31") << 31 << 31 << 1450;
    QTest::newRow("32") << 32 << 32 << 1500;
    QTest::newRow("33 shows entry 32") << 33 << 32 << 1500;
    QTest::newRow("35 shows entry 32") << 35 << 32 << 1500;
}

void TestLykkehjul::topFelt() {
    QFETCH(int, position);
    QFETCH(int, startNr);
    QFETCH(int, sats);
    // Falit, Gæt, U-Tur, X-Tur, then 100, 150, ..., 1650: 36 entries.
    SpilFixture f;
    f.options.antalLykke = 32;
    saetSpecialer(f.options, true, true, true, true);
    for (int r = 1; r <= 16; ++r)
        f.random.add({r, 0, r, 1});
    f.random.add({0, 0, 0, 0});
    f.spil->makeLykkehjulet();
    QCOMPARE(f.spil->lykkeAntal, 36);
    // A draw d counts d + 10 and moves d + 11 steps (see trin), so position - 11 ends the wheel at
    // position; for 31, d is 20.
    f.random.add({position - 11, 0});
    f.spil->getPoint();
    QCOMPARE(f.drej(), position);
    // The index and the rate both stop at entry 32: 100 + 28 × 50 = 1500, while index 31 gives
    // 1450. Positions 33 and 35 still show 32.
    QCOMPARE(f.board.startNrs.last(), startNr);
    QCOMPARE(f.board.startNrs.size(), position);
    QCOMPARE(f.spil->pointNummer, position);
    QCOMPARE(f.spil->pointSats, sats);
}

void TestLykkehjul::trin() {
    // Eight entries and draws 3 and 0: 13 counted, the wheel moves 14 steps.
    SpilFixture f;
    f.options.antalLykke = 8;
    for (int r = 1; r <= 8; ++r)
        f.random.add({r, 0});
    f.spil->makeLykkehjulet();
    f.random.add({3, 0});
    f.spil->getPoint();
    QCOMPARE(f.spil->randomAntal, 13);
    QCOMPARE(f.drej(), 14);
    QCOMPARE(f.board.startNrs.size(), 14);
    // Index 14 on eight entries wraps to 14 % 8 = 6, the entry holding 700.
    QCOMPARE(f.spil->pointNummer, 14 % 8);
    QCOMPARE(f.spil->pointSats, 700);
}

void TestLykkehjul::udfald_data() {
    QTest::addColumn<QString>("special");
    QTest::addColumn<int>("lyd");
    QTest::addColumn<QString>("besked");
    QTest::addColumn<QStringList>("memo");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("tur");

    const QStringList valg{"Vælg en konsonant", "Gæt hele begrebet"};
    // Falit sets the points to 0 but keeps the turn, U-Tur passes the turn and leaves the points,
    // and X-Tur and Gæt keep both.
    QTest::newRow("Falit") << "Falit" << 6 << "Anna gik falit!" << valg << 0 << 1;
    QTest::newRow("U-Tur") << "U-Tur" << 3 << "Anna fik ingen tur: U-Tur!" << QStringList{} << 2300
                           << 2;
    QTest::newRow("X-Tur") << "X-Tur" << 4 << "Anna fik ekstra tur: X-Tur!"
                           << QStringList{"Du fik en ekstra tur!"} + valg +
                                  QStringList{"Køb en vokal"}
                           << 2300 << 1;
    QTest::newRow("Gæt") << "Gæt" << 5 << "Anna skal gætte hele begrebet: Gæt!"
                         << QStringList{"Gæt hele begrebet"} << 2300 << 1;
}

void TestLykkehjul::udfald() {
    QFETCH(QString, special);
    QFETCH(int, lyd);
    QFETCH(QString, besked);
    QFETCH(QStringList, memo);
    QFETCH(int, point);
    QFETCH(int, tur);

    SpilFixture f;
    f.deltagere({"Anna", "Bo"});
    f.spil->AdeltagereExecute();
    saetSpecialer(f.options, special == "X-Tur", special == "U-Tur", special == "Gæt",
                  special == "Falit");
    // The wheel holds only the chosen special and 700.
    f.random.add({7, 0, 0});
    f.spil->makeLykkehjulet();
    QCOMPARE(f.spil->lykkeliste, QStringList({special, "700"}));
    f.spil->Tur = 1;
    f.spil->SpillerPoint[1] = 2300;
    f.spil->pointSats = 700;
    f.spil->Ordet = "HUND";
    f.spinTil(0);
    f.spinTil(1, 0); // the next player's spin after "U-Tur"
    f.spil->getPoint();
    // Ticks until a message appears or the timer stops, so each special can finish its animation.
    while (f.board.timer && f.board.informationLabel.isEmpty())
        f.spil->TimerTimer();
    QCOMPARE(f.board.lyde, QList<int>{lyd});
    QCOMPARE(f.board.informationLabel, besked);
    QCOMPARE(f.board.infoMemo, memo);
    QCOMPARE(f.spil->SpillerPoint[1], point);
    if (special == "Falit")
        QCOMPARE(f.board.skema[3], "0");
    QCOMPARE(f.spil->Tur, tur);
    // No special changes the rate or its label.
    QCOMPARE(f.spil->pointSats, 700);
    QCOMPARE(f.board.pointLabel, "Point: 700");
    QCOMPARE(f.board.opgivGet, special == "Gæt");
    QCOMPARE(f.spil->gameOn, special != "U-Tur");
    QCOMPARE(f.board.timer, special == "U-Tur");
    if (special == "U-Tur") {
        QCOMPARE(f.board.turEdit, "Bo");
        f.drej();
        QCOMPARE(f.spil->pointNummer, 1); // one step fewer than a spin of its own
    }
}

void TestLykkehjul::kortereHjulStarterForfra() {
    SpilFixture f;
    f.options.antalLykke = 8;
    for (int r = 1; r <= 8; ++r)
        f.random.add({r, 0});
    // An index of 20 lies beyond the eight-entry wheel, so the next turn starts again at entry 0.
    f.spil->pointNummer = 20;
    f.spil->makeLykkehjulet();
    f.random.add({0, 0});
    f.spil->getPoint();
    f.spil->TimerTimer();
    QCOMPARE(f.spil->pointNummer, 0);
    QCOMPARE(f.board.startNrs, QList<int>{0});
}

void TestLykkehjul::tomtHjul() {
    // A wheel without entries never moves: the turn opens at the rate in force.
    SpilFixture f;
    f.deltagere({"Anna"});
    f.spil->AdeltagereExecute();
    f.spil->Tur = 1;
    // -1 leaves the wheel empty, as the negative count row shows.
    f.options.antalLykke = -1;
    f.spil->makeLykkehjulet();
    f.spil->getPoint();
    QCOMPARE(f.drej(), 1);
    QVERIFY(f.board.startNrs.isEmpty());
    QVERIFY(f.spil->gameOn);
    // The wheel holds no value to set the rate, so it stays at 400.
    QCOMPARE(f.spil->pointSats, 400);
    QCOMPARE(f.board.infoMemo, QStringList({"Vælg en konsonant", "Gæt hele begrebet"}));
}

void TestLykkehjul::hentTal_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("tal");
    QTest::newRow("1250") << "1250" << 1250;
    QTest::newRow("X-Tur") << "X-Tur" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("minus first") << "-50" << -50;
    // Digits are gathered from anywhere in the text, a leading minus keeps its sign, and text
    // without digits gives 0.
    QTest::newRow("digits collected") << "a1b2" << 12;
}

void TestLykkehjul::hentTal() {
    QFETCH(QString, tekst);
    QFETCH(int, tal);
    QCOMPARE(TavlixSpil::hentTal(tekst), tal);
}

QTEST_GUILESS_MAIN(TestLykkehjul)
#include "tst_lykkehjul.moc"
