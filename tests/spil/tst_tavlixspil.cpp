/*
 * Drives TavlixSpil through a SpilFixture. Its RecordingBoard records what the game shows: the
 * board, score table, sounds, info list, timer and enabled buttons. Its random queue decides each
 * wheel and where each spin stops. Every test keeps the game's order: participants and a topic,
 * then AtavlixExecute, then nytOrdTil and nytOrdKnapClick for a word, then per turn drej to finish
 * a spin and one move through ordDisplayMus, gaetBegrebet or opgivKnapClick. A move that passes
 * the turn starts the next spin at once, so spinTil is called before that move to choose where
 * that spin will stop.
 */
#include "spilfixture.h"

#include <QTest>

namespace {

// Keyboard fields of some letters.
constexpr int tastB = 0, tastL = 8, tastN = 10, tastQ = 12, tastT = 15;
// Consonant keys are below 20 and index konsonanter directly; vowel keys start at 20 and index
// vokaler at key minus 20, as bogstav checks.
constexpr int tastA = 20, tastE = 21, tastO = 23;

// A wheel of eight values 100..800 with "X-Tur", "U-Tur", "Gæt" and "Falit" put in:
// 0:100 1:X-Tur 2:200 3:U-Tur 4:300 5:Gæt 6:400 7:Falit 8:500 9:600 10:700 11:800.
const std::initializer_list<int> fuldtHjul = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0,
                                              6, 0, 7, 0, 8, 0, 1, 3, 5, 7};
// Indexes into the composed wheel, given to nytOrdTil and spinTil to pick the field a spin stops
// on; e500 is index 8, whose pointliste entry is "500".
enum {
    e100 = 0,
    eXtur = 1,
    e200 = 2,
    eUtur = 3,
    e300 = 4,
    eGaet = 5,
    e400 = 6,
    eFalit = 7,
    e500 = 8,
    e600 = 9,
    e700 = 10,
    e800 = 11
};

// Expected infoMemo after a spin stops on a value; the buy-a-vowel line comes last and only when
// the player may buy, as in valg(pointFoer >= sats).
QStringList valg(bool vokal) {
    QStringList l{"Vælg en konsonant", "Gæt hele begrebet"};
    if (vokal)
        l << "Køb en vokal";
    return l;
}

} // namespace

// Each private slot is one QtTest case; a slot named X_data supplies rows to X, which reads them
// with QFETCH in the same column order.
class TestTavlixSpil : public QObject {
    Q_OBJECT

    // A game of one word on a wheel of the one value sats, started and spun to the
    // first player's turn.
    static void etOrd(SpilFixture& f, const QString& ord, int sats, int spillere = 2) {
        QStringList navne{"Anna", "Bo", "Carl"};
        // Takes the first spillere names, so Anna is player 1, whose points are SpillerPoint[1]
        // and skema[3].
        f.deltagere(navne.mid(0, spillere));
        f.emne(0, {"Kategori", ord});
        f.spil->AtavlixExecute();
        // The one field is given as hundreds modulo 20 plus a flag for a half hundred: 500 gives
        // {5, 0}, 2000 gives {0, 0} and 250 would give {2, 1}.
        f.nytOrdTil(0, 1, {sats / 100 % 20, sats % 100 == 50 ? 1 : 0});
        f.spil->nytOrdKnapClick();
    }

private slots:
    void helTavlix();
    void bogstav_data();
    void bogstav();
    void spillerVokalRetBrugt();
    void retPointUnderTur();
    void gaet_data();
    void gaet();
    void ekstraTur_data();
    void ekstraTur();
    void treSpillereSkifter();
    void storeBogstaver_data();
    void storeBogstaver();
    void tomtOrdErFaerdigtStraks();
    void klarTilSpilUdenValg_data();
    void klarTilSpilUdenValg();
    void opgivOrdetUnderTur();
    void gaetTurRyddes_data();
    void gaetTurRyddes();
    void startUnderDrejStopperHjulet();
    void opgivOrdetUdenNyTur_data();
    void opgivOrdetUdenNyTur();
    void ekstraTurFuldenderOrdet();
    void nytOrdSlukkesUdenEmne();
    void pointStopperVedLoftet();
};

