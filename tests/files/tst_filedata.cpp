/*
 * Checks three kinds of pure rules: word counting and errors for topic lines, listing a folder's
 * .txt files into a plain list of names, and the participant limits. Each slot calls static
 * functions on fixed lines or a temporary folder and compares the result; nothing is shown.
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
};

void TestFileData::emne_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("linjer");
    QTest::addColumn<int>("antal");
    QTest::addColumn<QString>("sidsteOrd");
    QTest::addColumn<QString>("fejl");

    // Type 0: a category line followed by words, so three lines give 2 words ending in KAT.
    QTest::newRow("type 0") << 0 << QStringList{"Dyr", "HUND", "KAT"} << 2 << "KAT"
                            << "";
    // Type 1 pairs a category with a word; the lone trailing "Frugt" brings no word.
    QTest::newRow("type 1 with a lone category")
        << 1 << QStringList{"Dyr", "HUND", "By", "ODENSE", "Frugt"} << 2 << "ODENSE"
        << "";
    QTest::newRow("type 2 reads as type 1") << 2 << QStringList{"Dyr", "HUND"} << 1 << "HUND"
                                            << "";
    QTest::newRow("lower case kept") << 0 << QStringList{"Bær", "blåbær"} << 1 << "blåbær"
                                     << "";
    QTest::newRow("30 characters fit")
        << 0 << QStringList{"K", QString(30, 'A')} << 1 << QString(30, 'A') << "";
    QTest::newRow("31 characters")
        << 0 << QStringList{"K", "A", QString(31, 'A')} << 2 << QString(31, 'A')
        << "Linje 3 i emnefilen T har mere end 30 tegn.";
    // Only words have the 30-character limit; a 40-character category passes.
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
    if (antal > 0)
        QCOMPARE(Emnefil::ord(linjer, type, antal), sidsteOrd);
    QCOMPARE(Emnefil::fejl(linjer, type, "T"), fejl);
}

void TestFileData::hentFilnavne() {
    QTemporaryDir dir;
    // Only the two .txt files should be listed; "notes.doc" is skipped.
    for (const char* navn : {"b.txt", "a.txt", "notes.doc"}) {
        QFile f(dir.filePath(navn));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder named "c.txt" must not appear among the names.
    QVERIFY(QDir(dir.path()).mkdir("c.txt"));
    QStringList navne{"findes"};
    ::hentFilnavne(dir.path(), navne);
    // Found names lose their ".txt" and are appended after the existing "findes", in the order a,
    // b.
    QCOMPARE(navne, QStringList({"findes", "a", "b"}));
    ::hentFilnavne(dir.filePath("mangler"), navne);
    // A missing folder adds nothing, leaving three names.
    QCOMPARE(navne.size(), 3);
}

void TestFileData::deltagere() {
    QStringList linjer;
    for (int k = 1; k <= 12; ++k)
        linjer << QString::number(k);
    // Twelve lines keep the first ten; the warning appears only above ten.
    QCOMPARE(Deltagerfil::deltagere(linjer), linjer.mid(0, 10));
    QCOMPARE(Deltagerfil::forMangeBesked(linjer), "Kun de første ti deltagere kan være med.");
    QCOMPARE(Deltagerfil::forMangeBesked(linjer.mid(0, 10)), "");
    // A 256-character name is cut to 255.
    QCOMPARE(Deltagerfil::kortNavn(QString(256, 'x')).size(), 255);
}

QTEST_GUILESS_MAIN(TestFileData)
#include "tst_filedata.moc"
