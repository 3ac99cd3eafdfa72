#include "fortryd.h"
#include "pointrettelse.h"
#include "spilfixture.h"
#include "spilstyring.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Keyboard fields of some letters.
constexpr int tastK = 7, tastN = 10, tastQ = 12, tastA = 20;

// The wheel of these tests: "Gæt" and 500.
constexpr int eGaet = 0, e500 = 1;
const std::initializer_list<int> hjul = {5, 0, 0};

// Anna and Bo play BANAN and then KIWI; Anna's first turn is open at 500.
void aabenTur(SpilFixture& f) {
    f.options.antalLykke = 1;
    f.options.medtagGet = true;
    f.deltagere({"Anna", "Bo"});
    f.emne(0, {"Frugt", "banan", "kiwi"});
    f.spil->AtavlixExecute();
    f.nytOrdTil(e500, 2, hjul);
    f.spil->nytOrdKnapClick();
    f.drej();
}

// Where a command is tried.
enum Situation {
    aaben,   // Anna's turn is open, she has no points
    vokal,   // Anna's turn is open and she may buy a vowel: steps are already there
    gaet,    // Bo must guess the word
    faerdig, // the word is complete
    drejer   // the wheel spins for Bo
};

void stil(SpilFixture& f, Fortryd& fortryd, Situation situation) {
    TavlixSpil& s = *f.spil;
    aabenTur(f);
    switch (situation) {
    case aaben:
        break;
    case vokal:
        f.spinTil(e500);
        fortryd.fortrydbar([&] { s.ordDisplayMus(tastN); });
        f.drej();
        f.spinTil(e500);
        fortryd.fortrydbar([&] { s.ordDisplayMus(tastQ); });
        f.drej();
        QVERIFY(s.vokal);
        break;
    case gaet:
        f.spinTil(eGaet);
        s.ordDisplayMus(tastN);
        f.drej();
        QVERIFY(s.gTur);
        break;
    case faerdig:
        s.gaetBegrebet("banan");
        QVERIFY(f.spil->nytOrdKnap);
        break;
    case drejer:
        f.spinTil(e500);
        s.ordDisplayMus(tastN);
        QVERIFY(s.hjulKoerer);
        break;
    }
}

// After a completed BANAN: "Nyt ord" draws KIWI and K is found, two steps.
void kiwiMedK(SpilFixture& f, Fortryd& fortryd) {
    TavlixSpil& s = *f.spil;
    f.nytOrdTil(e500, 2, hjul);
    fortryd.fortrydbar([&] { s.nytOrdKnapClick(); });
    f.drej();
    f.spinTil(e500);
    fortryd.fortrydbar([&] { s.ordDisplayMus(tastK); });
    f.drej();
    QCOMPARE(ordTavle(*f.spil), "K...");
}

using Kommando = void (*)(TavlixSpil&);

// Commands that begin a game anew, or a cancelled choice.
enum Nulstiller { startTavlix, hentTavlix, emnefil, emnefilAnnulleret, deltagere };

} // namespace

Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(Kommando)
Q_DECLARE_METATYPE(Nulstiller)

class TestFortryd : public QObject {
    Q_OBJECT

private slots:
    void kommando_data();
    void kommando();
    void overOrd();
    void mangeTrin();
    void styring();
    void nulstiller_data();
    void nulstiller();
    void pointRettelse_data();
    void pointRettelse();
};

void TestFortryd::kommando_data() {
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<Kommando>("kommando");
    QTest::addColumn<QString>("gaet");

    QTest::newRow("konsonant fundet")
        << aaben << Kommando([](TavlixSpil& s) { s.ordDisplayMus(tastN); }) << "";
    QTest::newRow("konsonant ikke fundet")
        << aaben << Kommando([](TavlixSpil& s) { s.ordDisplayMus(tastQ); }) << "";
    QTest::newRow("vokal købt") << vokal << Kommando([](TavlixSpil& s) { s.ordDisplayMus(tastA); })
                                << "ba";
    QTest::newRow("rigtigt gæt") << aaben
                                 << Kommando([](TavlixSpil& s) { s.gaetBegrebet("banan"); })
                                 << "banan";
    QTest::newRow("forkert gæt") << aaben
                                 << Kommando([](TavlixSpil& s) { s.gaetBegrebet("bananer"); })
                                 << "bananer";
    QTest::newRow("opgiv at gætte")
        << gaet << Kommando([](TavlixSpil& s) { s.opgivGetKnapClick(); }) << "";
    QTest::newRow("opgiv ordet") << aaben << Kommando([](TavlixSpil& s) { s.opgivKnapClick(); })
                                 << "";
    QTest::newRow("opgiv ordet mens hjulet drejer")
        << drejer << Kommando([](TavlixSpil& s) { s.opgivKnapClick(); }) << "";
    QTest::newRow("nyt ord") << faerdig << Kommando([](TavlixSpil& s) { s.nytOrdKnapClick(); })
                             << "";
    QTest::newRow("ret point") << aaben << Kommando([](TavlixSpil& s) { s.retPoint(2, 750); })
                               << "";
}