// Plays a three-word topic for three players on a wheel with all four special fields, checking
// board, scores and sounds after each move, then the message when the topic runs out.
void TestTavlixSpil::helTavlix() {
    SpilFixture f;
    // Eight values plus the four specials make the twelve fields that nytOrdTil asks for below.
    f.options.antalLykke = 8;
    f.options.medtagXtur = f.options.medtagUtur = f.options.medtagGet = f.options.medtagFalit =
        true;
    RecordingBoard& b = f.board;
    TavlixSpil& s = *f.spil;

    f.deltagere({"Anna", "Bo", "Carl"});
    f.emne(1, {"Frugt", "banan", "Sted", "LAND-TUR", "By", "TO BY"});
    s.AtavlixExecute();
    QCOMPARE(b.kategoriEdit, "Frugt");
    QVERIFY(b.nytOrd);
    // skema holds a header pair, then one name/points pair per player: Anna at 2 and 3, Bo at 4
    // and 5, Carl at 6 and 7.
    QCOMPARE(QStringList(b.skema.begin(), b.skema.begin() + 8),
             QStringList({"", "Point", "Anna", "0", "Bo", "0", "Carl", "0"}));
    QCOMPARE(s.antalOrd, 3);

    // Word 1: BANAN.
    f.nytOrdTil(e500, 12, fuldtHjul);
    // Shows the word hidden and starts Anna's first spin, which stops on e500 as nytOrdTil set.
    s.nytOrdKnapClick();
    QVERIFY(!b.nytOrd);
    QCOMPARE(b.pointliste, QStringList({"100", "X-Tur", "200", "U-Tur", "300", "Gæt", "400",
                                        "Falit", "500", "600", "700", "800"}));
    QCOMPARE(b.ordTavle(), ".....");
    QCOMPARE(b.turEdit, "Anna");
    QCOMPARE(f.drej(), 9 + 11);
    QCOMPARE(b.pointLabel, "Point: 500");
    QCOMPARE(b.infoMemo, valg(false));

    b.lyde.clear();
    // Sets where Bo's spin will stop; Anna's letter starts that spin.
    f.spinTil(eFalit);
    s.ordDisplayMus(tastN);
    QCOMPARE(b.ordTavle(), "..N.N");
    QCOMPARE(b.lyde, QList<int>({1, 1}));
    // Two N at 500 give Anna 1000, yet the turn still passes: a hit letter does not keep the turn.
    QCOMPARE(b.skema[3], "1000");
    QCOMPARE(b.turEdit, "Bo");
    // A used letter leaves both its key and its consonant list.
    QVERIFY(b.konsonanter[10].isEmpty() && b.ordDisplay[tastN].isEmpty());

    b.lyde.clear();
    f.drej();
    QCOMPARE(b.informationLabel, "Bo gik falit!");
    // Falit leaves the shown value at the previous 500 and sets Bo's points to 0.
    QCOMPARE(b.pointLabel, "Point: 500");
    QCOMPARE(b.skema[5], "0");
    QCOMPARE(b.infoMemo, valg(false));
    f.spinTil(eXtur);
    s.ordDisplayMus(tastQ);
    // Sound 6 comes from the Falit spin and 2 from a letter not in the word; a hit gives 1 per
    // place and a finished word 5.
    QCOMPARE(b.lyde, QList<int>({6, 2}));
    QCOMPARE(b.ordTavle(), "..N.N");
    QCOMPARE(b.turEdit, "Carl");

    f.drej();
    QCOMPARE(b.informationLabel, "Carl fik ekstra tur: X-Tur!");
    QCOMPARE(b.infoMemo, QStringList{"Du fik en ekstra tur!"} + valg(false));
    f.spinTil(e400);
    s.ordDisplayMus(tastB);
    QCOMPARE(b.ordTavle(), "B.N.N");
    // B is valued at 500 because the X-Tur spin leaves the value as it was, so Carl goes from 0 to
    // 500.
    QCOMPARE(b.skema[7], "500");
    QCOMPARE(s.Tur, 3); // the extra turn

    f.drej();
    QCOMPARE(b.informationLabel, "");
    QCOMPARE(b.infoMemo, valg(true));
    b.lyde.clear();
    s.ordDisplayMus(tastA); // bought at 400: -400 + 2 x 400
    QCOMPARE(b.ordTavle(), "BANAN");
    QCOMPARE(b.skema[7], "900");
    QCOMPARE(b.lyde, QList<int>({1, 1, 5}));
    QVERIFY(b.nytOrd);
    QVERIFY(s.spilKanGemmes);
    QVERIFY(!b.timer);

    // Word 2: LAND-TUR; the first turn goes to the player after Carl.
    f.nytOrdTil(eUtur, 12, fuldtHjul);
    // Queues the stops after the word's first spin: Bo's spin lands on Gæt, so guessing is his
    // only option.
    f.spinTil(eGaet, eUtur);
    s.nytOrdKnapClick();
    QVERIFY(!s.spilKanGemmes);
    QCOMPARE(b.kategoriEdit, "Sted");
    QCOMPARE(b.ordTavle(), "....-...");
    QCOMPARE(b.antalFelter, 8);
    QCOMPARE(b.turEdit, "Anna");
    b.lyde.clear();
    f.drej();
    QCOMPARE(b.turEdit, "Bo");
    QCOMPARE(b.informationLabel, "Bo skal gætte hele begrebet: Gæt!");
    QCOMPARE(b.lyde, QList<int>({3, 5}));
    QCOMPARE(b.infoMemo, QStringList{"Gæt hele begrebet"});
    QVERIFY(b.opgivGet);
    s.ordDisplayMus(tastL); // a letter is no guess
    QCOMPARE(b.ordTavle(), "....-...");
    QVERIFY(s.gameOn);
    f.spinTil(e800);
    // Without the hyphen the guess is wrong: nothing is shown, Bo keeps 0, the turn goes to Carl,
    // and his spin stops on the queued 800.
    s.gaetBegrebet("landtur");
    QCOMPARE(b.ordTavle(), "....-...");
    QCOMPARE(b.skema[5], "0");
    QCOMPARE(b.turEdit, "Carl");
    f.drej();
    QCOMPARE(b.infoMemo, valg(true));
    f.spinTil(e200);
    s.ordDisplayMus(tastL);
    QCOMPARE(b.ordTavle(), "L...-...");
    // Carl's L is valued at his 800, not at 200: 900 + 800 = 1700. The 200 is queued for Anna's
    // spin.
    QCOMPARE(b.skema[7], "1700");
    f.drej();
    QCOMPARE(b.turEdit, "Anna");
    b.lyde.clear();
    s.gaetBegrebet("land-tur");
    QCOMPARE(b.ordTavle(), "LAND-TUR");
    // A right guess pays the spin value for each hidden letter: A, N, D, T, U and R are six at
    // 200. The shown L and the hyphen do not count.
    QCOMPARE(b.skema[3], QString::number(1000 + 6 * 200));
    QCOMPARE(b.lyde, QList<int>({5}));
    QVERIFY(b.opgivGet); // stays enabled after a must-guess turn ended with a guess

    // Word 3: TO BY with a hidden space.
    f.nytOrdTil(e300, 12, fuldtHjul);
    s.nytOrdKnapClick();
    QVERIFY(!b.opgivGet);
    QCOMPARE(b.kategoriEdit, "By");
    // The first turn of a word goes to the player after the one who finished the last word; Anna
    // finished LAND-TUR.
    QCOMPARE(b.turEdit, "Bo");
    f.drej();
    f.spinTil(e600);
    // T at Bo's 300 gives him 300.
    s.ordDisplayMus(tastT);
    f.drej();
    f.spinTil(e100);
    s.ordDisplayMus(tastO); // Carl buys O at 600: -600 + 600
    QCOMPARE(b.skema[7], "1700");
    f.drej();
    f.spinTil(e700);
    // Anna's B at 100 lifts her from 2200 to 2300.
    s.ordDisplayMus(tastB);
    QCOMPARE(b.ordTavle(), "TO.B.");
    f.drej();
    QCOMPARE(b.turEdit, "Bo");
    QCOMPARE(b.infoMemo, valg(false));
    s.gaetBegrebet("to by"); // the space and the Y score
    QCOMPARE(b.ordTavle(), "TO BY");
    // Bo's 300 from T plus 700 each for the hidden space and Y.
    QCOMPARE(b.skema[5], QString::number(300 + 2 * 700));

    // The topic has run out.
    b.beskeder.clear();
    f.random.add(fuldtHjul); // the wheel is composed all the same
    s.nytOrdKnapClick();
    QCOMPARE(b.kategoriEdit, "Tavlixen er udgået for ord!");
    QCOMPARE(b.beskeder, QStringList{"Tavlixen er færdig.\nVælg eventuelt en ny fil."});
    QVERIFY(!b.timer);
    QCOMPARE(QStringList(b.skema.begin() + 2, b.skema.begin() + 8),
             QStringList({"Anna", "2300", "Bo", "1700", "Carl", "1700"}));
    f.random.add(fuldtHjul);
    s.opgivKnapClick(); // repeats the message
    QCOMPARE(b.beskeder.size(), 2);
    // Every queued draw was consumed, including the wheel composed at the give-up.
    QVERIFY(f.random.koe.isEmpty());
    QCOMPARE(f.random.fejl, 0);
}

