/*
 * Tests how topic files and participant files reach the engine. Each test builds a SpilFixture,
 * writes files into its temporary folders and queues dialog answers. It then runs one engine
 * command and compares the engine's fields with the board's notices. The cases cover failing and
 * cancelled choices, the ten-player limit, names cut to 255 characters, loading the remembered
 * participant file at start, and switching that option.
 */
#include "spilfixture.h"

#include <QFile>
#include <QTest>

class TestEmnerDeltagere : public QObject {
    Q_OBJECT

private slots:
    void emnefil_data();
    void emnefil();
    void emneAnnulleret();
    void indlaesEmnefilBeholderKategori();
    void elleveDeltagere();
    void deltagereMidtISpil();
    void deltagerfilMangler();
    void langtNavn();
    void opstart_data();
    void opstart();
    void gemOgHentDeltagere();
};

void TestEmnerDeltagere::emnefil_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("linjer");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<int>("antalOrd");
    QTest::addColumn<QString>("besked");

    QTest::newRow("type 0") << 0 << QStringList{"Dyr", "HUND", "KAT"} << "Dyr" << 2 << "";
    // Type 1 pairs a category line with a word line; the expected 2 words are HUND and ODENSE, so
    // the unpaired last line "Frugt" adds nothing.
    QTest::newRow("type 1, last category ignored")
        << 1 << QStringList{"Dyr", "HUND", "By", "ODENSE", "Frugt"} << "Dyr" << 2 << "";
    // emnefil writes no file for the name "Findes", so the answer names a file that does not
    // exist.
    QTest::newRow("missing file") << 0 << QStringList() << "Findes" << 0
                                  << "Der blev ikke indført emner.";
    // The file Dyr is written, so the path the name leads to exists and only the name's way out of
    // its folder can cause the refusal.
    QTest::newRow("name leaving its folder") << 0 << QStringList{"Dyr", "HUND"} << "../Emner1/Dyr"
                                             << 0 << "Der blev ikke indført emner.";
    QTest::newRow("empty file") << 0 << QStringList{} << "Tom" << 0 << "Emnefilen Tom er tom.";
    QTest::newRow("type 0, category only")
        << 0 << QStringList{"Dyr"} << "Dyr" << 0 << "Emnefilen Dyr har ingen ord.";
    // The notice counts lines from 1, and the too-long word is the fourth line.
    QTest::newRow("word of 31 characters")
        << 1 << QStringList{"Dyr", "HUND", "By", QString(31, 'X')} << "Lang" << 0
        << "Linje 4 i emnefilen Lang har mere end 30 tegn.";
}

void TestEmnerDeltagere::emnefil() {
    QFETCH(int, type);
    QFETCH(QStringList, linjer);
    QFETCH(QString, navn);
    QFETCH(int, antalOrd);
    QFETCH(QString, besked);

    SpilFixture f;
    // A topic is loaded first. In the failure rows SLemne must then end empty rather than keep the
    // old topic or part of the new one, while emneType still takes the chosen type in every row.
    f.emne(0, {"Gammel", "ORD"}, "Gammel");
    QVERIFY(f.spil->vaelgEmnefil());
    if (navn != "Findes") {
        // The name with ".." points back into Emner1, so the file is written there under Dyr.
        const QString fil = navn.startsWith("..") ? "Dyr" : navn;
        TextFile::write(f.emneSti(type, fil), linjer);
    }
    f.board.emneSvar.enqueue({true, type, navn + ".txt"});
    QCOMPARE(f.spil->vaelgEmnefil(), besked.isEmpty());
    QCOMPARE(f.board.beskeder, besked.isEmpty() ? QStringList() : QStringList{besked});
    QCOMPARE(f.spil->antalOrd, antalOrd);
    QCOMPARE(f.spil->emneType, type);
    if (besked.isEmpty()) {
        QCOMPARE(f.spil->SLemne, linjer);
        QCOMPARE(f.spil->kategori, linjer.first());
    } else {
        QVERIFY(f.spil->SLemne.isEmpty()); // no topic is half loaded
    }
}

