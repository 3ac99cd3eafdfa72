/*
 * Checks the pure rules for topic and participant data. These cover how many words a topic's lines
 * yield and which is the last, the error text for a set of lines, which .txt files a folder lists,
 * and the ten-participant limit. The laes rows also write bytes to a temporary file and read them
 * back into lines or a message, checking what is kept, cut or refused. Every slot calls static
 * functions on fixed data; nothing is shown.
 */
#include "deltagerfil.h"
#include "emnefil.h"
#include "filnavne.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFileData : public QObject {
    Q_OBJECT

private slots:
    void emne_data();
    void emne();
    void hentFilnavne();
    void deltagere();
    void laes_data();
    void laes();
};

void TestFileData::emne_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("linjer");
    QTest::addColumn<int>("antal");
    QTest::addColumn<QString>("sidsteOrd");
    QTest::addColumn<QString>("fejl");

    // Type 0: the first line is the category and every later line a word, so three lines give 2
    // words, the last being KAT.
    QTest::newRow("type 0") << 0 << QStringList{"Dyr", "HUND", "KAT"} << 2 << "KAT"
                            << "";
    // Type 1 lines pair a category with a word: Dyr/HUND and By/ODENSE give 2 words, and the
    // trailing "Frugt" has no word, so it adds none.
    QTest::newRow("type 1 with a lone category")
        << 1 << QStringList{"Dyr", "HUND", "By", "ODENSE", "Frugt"} << 2 << "ODENSE"
        << "";
    // Type 2 counts like type 1: two lines give one word.
    QTest::newRow("type 2 reads as type 1") << 2 << QStringList{"Dyr", "HUND"} << 1 << "HUND"
                                            << "";
    QTest::newRow("lower case kept") << 0 << QStringList{"Bær", "blåbær"} << 1 << "blåbær"
                                     << "";
    QTest::newRow("30 characters fit")
        << 0 << QStringList{"K", QString(30, 'A')} << 1 << QString(30, 'A') << "";
    QTest::newRow("31 characters")
        << 0 << QStringList{"K", "A", QString(31, 'A')} << 2 << QString(31, 'A')
        << "Linje 3 i emnefilen T har mere end 30 tegn.";
    // The 30-character limit applies to words only, so a 40-character type 1 category passes.
    QTest::newRow("a long category is no word")
        << 1 << QStringList{QString(40, 'K'), "HUND"} << 1 << "HUND"
        << "";
    QTest::newRow("empty") << 0 << QStringList{} << 0 << ""
                           << "Emnefilen T er tom.";
    QTest::newRow("category only") << 0 << QStringList{"Dyr"} << 0 << ""
                                   << "Emnefilen T har ingen ord.";
    QTest::newRow("type 1, one line") << 1 << QStringList{"Dyr"} << 0 << ""
                                      << "Emnefilen T har ingen ord.";
}

void TestFileData::emne() {
    QFETCH(int, type);
    QFETCH(QStringList, linjer);
    QFETCH(int, antal);
    QFETCH(QString, sidsteOrd);
    QFETCH(QString, fejl);
    QCOMPARE(Emnefil::antalOrd(linjer, type), antal);
    // ord is only asked when there are words; passing antal returns the last one, so word numbers
    // run from 1.
    if (antal > 0)
        QCOMPARE(Emnefil::ord(linjer, type, antal), sidsteOrd);
    QCOMPARE(Emnefil::fejl(linjer, type, "T"), fejl);
}

void TestFileData::hentFilnavne() {
    QTemporaryDir dir;
    // Listed by their own names; names no file operation takes are left out.
    QStringList skrevet{"b.txt", "a.txt", "notes.doc", "C.TXT", "Dyr .txt", ".skjult.txt"};
#ifndef Q_OS_WIN
    // Names Windows itself refuses.
    skrevet << "CON.txt"
            << "a?b.txt";
#endif
    for (const QString& navn : skrevet) {
        QFile f(dir.filePath(navn));
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(navn));
    }
#ifndef Q_OS_WIN
    // A folder, not a file, so it must not be listed even though its name ends in ".txt".
    QVERIFY(QDir(dir.path()).mkdir("c.txt")); // beside C.TXT where names keep their case
