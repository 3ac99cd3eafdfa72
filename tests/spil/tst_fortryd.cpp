#include "fortryd.h"
#include "pointrettelse.h"
#include "spilfixture.h"

#include <QTest>

namespace {

// Keyboard fields of some letters.
constexpr int tastK = 7, tastN = 10, tastQ = 12, tastA = 20;

// The wheel of these tests: "Gæt" and 500.
constexpr int eGaet = 0, e500 = 1;
const std::initializer_list<int> hjul = {5, 0, 0};

// Everything the recording board shows now, one line a control, for one comparison.
QStringList vist(const RecordingBoard& b) {
    auto felter = [](const auto& a) { return QStringList(a.begin(), a.end()).join(u'|'); };
    const auto tal = [](int n) { return QString::number(n); };
    return {"felter " + tal(b.antalFelter),
            "display " + felter(b.display),
            "konsonanter " + felter(b.konsonanter),
            "vokaler " + felter(b.vokaler),
            "ordDisplay " + felter(b.ordDisplay),
            "pointliste " + b.pointliste.join(u'|'),
            "startNr " + tal(b.startNrs.value(b.startNrs.size() - 1, -1)),
            "turEdit " + b.turEdit,
            "kategoriEdit " + b.kategoriEdit,
            "infoMemo " + b.infoMemo.join(u'|'),
            "bogstavLabel " + b.bogstavLabel,
            "pointLabel " + b.pointLabel,
            "informationLabel " + b.informationLabel,
            "skema " + felter(b.skema),
            "heleBegrebet " + b.heleBegrebet,
            QString("nytOrd %1 opgivGet %2 timer %3").arg(b.nytOrd).arg(b.opgivGet).arg(b.timer)};
}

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
        QVERIFY(f.board.nytOrd);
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
    QCOMPARE(f.board.ordTavle(), "K...");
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

// A command taken back leaves the engine and both windows exactly as before it,
// and no sound plays.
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
    const SpilTilstand foer = s.tilstand();
    const QStringList tavleFoer = vist(b);

    fortryd.fortrydbar([&] { kommando(s); }, gaet);
    QCOMPARE(fortryd.antalTrin(), trin + 1);
    QVERIFY(vist(b) != tavleFoer);
    if (s.hjulKoerer) {
        QVERIFY(!fortryd.kanFortryde());
        QVERIFY(!fortryd.fortryd());
        f.drej();
    }
    const QStringList tavleEfter = vist(b);
    QVERIFY(fortryd.kanFortryde());
    b.lyde.clear();
    QVERIFY(fortryd.fortryd());

    QCOMPARE(vist(b), tavleFoer);
    QVERIFY(s.tilstand() == foer);
    QCOMPARE(b.lyde, QList<int>());
    QCOMPARE(fortryd.antalTrin(), trin);

    // The game goes on from there as it did the first time (the draws are all 0).
    kommando(s);
    f.drej();
    QCOMPARE(vist(b), tavleEfter);
}

// Back across "Nyt ord" and a completed word; the game then goes on from there.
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
    const SpilTilstand foerGaet = s.tilstand();
    const QStringList tavleFoerGaet = vist(b);
    fortryd.fortrydbar([&] { s.gaetBegrebet(b.heleBegrebet); }, b.heleBegrebet);
    QCOMPARE(b.ordTavle(), "BANAN");
    QCOMPARE(b.skema[5], "1500");
    const SpilTilstand foerNytOrd = s.tilstand();
    const QStringList tavleFoerNytOrd = vist(b);
    kiwiMedK(f, fortryd);
    QCOMPARE(fortryd.antalTrin(), 4);

    QVERIFY(fortryd.fortryd());
    QCOMPARE(b.ordTavle(), "....");
    QVERIFY(fortryd.fortryd());
    QCOMPARE(vist(b), tavleFoerNytOrd);
    QVERIFY(s.tilstand() == foerNytOrd);
    QVERIFY(b.nytOrd && s.spilKanGemmes);
    QVERIFY(fortryd.fortryd());
    QCOMPARE(vist(b), tavleFoerGaet);
    QVERIFY(s.tilstand() == foerGaet);
    QCOMPARE(b.ordTavle(), "..N.N");

    f.spinTil(e500);
    fortryd.fortrydbar([&] { s.ordDisplayMus(tastA); }); // Bo has no points for a vowel
    QCOMPARE(fortryd.antalTrin(), 1);
    fortryd.fortrydbar([&] { s.gaetBegrebet("banan"); });
    QCOMPARE(b.skema[5], "1500");
    QVERIFY(b.nytOrd);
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
    QCOMPARE(f.board.skema[3], "5");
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

// A new game leaves nothing to take back; a cancelled choice keeps the steps.
void TestFortryd::nulstiller() {
    QFETCH(Nulstiller, nulstiller);
    QFETCH(bool, ryddet);
    SpilFixture f;
    TavlixSpil& s = *f.spil;
    Fortryd fortryd(s, f.board);
    stil(f, fortryd, faerdig);
    s.gemSpil();
    kiwiMedK(f, fortryd);
    QCOMPARE(fortryd.antalTrin(), 2);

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
    QCOMPARE(fortryd.antalTrin(), ryddet ? 0 : 2);
    QCOMPARE(fortryd.kanFortryde(), !ryddet);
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