// Each row gives the word, a one-value wheel, Anna's points before, the key, the expected board
// and points, the sounds, and whether the turn passes. A bought A costs the value, then pays it
// per place: 400 - 400 + 2 x 400 = 800. A missed E costs 400 and leaves 0.
void TestTavlixSpil::bogstav_data() {
    QTest::addColumn<QString>("ord");
    QTest::addColumn<int>("sats");
    QTest::addColumn<int>("pointFoer");
    QTest::addColumn<int>("tast");
    QTest::addColumn<QString>("tavle");
    QTest::addColumn<int>("pointEfter");
    QTest::addColumn<QList<int>>("lyde");
    QTest::addColumn<bool>("turSkifter");

    QTest::newRow("N in BANAN") << "BANAN" << 500 << 0 << tastN << "..N.N" << 1000
                                << QList<int>{1, 1} << true;
    QTest::newRow("Q in BANAN") << "BANAN" << 500 << 0 << tastQ << "....." << 0 << QList<int>{2}
                                << true;
    QTest::newRow("A bought in BANAN")
        << "BANAN" << 400 << 400 << tastA << ".A.A." << 800 << QList<int>{1, 1} << true;
    QTest::newRow("E bought, not in BANAN")
        << "BANAN" << 400 << 400 << tastE << "....." << 0 << QList<int>{2} << true;
    // At 300 < 400 the vowel is refused: no sound, points kept, and Anna keeps her turn with the
    // game still on.
    QTest::newRow("vowel without enough points")
        << "BANAN" << 400 << 300 << tastA << "....." << 300 << QList<int>{} << false;
    QTest::newRow("key without letter")
        << "BANAN" << 400 << 0 << 29 << "....." << 0 << QList<int>{} << false;
}