#endif
    // The list already holds one entry; found files are appended after it, which the first
    // expected item shows.
    QList<Filnavn> filer{{"findes", "findes.txt"}};
    ::hentFilnavne(dir.path(), filer);
    QStringList navne;
    for (const Filnavn& f : filer)
        navne << f.navn + "|" + f.fil;
    // Each entry is the name without extension and the file as written, so "C" keeps "C.TXT" and
    // "Dyr " keeps its space; a, b, C come in that order although 'C' sorts before 'a' by
    // character code.
    QCOMPARE(navne,
             QStringList({"findes|findes.txt", "a|a.txt", "b|b.txt", "C|C.TXT", "Dyr |Dyr .txt"}));
    ::hentFilnavne(dir.filePath("mangler"), filer);
    // Listing a missing folder leaves the five entries as they were.
    QCOMPARE(filer.size(), 5);
}

void TestFileData::deltagere() {
    QStringList linjer;
    for (int k = 1; k <= 12; ++k)
        linjer << QString::number(k);
    // Only the first ten of twelve participants are kept; the warning appears above ten, and
    // exactly ten gives "".
    QCOMPARE(Deltagerfil::deltagere(linjer), linjer.mid(0, 10));
    QCOMPARE(Deltagerfil::forMangeBesked(linjer), "Kun de første ti deltagere kan være med.");
    QCOMPARE(Deltagerfil::forMangeBesked(linjer.mid(0, 10)), "");
    // A 256-character name is cut to 255.
    QCOMPARE(Deltagerfil::kortNavn(QString(256, 'x')).size(), 255);
}

void TestFileData::laes_data() {
    // What a topic (type 0 or 1) or participant file (-1) named T gives for play.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("linjer");
    QTest::addColumn<QString>("besked");

    // Blank and whitespace-only lines go; trailing spaces and tabs are cut, while leading ones
    // stay, as " Carl" shows.
    QTest::newRow("names: blank lines left out, trailing spaces cut")
        << -1 << QByteArray("Anna \r\n\r\n \t\r\nBo\t\r\n Carl\r\n\r\n")
        << QStringList{"Anna", "Bo", " Carl"} << "";
    // A topic keeps an empty line as an empty word; the final "\r\n" ends that line and adds no
    // further one.
    QTest::newRow("topic: trailing spaces cut, an empty word kept")
        << 1 << QByteArray("Dyr \r\nHUND \r\nBy\r\n\r\n") << QStringList{"Dyr", "HUND", "By", ""}
        << "";
    QTest::newRow("utf-8 without a mark")
        << -1 << QByteArray("S\xC3\xB8ren\r\n") << QStringList{u"Søren"_qs} << "";
    QTest::newRow("word with a control character")
        << 0 << QByteArray("Dyr\r\nHUND\r\nK\0T\r\n", 16) << QStringList{}
        << "Linje 3 i emnefilen T indeholder et styretegn.";
    QTest::newRow("category with a control character")
        << 1 << QByteArray("D\x01yr\r\nHUND\r\n") << QStringList{}
        << "Linje 1 i emnefilen T indeholder et styretegn.";
    QTest::newRow("name with a control character")
        << -1 << QByteArray("Anna\r\n\r\nB\x7Fo\r\n") << QStringList{}
        << "Linje 3 i deltagerfilen T indeholder et styretegn.";
    QTest::newRow("word beyond the board's characters")
        << 0
        << QByteArray("\xEF\xBB\xBF"
                      "Dyr\r\nKAT\xF0\x9F\x98\x80\r\n")
        << QStringList{} << "Linje 2 i emnefilen T indeholder et tegn, som tavlen ikke kan vise.";
    QTest::newRow("topic above 1 MB")
        << 0 << QByteArray("Dyr\r\n") + QByteArray(1024 * 1024, 'A') << QStringList{}
        << "Emnefilen T fylder 1025 KB. En emnefil må højst fylde 1024 KB.";
    QTest::newRow("participants above 64 KB")
        << -1 << QByteArray(64 * 1024 + 1, 'A') << QStringList{}
        << "Deltagerfilen T fylder 65 KB. En deltagerfil må højst fylde 64 KB.";
}

void TestFileData::laes() {
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, linjer);
    QFETCH(QString, besked);
    QTemporaryDir dir;
    const QString sti = dir.filePath("T.txt");
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    // Prefilled so a refused read can be shown to leave the list untouched, while a successful one
    // replaces it.
    QStringList ud{"urørt"};
    // A negative type selects the participant reader; 0 or 1 go to the topic reader with that
    // type.
    const QString fejl = type < 0 ? Deltagerfil::laes(sti, ud) : Emnefil::laes(sti, type, ud);
    QCOMPARE(fejl, besked);
    QCOMPARE(ud, besked.isEmpty() ? linjer : QStringList{"urørt"});
}

QTEST_GUILESS_MAIN(TestFileData)
#include "tst_filedata.moc"