// A command taken back leaves the game, what the windows show of it included, exactly
// as before it, by value; the guess box gets its text back and no sound plays.
// "Gentag" then brings back the state the command left, until a new command is given.
void TestFortryd::kommando() {
    QFETCH(Situation, situation);
    QFETCH(Kommando, kommando);
    QFETCH(QString, gaet);
    SpilFixture f;
    TavlixSpil& s = *f.spil;
    RecordingBoard& b = f.board;
    Fortryd fortryd(s, f.board);
    stil(f, fortryd, situation);
    const int trin = fortryd.antalTrin();
    b.heleBegrebet = gaet; // typed by the game master
    const Spiltilstand foer = s.tilstand();
    const Tavlebillede billedeFoer = s.billede();

    fortryd.fortrydbar([&] { kommando(s); });
    QCOMPARE(fortryd.antalTrin(), trin + 1);
    QVERIFY(!(s.billede() == billedeFoer));
    if (s.hjulKoerer) {
        QVERIFY(!fortryd.kanFortryde());
        QVERIFY(!fortryd.fortryd());
        f.drej();
    }
    const Spiltilstand efter = s.tilstand();
    const QString gaetEfter = b.heleBegrebet;
    QVERIFY(fortryd.kanFortryde());
    QVERIFY(!fortryd.kanGentage());
    b.lyde.clear();
    QVERIFY(fortryd.fortryd());

    QVERIFY(s.tilstand() == foer);
    QVERIFY(s.billede() == billedeFoer);
    QCOMPARE(b.heleBegrebet, gaet);
    QCOMPARE(b.lyde, QList<int>());
    QCOMPARE(fortryd.antalTrin(), trin);

    // The game goes on from there as it did the first time (the draws are all 0), and
    // the new command leaves nothing to re-apply.
    fortryd.fortrydbar([&] { kommando(s); });
    f.drej();
    QVERIFY(s.tilstand() == efter);
    QVERIFY(!fortryd.kanGentage());

    QVERIFY(fortryd.fortryd());
    QVERIFY(s.tilstand() == foer);
    // A spin taken back with the command goes on first, as after any command.
    if (s.hjulKoerer) {
        QVERIFY(!fortryd.kanGentage());
        f.drej();
    }
    const Spiltilstand foerGentag = s.tilstand();
    b.heleBegrebet = "skrevet siden";
    b.lyde.clear();
    QVERIFY(fortryd.gentag());
    QVERIFY(s.tilstand() == efter);
    QCOMPARE(b.heleBegrebet, gaetEfter);
    QCOMPARE(fortryd.antalTrin(), trin + 1);
    QVERIFY(!fortryd.kanGentage());
    QVERIFY(!fortryd.gentag());
    QVERIFY(fortryd.fortryd());
    QVERIFY(s.tilstand() == foerGentag);
    QCOMPARE(b.heleBegrebet, "skrevet siden");
    QCOMPARE(b.lyde, QList<int>());
}

// Back across "Nyt ord" and a completed word, and forward again; the game then goes on
// from there.
void TestFortryd::overOrd() {
    SpilFixture f;
    TavlixSpil& s = *f.spil;
    RecordingBoard& b = f.board;
    Fortryd fortryd(s, f.board);
    aabenTur(f);
    f.spinTil(e500);
    fortryd.fortrydbar([&] { s.ordDisplayMus(tastN); });
    f.drej();
    b.heleBegrebet = "banan";
    const Spiltilstand foerGaet = s.tilstand();
    fortryd.fortrydbar([&] { s.gaetBegrebet(b.heleBegrebet); });
    QCOMPARE(ordTavle(s), "BANAN");
    QCOMPARE(s.deltagerSkema.felter[5], "1500");
    const Spiltilstand foerNytOrd = s.tilstand();
    kiwiMedK(f, fortryd);
    const Spiltilstand kiwi = s.tilstand();
    QCOMPARE(fortryd.antalTrin(), 4);

    QVERIFY(fortryd.fortryd());
    QCOMPARE(ordTavle(s), "....");
    QVERIFY(fortryd.fortryd());
    QVERIFY(s.tilstand() == foerNytOrd);
    QVERIFY(s.nytOrdKnap && s.spilKanGemmes);
    QVERIFY(fortryd.fortryd());
    QVERIFY(s.tilstand() == foerGaet);
    QCOMPARE(ordTavle(s), "..N.N");
    QCOMPARE(b.heleBegrebet, "banan");
    for (int i = 0; i < 3; ++i)
        QVERIFY(fortryd.gentag());
    QVERIFY(s.tilstand() == kiwi);
    for (int i = 0; i < 3; ++i)
        QVERIFY(fortryd.fortryd());

    f.spinTil(e500);
    fortryd.fortrydbar([&] { s.ordDisplayMus(tastA); }); // Bo has no points for a vowel
    QCOMPARE(fortryd.antalTrin(), 1);
    QVERIFY(fortryd.kanGentage()); // a command that changed nothing is no new step
    fortryd.fortrydbar([&] { s.gaetBegrebet("banan"); });
    QVERIFY(!fortryd.kanGentage());
    QCOMPARE(s.deltagerSkema.felter[5], "1500");
    QVERIFY(s.nytOrdKnap);
}