void TestTavlixSpil::bogstav() {
    QFETCH(QString, ord);
    QFETCH(int, sats);
    QFETCH(int, pointFoer);
    QFETCH(int, tast);
    QFETCH(QString, tavle);
    QFETCH(int, pointEfter);
    QFETCH(QList<int>, lyde);
    QFETCH(bool, turSkifter);

    SpilFixture f;
    etOrd(f, ord, sats);
    // Set before the spin, so the vowel option is computed from these points.
    f.spil->SpillerPoint[1] = pointFoer;
    f.drej();
    QCOMPARE(f.board.infoMemo, valg(pointFoer >= sats));
    f.board.lyde.clear();
    // Queues the stop of the spin that a passed turn starts.
    f.spinTil(0);
    f.spil->ordDisplayMus(tast);
    QCOMPARE(f.board.ordTavle(), tavle);
    QCOMPARE(f.spil->SpillerPoint[1], pointEfter);
    QCOMPARE(f.board.lyde, lyde);
    QCOMPARE(f.spil->Tur, turSkifter ? 2 : 1);
    QCOMPARE(f.board.timer, turSkifter);
    QCOMPARE(f.spil->gameOn, !turSkifter);
    if (turSkifter) {
        QCOMPARE(f.board.skema[3], QString::number(pointEfter));
        QVERIFY(f.board.ordDisplay[tast].isEmpty());
        const QString& liste = tast < 20 ? f.board.konsonanter[tast] : f.board.vokaler[tast - 20];
        QVERIFY(liste.isEmpty());
        QCOMPARE(f.board.infoMemo, QStringList());
    }
}

