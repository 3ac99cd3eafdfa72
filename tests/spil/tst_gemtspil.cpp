/*
 * Checks saving and loading a game in progress. efterOrd4 builds a three-player game after word 4,
 * gemSpil writes it to gemHentFilnavn, and hentSpil reads it back into the same fixture or a fresh
 * one. eksempelLinjer lists the file's eleven lines in order: participant file, topic file, topic
 * type, words found, turn, rate, category, player count and each player's points. A damaged or
 * unreadable file must leave the running game exactly as it was and show one message. Loading
 * during a spin must stop the wheel.
 */
#include "spilfixture.h"

#include <QFile>
#include <QTest>

namespace {

// Returns raw bytes so that line endings and encoding are compared exactly as written. A file that
// cannot be opened gives an empty array, which fails the comparison instead of aborting the test.
QByteArray laes(const QString& sti) {
    QFile f(sti);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

class TestGemtSpil : public QObject {
    Q_OBJECT

    // Three players with 1200, 0 and 350 points after word 4 of a type-1 topic,
    // completed by player 2 at the rate 650.
    static void efterOrd4(SpilFixture& f) {
        // Six category/word pairs give a 12-line topic file, which filVaek later expects as
        // SLemne.size() 12.
        f.deltagere({"Anna", "Bo", "Carl"});
        QStringList linjer;
        for (int k = 1; k <= 6; ++k)
            linjer << QString("Kategori %1").arg(k) << QString("ord%1").arg(k);
        f.emne(1, linjer);
        // The fields below are set only after the game has started, so the values saved are the
        // ones set here.
        f.spil->AtavlixExecute();
        TavlixSpil& s = *f.spil;
        s.antalOrdFundet = 4;
        s.Tur = 2;
        s.pointSats = 650;
        s.SpillerPoint[1] = 1200;
        s.SpillerPoint[3] = 350;
        s.spilKanGemmes = true;
    }
    static QStringList eksempelLinjer(const SpilFixture& f) {
        return {f.deltagerSti("Hold"),
                f.emneSti(1, "Emne"),
                "1",
                "4",
                "2",
                "650",
                "Kategori 1",
                "3",
                "1200",
                "0",
                "350"};
    }

private slots:
    void eksempel();
    void genoptag();
    void fjerdeDeltagerEfterGem();
    void gemToGange();
    void ugyldig_data();
    void ugyldig();
    void mangler();
    void filVaek_data();
    void filVaek();
    void hentUnderDrejStopperHjulet();
};

void TestGemtSpil::eksempel() {
    SpilFixture f;
    efterOrd4(f);
    f.spil->gemSpil();
    // Every line, including the last, must end in CRLF, and the text is compared as Latin-1 bytes.
    QCOMPARE(laes(f.spil->gemHentFilnavn), eksempelLinjer(f).join("\r\n").toLatin1() + "\r\n");
}

void TestGemtSpil::genoptag() {
    SpilFixture f;
    efterOrd4(f);
    f.spil->gemSpil();
    SpilFixture g;
    // The fresh fixture loads lines written independently of gemSpil, so this checks reading on
    // its own.
    TextFile::write(g.spil->gemHentFilnavn, eksempelLinjer(f));
    g.spil->hentSpil();
    RecordingBoard& b = g.board;
    QCOMPARE(b.beskeder, QStringList());
    QCOMPARE(g.spil->tekster.kategoriEdit, "Kategori 1");
    QCOMPARE(g.spil->tekster.turEdit, "Bo");
    QCOMPARE(b.infoBar, "Tryk nyt ord for at begynde tavlixen");
    QVERIFY(g.spil->nytOrdKnap);
    // Entries 2 to 7 of the score table hold name/points pairs in player order.
    QCOMPARE(QStringList(g.spil->deltagerSkema.felter.begin() + 2,
                         g.spil->deltagerSkema.felter.begin() + 8),
             QStringList({"Anna", "1200", "Bo", "0", "Carl", "350"}));
    QCOMPARE(g.spil->pointSats, 650);

    g.random.add({0, 1, 0}); // spin and a one-value wheel
    // With Bo, player 2, to move after word 4, the next word is word 5 and the turn passes to
    // Carl.
    g.spil->nytOrdKnapClick();
    QCOMPARE(g.spil->Ordet, "ORD5");
    QCOMPARE(g.spil->tekster.kategoriEdit, "Kategori 5");
    QCOMPARE(g.spil->tekster.turEdit, "Carl");
}

void TestGemtSpil::fjerdeDeltagerEfterGem() {
    SpilFixture f;
    efterOrd4(f);
    f.spil->gemSpil();
    // The participant file gains a fourth name after saving, and loading reads the file as it is
    // now.
    TextFile::write(f.deltagerSti("Hold"), {"Anna", "Bo", "Carl", "Dorte"});
    // Filling every slot with 7 shows that loading sets to 0 the points of a player the saved file
    // has no line for.
    f.spil->SpillerPoint.fill(7);
    f.spil->hentSpil();
    QCOMPARE(f.spil->spillerAntal, 4);
    QCOMPARE(f.spil->SpillerPoint[4], 0);
    QCOMPARE(f.spil->deltagerSkema.felter[8], "Dorte");
    QCOMPARE(f.spil->deltagerSkema.felter[9], "0");
    // Turn 3 is Carl's, so the next word passes the turn to the fourth player.
    f.spil->Tur = 3;
    f.random.add({0, 0, 1, 0});
    f.spil->nytOrdKnapClick();
    QCOMPARE(f.spil->tekster.turEdit, "Dorte");
}

void TestGemtSpil::gemToGange() {
    SpilFixture f;
    efterOrd4(f);
    f.spil->gemSpil();
    f.spil->pointSats = 900;
    f.spil->gemSpil();
    QCOMPARE(TextFile::read(f.spil->gemHentFilnavn).at(5), "900");
}

void TestGemtSpil::ugyldig_data() {
    // Each row keeps the first linjer lines and replaces line linje, counted from 1, with tekst;
    // linje 0 replaces none.
    QTest::addColumn<int>("linjer");
    QTest::addColumn<int>("linje");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("besked");

    const QString ufuldstaendig = "Den gemte tavlix er ufuldstændig.";
    QTest::newRow("seven lines") << 7 << 0 << "" << ufuldstaendig;
    QTest::newRow("a player's points missing") << 10 << 0 << "" << ufuldstaendig;
    QTest::newRow("rate not a number") << 11 << 6 << "6x0"
                                       << "Linje 6 i den gemte tavlix er ikke et tal.";
    QTest::newRow("topic type empty") << 11 << 3 << ""
                                      << "Linje 3 i den gemte tavlix er ikke et tal.";
    QTest::newRow("points not a number") << 11 << 10 << "nul"
                                         << "Linje 10 i den gemte tavlix er ikke et tal.";
    QTest::newRow("negative number of players") << 11 << 8 << "-1"
                                                << "Linje 8 i den gemte tavlix er ikke et tal.";
    QTest::newRow("eleven players") << 11 << 8 << "11"
                                    << "Den gemte tavlix har flere end ti deltagere.";
    const QString uopnaaelig = "Linje %1 i den gemte tavlix har et tal, som ingen tavlix kan nå.";
    QTest::newRow("negative word count") << 11 << 4 << "-1" << uopnaaelig.arg(4);
    QTest::newRow("rate 0") << 11 << 6 << "0" << uopnaaelig.arg(6);
    QTest::newRow("negative rate") << 11 << 6 << "-400" << uopnaaelig.arg(6);
    QTest::newRow("negative points") << 11 << 9 << "-5" << uopnaaelig.arg(9);
    // The largest int is rejected as a point value, just as negatives are.
    QTest::newRow("points at the int limit") << 11 << 11 << "2147483647" << uopnaaelig.arg(11);
    QTest::newRow("turn of player 4 of 3")
        << 11 << 5 << "4"
        << "Turen i den gemte tavlix tilhører ingen af deltagerne.";
}

void TestGemtSpil::ugyldig() {
    QFETCH(int, linjer);
    QFETCH(int, linje);
    QFETCH(QString, tekst);
    QFETCH(QString, besked);

    // A game in progress: word 1 of another topic, the wheel spinning for Bo.
    SpilFixture f;
    // The running game differs from the saved one in every field checked below, so any field
    // written by a failed load would show.
    f.deltagere({"Anna", "Bo"}, "Andre");
    f.emne(0, {"Dyr", "HUND", "KAT"}, "Dyr");
    f.spil->AtavlixExecute();
    f.nytOrdTil(0, 1, {5, 0});
    f.spil->nytOrdKnapClick();
    f.drej();
    f.spinTil(0);
    f.spil->ordDisplayMus(10); // N
    QVERIFY(f.spil->hjulKoerer);

    // linje - 1 turns the 1-based line number into a list index.
    QStringList fil = eksempelLinjer(f).mid(0, linjer);
    if (linje > 0)
        fil[linje - 1] = tekst;
    TextFile::write(f.spil->gemHentFilnavn, fil);
    // These copies are taken before loading, so the checks below compare against the exact earlier
    // state.
    const RecordingBoard foer = f.board;
    const Spiltilstand foerSpil = f.spil->tilstand();
    const auto point = f.spil->SpillerPoint;
    f.spil->hentSpil();

    // Exactly one message is shown, with nothing before or after it.
    QCOMPARE(f.board.beskeder, QStringList{besked});
    QCOMPARE(f.spil->SpillerPoint, point);
    QCOMPARE(f.spil->Tur, 2);
    QCOMPARE(f.spil->pointSats, 500);
    QCOMPARE(f.spil->antalOrdFundet, 1);
    QCOMPARE(f.spil->deltagerfil, f.deltagerSti("Andre"));
    QCOMPARE(f.spil->emnefil, f.emneSti(0, "Dyr"));
    QCOMPARE(f.spil->deltagerSkema, foerSpil.deltagerSkema);
    QCOMPARE(ordTavle(*f.spil), ordTavle(foerSpil));
    QCOMPARE(f.spil->tekster.turEdit, "Bo");
    QVERIFY(f.spil->hjulKoerer); // the spin goes on
}

void TestGemtSpil::mangler() {
    SpilFixture f;
    efterOrd4(f);
    // Nothing was saved in this fixture, so the file is missing and the points set by efterOrd4
    // stay.
    f.spil->hentSpil();
    QCOMPARE(f.board.beskeder, QStringList{"Filen blev ikke fundet."});
    QCOMPARE(f.spil->SpillerPoint[1], 1200);
}

void TestGemtSpil::filVaek_data() {
    QTest::addColumn<bool>("deltagerfil");
    // The file's lines now; a null list: the file is gone.
    QTest::addColumn<QStringList>("linjer");
    QTest::addColumn<QString>("besked");
    const QString ingen = "Der blev ikke indført deltagere.";
    QTest::newRow("participant file gone") << true << QStringList() << ingen;
    QTest::newRow("participant file empty") << true << QStringList{""} << ingen;
    QTest::newRow("participant file of blank lines")
        << true << QStringList{"", "  ", "\t"} << ingen;
    QTest::newRow("topic file gone") << false << QStringList() << "Der blev ikke indført emner.";
}

void TestGemtSpil::filVaek() {
    // Both files are read before the game in progress changes: it goes on as it was.
    QFETCH(bool, deltagerfil);
    QFETCH(QStringList, linjer);
    QFETCH(QString, besked);
    SpilFixture f;
    efterOrd4(f);
    f.spil->gemSpil();
    // After saving, the game switches to other participants, so the saved file names are no longer
    // the ones in use.
    f.deltagere({"Dorte", "Erik"}, "Andre");
    f.spil->AdeltagereExecute();
    // A score set after the switch must survive the failed load.
    f.spil->SpillerPoint[1] = 1300;
    QVERIFY(f.spil->nytOrdKnap);
    // Each row spoils only one of the two saved files; the other stays readable.
    const QString fil = deltagerfil ? f.deltagerSti("Hold") : f.emneSti(1, "Emne");
    if (linjer.isEmpty())
        QFile::remove(fil);
    else
        TextFile::write(fil, linjer);
    const RecordingBoard foer = f.board;
    const Pointtavle skema = f.spil->deltagerSkema;
    f.spil->hentSpil();
    QCOMPARE(f.board.beskeder, QStringList{besked});
    // No dialog is opened to replace the missing file.
    QCOMPARE(f.board.emneDialoger, foer.emneDialoger);
    QCOMPARE(f.board.deltagerDialoger, foer.deltagerDialoger);
    QCOMPARE(f.spil->SLdeltagere, QStringList({"Dorte", "Erik"}));
    QCOMPARE(f.spil->spillerAntal, 2);
    QCOMPARE(f.spil->SpillerPoint[1], 1300);
    QCOMPARE(f.spil->antalOrdFundet, 4);
    QCOMPARE(f.spil->SLemne.size(), 12);
    QCOMPARE(f.spil->deltagerSkema, skema);
    QVERIFY(f.spil->nytOrdKnap);
}

void TestGemtSpil::hentUnderDrejStopperHjulet() {
    SpilFixture f;
    efterOrd4(f);
    f.spil->gemSpil();
    f.random.add({0, 0, 5, 0});
    f.spil->nytOrdKnapClick();
    QVERIFY(f.spil->hjulKoerer);
    // Loading while the wheel turns stops it.
    f.spil->hentSpil();
    QVERIFY(!f.spil->hjulKoerer);
    // A later timer tick must neither resume play nor pass the turn.
    f.spil->TimerTimer();
    QVERIFY(!f.spil->gameOn);
    QCOMPARE(f.spil->tekster.turEdit, "Bo");
}

QTEST_GUILESS_MAIN(TestGemtSpil)
#include "tst_gemtspil.moc"