void TestEmnerDeltagere::emneAnnulleret() {
    SpilFixture f;
    f.emne(1, {"Dyr", "HUND"});
    QVERIFY(f.spil->vaelgEmnefil());
    // A cancelled answer carries another type and name; neither may reach the engine, and no
    // notice is shown.
    f.board.emneSvar.enqueue({false, 0, "Andet"});
    QVERIFY(!f.spil->vaelgEmnefil());
    QCOMPARE(f.spil->emneType, 1);
    QCOMPARE(f.spil->SLemne, QStringList({"Dyr", "HUND"}));
    QVERIFY(f.board.beskeder.isEmpty());
}

void TestEmnerDeltagere::indlaesEmnefilBeholderKategori() {
    SpilFixture f;
    TextFile::write(f.emneSti(0, "Dyr"), {"Dyr", "HUND", "KAT"});
    // Sets the path directly, without a dialog. indlaesEmnefil keeps the stored kategori, whereas
    // a dialog choice takes it from the file's first line.
    f.spil->emnefil = f.emneSti(0, "Dyr");
    f.spil->kategori = "Gemt";
    QVERIFY(f.spil->indlaesEmnefil());
    QCOMPARE(f.spil->antalOrd, 2);
    QCOMPARE(f.spil->kategori, "Gemt");
}

void TestEmnerDeltagere::elleveDeltagere() {
    SpilFixture f;
    QStringList navne;
    for (int k = 1; k <= 11; ++k)
        navne << QString("Spiller %1").arg(k);
    f.deltagere(navne);
    f.spil->AdeltagereExecute();
    QCOMPARE(f.spil->spillerAntal, 10);
    QCOMPARE(f.spil->SLdeltagere, navne.mid(0, 10));
    // Player k's name sits in form field 2k, so the tenth player is in field 20.
    QCOMPARE(f.spil->deltagerSkema.felter[20], "Spiller 10");
    QCOMPARE(f.board.beskeder, QStringList{"Kun de første ti deltagere kan være med."});
    // The ten play in turn.
    f.emne(0, {"Dyr", "HUND"});
    f.spil->AtavlixExecute();
    // The turn is set to the last of the ten players, so the next word's turn must go back to
    // player 1.
    f.spil->Tur = 10;
    f.random.add({0, 0, 1, 0});
    f.spil->nytOrdKnapClick();
    QCOMPARE(f.spil->tekster.turEdit, "Spiller 1");
    // Only the warning about the eleventh player is there; starting the word adds no notice.
    QCOMPARE(f.board.beskeder.size(), 1);
}

void TestEmnerDeltagere::deltagereMidtISpil() {
    // Points stay with the position; the new number of players takes the turns.
    SpilFixture f;
    f.deltagere({"Anna", "Bo", "Carl"});
    f.spil->AdeltagereExecute();
    // Points belong to positions: after the reload, Dorte at position 1 shows 100 and Erik shows
    // 200, and Carl's former third position is not shown because only two players remain.
    f.spil->SpillerPoint[1] = 100;
    f.spil->SpillerPoint[2] = 200;
    f.deltagere({"Dorte", "Erik"}, "Nye");
    f.spil->AdeltagereExecute();
    QCOMPARE(f.spil->spillerAntal, 2);
    QCOMPARE(
        QStringList(f.spil->deltagerSkema.felter.begin(), f.spil->deltagerSkema.felter.begin() + 8),
        QStringList({"", "Point", "Dorte", "100", "Erik", "200", "", ""}));
}