void TestTavlixSpil::retPointUnderTur() {
    // "Ret point" during a turn changes at once whether the player can buy a vowel.
    SpilFixture f;
    etOrd(f, "BANAN", 400);
    f.drej();
    QCOMPARE(f.board.infoMemo, valg(false));
    // retPoint recomputes vokal and the option list at once for the player whose turn it is.
    f.spil->retPoint(1, 400);
    QVERIFY(f.spil->vokal);
    QCOMPARE(f.board.infoMemo, valg(true));
    f.spil->retPoint(1, 0);
    QVERIFY(!f.spil->vokal);
    QCOMPARE(f.board.infoMemo, valg(false));
    // The vowel is refused and the points stay at 0.
    f.spil->ordDisplayMus(tastA);
    QCOMPARE(f.spil->SpillerPoint[1], 0);
    QCOMPARE(f.board.vokaler[0], "A");
    QVERIFY(f.spil->gameOn);
    // Another player's points do not touch the turn.
    f.spil->retPoint(2, 5000);
    QCOMPARE(f.board.infoMemo, valg(false));
}

void TestTavlixSpil::spillerVokalRetBrugt() {
    // A vowel played before uses up the right to buy one, but a consonant still plays.
    SpilFixture f;
    etOrd(f, "BANAN", 400);
    f.spil->SpillerPoint[1] = 1000;
    // An empty vokalTekst entry for A stands for a vowel already played.
    f.spil->vokalTekst[0].clear();
    f.drej();
    QVERIFY(f.spil->vokal);
    // Clicking the played A scores nothing, yet it clears vokal while the turn goes on.
    f.spil->ordDisplayMus(tastA);
    QVERIFY(!f.spil->vokal);
    QVERIFY(f.spil->gameOn);
    // A correction does not give the right back.
    f.spil->retPoint(1, 5000);
    QVERIFY(!f.spil->vokal);
    f.spil->retPoint(1, 1000);
    // E is refused because vokal stays false: it stays in vokaler and the points stay 1000.
    f.spil->ordDisplayMus(tastE);
    QCOMPARE(f.board.vokaler[1], "E");
    QCOMPARE(f.spil->SpillerPoint[1], 1000);
    f.spinTil(0);
    f.spil->ordDisplayMus(tastN);
    // Two N at 400 give 1000 + 800 = 1800, and then the turn passes.
    QCOMPARE(f.spil->SpillerPoint[1], 1800);
    QCOMPARE(f.spil->Tur, 2);
}

// A right guess pays the value for each hidden character: the space counts (TO BY, 5) and the
// hyphen does not (LAND-TUR, 7). Case and æøå are folded as storeBogstaver does, so CAFÉ against
// café fails, and so does a trailing space.
void TestTavlixSpil::gaet_data() {
    QTest::addColumn<QString>("ord");
    QTest::addColumn<QString>("gaet");
    QTest::addColumn<QString>("tavle");
    QTest::addColumn<int>("point");

    QTest::newRow("banan") << "BANAN"
                           << "banan"
                           << "BANAN" << 5 * 300;
    QTest::newRow("bananer") << "BANAN"
                             << "bananer"
                             << "....." << 0;
    QTest::newRow("blåbær") << "blåbær"
                            << "BLÅBÆR"
                            << "BLÅBÆR" << 6 * 300;
    QTest::newRow("trailing space") << "BLÅBÆR"
                                    << "blåbær "
                                    << "......" << 0;
    QTest::newRow("LAND-TUR") << "LAND-TUR"
                              << "Land-tur"
                              << "LAND-TUR" << 7 * 300;
    QTest::newRow("TO BY") << "TO BY"
                           << "to by"
                           << "TO BY" << 5 * 300;
    QTest::newRow("other accents stay") << "CAFÉ"
                                        << "café"
                                        << "...." << 0;
    QTest::newRow("empty guess") << "BANAN"
                                 << ""
                                 << "....." << 0;
}

void TestTavlixSpil::gaet() {
    QFETCH(QString, ord);
    QFETCH(QString, gaet);
    QFETCH(QString, tavle);
    QFETCH(int, point);

    SpilFixture f;
    etOrd(f, ord, 300);
    f.drej();
    f.board.lyde.clear();
    f.board.heleBegrebet = gaet;
    // Only a wrong guess passes the turn and starts a spin, so only then is its stop queued.
    const bool rigtigt = point > 0;
    if (!rigtigt)
        f.spinTil(0);
    f.spil->gaetBegrebet(gaet);
    QCOMPARE(f.board.ordTavle(), tavle);
    QCOMPARE(f.spil->SpillerPoint[1], point);
    QCOMPARE(f.board.lyde, rigtigt ? QList<int>{5} : QList<int>{});
    QCOMPARE(f.board.nytOrd, rigtigt);
    QCOMPARE(f.board.timer, !rigtigt);
    QCOMPARE(f.spil->Tur, rigtigt ? 1 : 2);
    // The guess field is cleared whether or not the guess was right.
    QCOMPARE(f.board.heleBegrebet, "");
}