// The history keeps the newest maksTrin steps, at least the 50 a game master needs.
void TestFortryd::mangeTrin() {
    SpilFixture f;
    TavlixSpil& s = *f.spil;
    Fortryd fortryd(s, f.board);
    aabenTur(f);
    QVERIFY(Fortryd::maksTrin >= 50);
    for (int i = 1; i <= Fortryd::maksTrin + 5; ++i)
        fortryd.fortrydbar([&] { s.retPoint(1, i); });
    QCOMPARE(fortryd.antalTrin(), Fortryd::maksTrin);
    while (fortryd.fortryd()) {
    }
    QCOMPARE(s.SpillerPoint[1], 5);
    QCOMPARE(f.spil->deltagerSkema.felter[3], "5");
}

// The owner runs each command and each tick of the wheel's clock, and tells what
// follows: the picture, the clock, and whether "Fortryd" and "Gentag" can run.
void TestFortryd::styring() {
    QTemporaryDir dir;
    QueueRandom random; // every draw 0: a wheel of 2000, spins of 11 steps
    Spilstyring st(dir.path(), random);
    RecordingBoard panel;
    st.startSpil(panel);
    st.options().antalLykke = 1;
    TextFile::write(st.folders().deltagerDir + "/Hold.txt", {"Anna", "Bo"});
    TextFile::write(st.folders().emneDir1 + "/Frugt.txt", {"Frugt", "banan"});
    panel.deltagerSvar.enqueue({true, "Hold.txt"});
    panel.emneSvar.enqueue({true, 0, "Frugt.txt"});
    QSignalSpy billeder(&st, &Spilstyring::tilstandAendret);
    QSignalSpy fortrydes(&st, &Spilstyring::kanFortrydeAendret);
    QSignalSpy gentages(&st, &Spilstyring::kanGentageAendret);
    QSignalSpy lyde(&st, &Spilstyring::lyd);
    const auto vist = [&billeder] { return billeder.last().at(0).value<Tavlebillede>(); };

    st.startTavlix();
    // Before each dialog the windows show the game as it stands: the topic chooser
    // opens over a board that already shows the chosen participants.
    QCOMPARE(billeder.size(), 3);
    QCOMPARE(panel.emneDialoger, 1);
    QCOMPARE(billeder.at(1).at(0).value<Tavlebillede>().deltagerSkema.felter[2], "Anna");
    QCOMPARE(vist().tekster.kategoriEdit, "Frugt");
    QVERIFY(vist().kommandoer.nytOrdKnap);
    st.nytOrd();
    QVERIFY(st.hjulUr().isActive());
    QVERIFY(vist().hjul.koerer);
    QVERIFY(fortrydes.isEmpty()); // not while the wheel spins
    for (int i = 0; i < 100 && st.hjulUr().isActive(); ++i)
        st.tik();
    QVERIFY(!st.hjulUr().isActive());
    QCOMPARE(billeder.size(), 4 + 11);
    QCOMPARE(vist(), st.spil().billede());
    QCOMPARE(fortrydes.last().at(0).toBool(), true);

    const Tavlebillede foer = vist();
    st.spilBogstav(tastN);
    for (int i = 0; i < 100 && st.hjulUr().isActive(); ++i)
        st.tik();
    QCOMPARE(ordTavle(st.spil()), "..N.N");
    const Tavlebillede efter = vist();
    st.fortryd();
    QCOMPARE(vist(), foer);
    QCOMPARE(gentages.last().at(0).toBool(), true);
    st.gentag();
    QCOMPARE(vist(), efter);
    QCOMPARE(gentages.last().at(0).toBool(), false);
    QCOMPARE(lyde.size(), 2); // N found twice, nothing played again by the two steps
}