void TestEmnerDeltagere::deltagerfilMangler() {
    SpilFixture f;
    f.deltagere({"Anna", "Bo"});
    f.spil->AdeltagereExecute();
    f.board.deltagerSvar.enqueue({true, "Borte.txt"});
    f.spil->AdeltagereExecute();
    QCOMPARE(f.board.beskeder, QStringList{"Der blev ikke indført deltagere."});
    // The failed load empties the name list and the form's names, but spillerAntal keeps the old
    // 2.
    QVERIFY(f.spil->SLdeltagere.isEmpty());
    QCOMPARE(f.spil->spillerAntal, 2);
    QCOMPARE(f.spil->deltagerSkema.felter[1], "Point");
    QVERIFY(f.spil->deltagerSkema.felter[2].isEmpty());
}

void TestEmnerDeltagere::langtNavn() {
    SpilFixture f;
    const QString navn(300, 'a');
    f.deltagere({navn});
    f.emne(0, {"Dyr", "HUND"});
    f.spil->AtavlixExecute();
    f.random.add({0, 1, 0});
    f.spil->nytOrdKnapClick();
    QCOMPARE(f.spil->tekster.turEdit, navn);
    // The turn box shows all 300 characters, while the form and the stored names keep only 255.
    QCOMPARE(f.spil->deltagerSkema.felter[2].size(), 255);
    QCOMPARE(f.spil->SpillerNavne[1].size(), 255);
}

void TestEmnerDeltagere::opstart_data() {
    QTest::addColumn<QChar>("hent");
    QTest::addColumn<bool>("filFindes");
    QTest::addColumn<bool>("indlaest");
    QTest::newRow("remembered file loaded") << QChar('1') << true << true;
    QTest::newRow("setting off") << QChar('0') << true << false;
    QTest::newRow("file gone") << QChar('1') << false << false;
}

void TestEmnerDeltagere::opstart() {
    QFETCH(QChar, hent);
    QFETCH(bool, filFindes);
    QFETCH(bool, indlaest);
    SpilFixture f;
    if (filFindes)
        TextFile::write(f.deltagerSti("Hold"), {"Anna", "Bo"});
    f.options.optHentDeltagere = hent;
    f.options.optDeltagerfil = f.deltagerSti("Hold");
    f.emne(0, {"Dyr", "HUND"});
    // Only the participants load here; the topic dialog waits for emneVedStart.
    f.spil->FormShow();
    QCOMPARE(f.spil->display.antalFelter, 30);
    QCOMPARE(f.spil->spillerAntal, indlaest ? 2 : 0);
    QCOMPARE(f.board.emneDialoger, 0); // the topic only once the windows are on screen
    // The topic dialog opens only when participants were loaded, and only then is "Nyt ord"
    // enabled with its hint in the info bar.
    f.spil->emneVedStart();
    QCOMPARE(f.board.emneDialoger, indlaest ? 1 : 0);
    QCOMPARE(f.spil->nytOrdKnap, indlaest);
    QCOMPARE(f.board.infoBar, indlaest ? "Tryk nyt ord for at begynde tavlixen" : "");
    QVERIFY(f.board.beskeder.isEmpty());
    f.spil->FormShow(); // only the first showing loads
    f.spil->emneVedStart();
    QCOMPARE(f.board.emneDialoger, indlaest ? 1 : 0);
}

void TestEmnerDeltagere::gemOgHentDeltagere() {
    SpilFixture f;
    QCOMPARE(f.spil->aGemHentDeltagereCaption(), "Deltagere gemmes og hentes");
    // Each execution flips optHentDeltagere and the caption; the first one sets it to '0'.
    f.spil->aGemHentDeltagereExecute();
    QCOMPARE(f.options.optHentDeltagere, QChar('0'));
    QCOMPARE(f.spil->aGemHentDeltagereCaption(), "Deltagere gemmes og hentes ikke");
    f.spil->aGemHentDeltagereExecute();
    QCOMPARE(f.spil->aGemHentDeltagereCaption(), "Deltagere gemmes og hentes");
}

QTEST_GUILESS_MAIN(TestEmnerDeltagere)
#include "tst_emnerdeltagere.moc"