void TestTavlixSpil::ekstraTur_data() {
    QTest::addColumn<QStringList>("valg");
    QTest::addColumn<QList<int>>("ture");
    QTest::newRow("letter: same player") << QStringList{"N"} << QList<int>{1};
    QTest::newRow("wrong guess: next player") << QStringList{"KAT"} << QList<int>{2};
    QTest::newRow("letter, then a wrong guess in the extra turn")
        << QStringList{"N", "KAT"} << QList<int>{1, 2};
}

void TestTavlixSpil::ekstraTur() {
    QFETCH(QStringList, valg);
    QFETCH(QList<int>, ture);

    SpilFixture f;
    f.options.medtagXtur = true;
    f.deltagere({"Anna", "Bo"});
    f.emne(0, {"Dyr", "HUND"});
    f.spil->AtavlixExecute();
    f.nytOrdTil(0, 2, {5, 0, 0}); // X-Tur, 500
    f.spil->nytOrdKnapClick();
    QCOMPARE(f.board.pointliste, QStringList({"X-Tur", "500"}));
    f.drej();
    QVERIFY(f.spil->xtur);
    // Sound 4 marks the X-Tur spin.
    QCOMPARE(f.board.lyde, QList<int>{4});
    // Each choice is made on a spin stopping at 500 (index 1). The first choice uses up xtur, so a
    // second choice is an ordinary turn.
    for (int i = 0; i < valg.size(); ++i) {
        f.spinTil(1);
        if (valg[i] == "N")
            f.spil->ordDisplayMus(tastN);
        else
            f.spil->gaetBegrebet(valg[i]);
        QCOMPARE(f.spil->Tur, ture[i]);
        QVERIFY(!f.spil->xtur);
        f.drej();
        // The spin after the choice stops on the queued 500, not on X-Tur.
        QCOMPARE(f.spil->pointSats, 500);
    }
}

void TestTavlixSpil::treSpillereSkifter() {
    SpilFixture f;
    etOrd(f, "HUND", 500, 3);
    QStringList ture{f.board.turEdit};
    // B, Q and T are all misses in HUND, so the turn goes round three players and back to Anna.
    for (int tast : {tastB, tastQ, tastT}) {
        f.drej();
        f.spinTil(0);
        f.spil->ordDisplayMus(tast);
        ture << f.board.turEdit;
    }
    QCOMPARE(ture, QStringList({"Anna", "Bo", "Carl", "Anna"}));
}

void TestTavlixSpil::storeBogstaver_data() {
    QTest::addColumn<QString>("ind");
    QTest::addColumn<QString>("ud");
    // Only a-z and æøå are raised to upper case; é, ü, digits and signs pass through unchanged.
    QTest::newRow("a-z") << "abc xyz"
                         << "ABC XYZ";
    QTest::newRow("æøå") << "æøå ÆØÅ"
                         << "ÆØÅ ÆØÅ";
    QTest::newRow("rest unchanged") << "é-1 ü."
                                    << "é-1 ü.";
}

void TestTavlixSpil::storeBogstaver() {
    QFETCH(QString, ind);
    QFETCH(QString, ud);
    QCOMPARE(TavlixSpil::storeBogstaver(ind), ud);
}

void TestTavlixSpil::tomtOrdErFaerdigtStraks() {
    SpilFixture f;
    f.deltagere({"Anna"});
    f.emne(0, {"Dyr", "", "KAT"});
    f.spil->AtavlixExecute();
    f.random.add({1, 0}); // the wheel only
    // An empty word has nothing to show: it is complete at once, plays sound 5, enables nytOrd and
    // opens no turn.
    f.spil->nytOrdKnapClick();
    QCOMPARE(f.board.antalFelter, 0);
    QCOMPARE(f.board.lyde, QList<int>{5});
    QVERIFY(f.board.nytOrd);
    QVERIFY(!f.board.timer);
    QCOMPARE(f.spil->Tur, 0);
}