void TestFortryd::nulstiller_data() {
    QTest::addColumn<Nulstiller>("nulstiller");
    QTest::addColumn<bool>("ryddet");
    QTest::newRow("Start tavlix") << startTavlix << true;
    QTest::newRow("Hent tavlix") << hentTavlix << true;
    QTest::newRow("emne valgt") << emnefil << true;
    QTest::newRow("emnevalg annulleret") << emnefilAnnulleret << false;
    QTest::newRow("deltagere valgt") << deltagere << true;
}

// A new game leaves nothing to take back or re-apply; a cancelled choice keeps the steps.
void TestFortryd::nulstiller() {
    QFETCH(Nulstiller, nulstiller);
    QFETCH(bool, ryddet);
    SpilFixture f;
    TavlixSpil& s = *f.spil;
    Fortryd fortryd(s, f.board);
    stil(f, fortryd, faerdig);
    s.gemSpil();
    kiwiMedK(f, fortryd);
    QVERIFY(fortryd.fortryd());

    fortryd.nulstiller([&] {
        switch (nulstiller) {
        case startTavlix:
            s.AtavlixExecute();
            break;
        case hentTavlix:
            s.hentSpil();
            break;
        case emnefil:
            f.emne(0, {"Dyr", "ko"}, "Dyr");
            s.vaelgEmnefil();
            break;
        case emnefilAnnulleret:
            s.vaelgEmnefil();
            break;
        case deltagere:
            f.deltagere({"Carl", "Dorte"}, "Andre");
            s.AdeltagereExecute();
            break;
        }
    });
    QCOMPARE(fortryd.antalTrin(), ryddet ? 0 : 1);
    QCOMPARE(fortryd.kanFortryde(), !ryddet);
    QCOMPARE(fortryd.kanGentage(), !ryddet);
}

void TestFortryd::pointRettelse_data() {
    using PointRettelse::Art;
    QTest::addColumn<int>("nu");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("point"); // -1: refused
    QTest::addColumn<QString>("fejl");
    const int saet = int(Art::saet), til = int(Art::laegTil), fra = int(Art::traekFra);
    const QString cifre = "Skriv antallet af point med cifrene 0-9.";
    const QString graense = "Point skal være mellem 0 og 1000000000.";
    QTest::newRow("sæt") << 1200 << saet << "350" << 350 << "";
    QTest::newRow("sæt 0") << 1200 << saet << "0" << 0 << "";
    QTest::newRow("læg til") << 1200 << til << "500" << 1700 << "";
    QTest::newRow("træk fra") << 1200 << fra << "200" << 1000 << "";
    QTest::newRow("træk alt fra") << 1200 << fra << "1200" << 0 << "";
    QTest::newRow("mellemrum og nuller") << 0 << saet << " 0050 " << 50 << "";
    QTest::newRow("højeste") << 0 << saet << "1000000000" << 1000000000 << "";
    QTest::newRow("tomt") << 1200 << saet << " " << -1 << "Skriv et antal point.";
    QTest::newRow("bogstav") << 1200 << saet << "12a" << -1 << cifre;
    QTest::newRow("fortegn") << 1200 << til << "-5" << -1 << cifre;
    QTest::newRow("punktum") << 1200 << saet << "1.000" << -1 << cifre;
    QTest::newRow("arabisk-indisk ciffer") << 1200 << saet << "١٢" << -1 << cifre;
    QTest::newRow("for stort") << 0 << saet << "1000000001" << -1 << graense;
    QTest::newRow("ti cifre") << 0 << saet << "9999999999" << -1 << graense;
    QTest::newRow("løber over") << 0 << saet << "99999999999999999999" << -1 << graense;
    QTest::newRow("summen for stor") << 999999000 << til << "1001" << -1 << graense;
    QTest::newRow("under 0") << 300 << fra << "400" << -1
                             << "Spilleren kan ikke få færre end 0 point.";
}

void TestFortryd::pointRettelse() {
    QFETCH(int, nu);
    QFETCH(int, art);
    QFETCH(QString, tekst);
    QFETCH(int, point);
    QFETCH(QString, fejl);
    const PointRettelse::Resultat r =
        PointRettelse::beregn(nu, static_cast<PointRettelse::Art>(art), tekst);
    QCOMPARE(r.ok, point >= 0);
    QCOMPARE(r.point, point >= 0 ? point : nu);
    QCOMPARE(r.fejl, fejl);
}

QTEST_GUILESS_MAIN(TestFortryd)
#include "tst_fortryd.moc"