void TestTavlixSpil::klarTilSpilUdenValg_data() {
    QTest::addColumn<bool>("deltagere");
    QTest::addColumn<bool>("emne");
    QTest::addColumn<QString>("besked");
    QTest::newRow("participants cancelled, topic chosen")
        << false << true << "Der er ikke indført deltagere.";
    QTest::newRow("both cancelled") << false << false << "Der er ikke indført deltagere.";
    QTest::newRow("topic cancelled") << true << false << "Der er ikke indført emne.";
}

// Both dialogs are shown once each whatever is cancelled; only the first missing choice is
// reported, and no word can be started.
void TestTavlixSpil::klarTilSpilUdenValg() {
    QFETCH(bool, deltagere);
    QFETCH(bool, emne);
    QFETCH(QString, besked);
    SpilFixture f;
    if (deltagere)
        f.deltagere({"Anna"});
    if (emne)
        f.emne(0, {"Dyr", "HUND"});
    f.spil->AtavlixExecute();
    QCOMPARE(f.board.deltagerDialoger, 1);
    QCOMPARE(f.board.emneDialoger, 1);
    QCOMPARE(f.board.beskeder, QStringList{besked});
    QVERIFY(!f.board.nytOrd);
}

void TestTavlixSpil::opgivOrdetUnderTur() {
    SpilFixture f;
    f.deltagere({"Anna", "Bo"});
    f.emne(0, {"Dyr", "HUND", "KAT"});
    f.spil->AtavlixExecute();
    f.nytOrdTil(0, 1, {5, 0});
    f.spil->nytOrdKnapClick();
    f.drej();
    f.spil->SpillerPoint[1] = 900;
    QVERIFY(f.spil->gameOn);
    f.random.add({0, 0, 5, 0});
    // Giving up mid-turn draws the next word, moves its first turn on to Bo and starts his spin.
    f.spil->opgivKnapClick();
    QCOMPARE(f.board.ordTavle(), "...");
    QCOMPARE(f.board.turEdit, "Bo");
    QVERIFY(f.board.timer);
    // The turn of the word given up is closed: no letter plays during the spin.
    f.spil->ordDisplayMus(tastT);
    QCOMPARE(f.board.ordTavle(), "...");
    QCOMPARE(f.spil->SpillerPoint[1], 900);
    QCOMPARE(f.spil->SpillerPoint[2], 0);
}

void TestTavlixSpil::gaetTurRyddes_data() {
    QTest::addColumn<QString>("handling");
    QTest::newRow("Opgiv ordet") << "opgiv";
    QTest::newRow("Start tavlix") << "start";
    QTest::newRow("Hent tavlix") << "hent";
}

void TestTavlixSpil::gaetTurRyddes() {
    // A fresh word never starts as a must-guess turn.
    QFETCH(QString, handling);
    SpilFixture f;
    f.options.medtagGet = true;
    f.deltagere({"Anna", "Bo"});
    f.emne(0, {"Dyr", "HUND", "KAT"});
    f.spil->AtavlixExecute();
    f.nytOrdTil(0, 2, {5, 0, 0}); // Gæt, 500
    f.spil->nytOrdKnapClick();
    f.drej();
    QVERIFY(f.spil->gTur);
    QVERIFY(f.board.opgivGet);
    if (handling == "opgiv") {
        f.random.add({0, 0, 5, 0, 0});
        f.spil->opgivKnapClick();
    } else {
        if (handling == "hent") {
            // hentSpil reads this file back as the game to go on with.
            TextFile::write(f.spil->gemHentFilnavn, {f.deltagerSti("Hold"), f.emneSti(0, "Emne"),
                                                     "0", "0", "0", "400", "Dyr", "2", "0", "0"});
            f.spil->gameOn = false; // the command is open only between turns
            f.spil->hentSpil();
        } else {
            f.spil->AtavlixExecute();
        }
        QVERIFY(f.board.nytOrd);
        QVERIFY(!f.spil->gTur);
        QVERIFY(!f.board.opgivGet);
        f.random.add({0, 0, 5, 0, 0});
        f.spil->nytOrdKnapClick();
    }
    QVERIFY(!f.spil->gTur);
    QVERIFY(!f.board.opgivGet);
    f.drej();
    QCOMPARE(f.spil->pointSats, 500);
    QCOMPARE(f.board.infoMemo, valg(false));
}

void TestTavlixSpil::startUnderDrejStopperHjulet() {
    SpilFixture f;
    etOrd(f, "HUND", 500);
    QVERIFY(f.board.timer);
    // AtavlixExecute during a spin stops the timer; a tick already queued must then open no turn
    // and show no options.
    f.spil->AtavlixExecute();
    QVERIFY(!f.board.timer);
    f.spil->TimerTimer(); // a tick already queued
    QCOMPARE(f.board.infoMemo, QStringList());
    QVERIFY(!f.spil->gameOn);
    QCOMPARE(f.spil->Tur, 0);
}

void TestTavlixSpil::opgivOrdetUdenNyTur_data() {
    QTest::addColumn<QStringList>("emne");
    QTest::newRow("last word given up") << QStringList{"Dyr", "HUND"};
    QTest::newRow("next word complete at once") << QStringList{"Dyr", "HUND", ""};
}

void TestTavlixSpil::opgivOrdetUdenNyTur() {
    // A spin of the word given up opens no turn when the next word starts none.
    QFETCH(QStringList, emne);
    SpilFixture f;
    f.deltagere({"Anna", "Bo"});
    f.emne(0, emne);
    f.spil->AtavlixExecute();
    f.nytOrdTil(0, 1, {5, 0});
    f.spil->nytOrdKnapClick();
    QVERIFY(f.board.timer);
    f.board.lyde.clear();
    f.random.add({5, 0}); // the new word's wheel
    f.spil->opgivKnapClick();
    // Either no word is left or the next one is already complete, so no spin runs.
    QVERIFY(!f.board.timer);
    f.spil->TimerTimer(); // a tick already queued
    f.drej();
    QVERIFY(!f.spil->gameOn);
    QCOMPARE(f.board.infoMemo, QStringList());
    f.spil->ordDisplayMus(tastN);
    QCOMPARE(f.spil->SpillerPoint[1], 0);
    // At most one finished-word sound, from an empty next word.
    QVERIFY(f.board.lyde.count(5) <= 1);
}

void TestTavlixSpil::ekstraTurFuldenderOrdet() {
    // The player who completes the word in an extra turn is the one saved.
    SpilFixture f;
    f.options.medtagXtur = true;
    f.deltagere({"Anna", "Bo"});
    f.emne(0, {"Dyr", "NN", "KAT"});
    f.spil->AtavlixExecute();
    f.nytOrdTil(0, 2, {5, 0, 0}); // X-Tur, 500
    f.spil->nytOrdKnapClick();
    f.drej();
    QVERIFY(f.spil->xtur);
    // One N shows both places of NN, so the word is finished inside Anna's extra turn and Tur
    // stays 1.
    f.spil->ordDisplayMus(tastN);
    QCOMPARE(f.spil->Tur, 1);
    QVERIFY(f.board.nytOrd);
    f.spil->gemSpil();
    // The fifth saved line matches the Tur of 1 checked above, not the next player's number.
    QCOMPARE(TextFile::read(f.spil->gemHentFilnavn).at(4), "1");
}

void TestTavlixSpil::nytOrdSlukkesUdenEmne() {
    // A topic that fails to load leaves no game to go on with.
    SpilFixture f;
    etOrd(f, "N", 500);
    f.drej();
    f.spil->ordDisplayMus(tastN);
    QVERIFY(f.board.nytOrd);
    // The queued dialog answer picks a file that is not there, so vaelgEmnefil returns false.
    f.board.emneSvar.enqueue({true, 0, "Borte.txt"});
    QVERIFY(!f.spil->vaelgEmnefil());
    QVERIFY(!f.board.nytOrd);
}

void TestTavlixSpil::pointStopperVedLoftet() {
    SpilFixture f;
    etOrd(f, "NN", 2000);
    f.drej();
    // With sats 2000 the two N add 4000 to maksPoint - 3000, which would pass the cap by 1000; the
    // points stop at maksPoint.
    f.spil->SpillerPoint[1] = TavlixSpil::maksPoint - 3000;
    f.spil->ordDisplayMus(tastN);
    QCOMPARE(f.spil->SpillerPoint[1], TavlixSpil::maksPoint);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestTavlixSpil)
#include "tst_tavlixspil.moc"
