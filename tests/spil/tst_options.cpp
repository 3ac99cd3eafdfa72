/*
 * Checks that OptionsFile writes each TavlixOptions field as a CRLF-terminated line and reads such
 * files back, keeping defaults for anything missing or unusable. fields() flattens the options
 * into a map keyed by name, so a mismatch names the field. Every test uses Options.txt in a
 * temporary directory, and cleanup removes it after each test function and data row. The
 * damaged-file rows cover LF-only endings, non-numeric lines, clamped ranges and a UTF-8 mark.
 */
#include "options.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every field by name, so a failing row shows which value went wrong.
QVariantMap fields(const TavlixOptions& o) {
    // Related flags and positions are folded into one string each, so a mismatch shows them
    // together. The main position also includes hasMainPos.
    return {{"designname", o.designname},
            {"optHentDeltagere", QString(o.optHentDeltagere)},
            {"optDeltagerfil", o.optDeltagerfil},
            {"styrkePos", o.styrkePos},
            {"lydIndex", QVariantList{o.lydIndex1, o.lydIndex2, o.lydIndex3, o.lydIndex4,
                                      o.lydIndex5, o.lydIndex6}},
            {"medtag", QString("X%1 U%2 G%3 F%4")
                           .arg(o.medtagXtur)
                           .arg(o.medtagUtur)
                           .arg(o.medtagGet)
                           .arg(o.medtagFalit)},
            {"antalLykke", o.antalLykke},
            {"main", QString("%1 %2 %3").arg(o.hasMainPos).arg(o.mainTop).arg(o.mainLeft)},
            {"k", QString("%1 %2").arg(o.kTop).arg(o.kLeft)}};
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // QVERIFY returns only from this helper, so a failed open skips writing while the calling test
    // goes on and fails later.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The exact bytes written for default options, expected both with no participant file and with one
// that no longer exists.
const QByteArray kDefaultFile = "Iceberg Classico\r\n1\r\n\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                                "0\r\n0\r\n0\r\n0\r\n32\r\n111\r\n197\r\n0\r\n0\r\n";

} // namespace

class TstOptions : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath("Options.txt"); }

private slots:
    // Runs after every test function and data row, so each test starts with no Options.txt.
    void cleanup() { QFile::remove(path()); }

    void missingFileGivesDefaults() {
        TavlixOptions o;
        // read reports a missing file as false and leaves the defaults in place.
        QVERIFY(!OptionsFile::read(path(), o));
        QCOMPARE(fields(o), fields(TavlixOptions{}));
        QVERIFY(!o.hasMainPos);
        OptionsFile::write(path(), o);
        QCOMPARE(readBytes(path()), kDefaultFile);
    }

    void roundTrip() {
        const QString deltagere = m_dir.filePath(u"Familien Ørsted.txt"_qs);
        // The participant file must exist, since a missing one is written as an empty line; its
        // name needs Latin-1.
        writeBytes(deltagere, "Ib\r\n");
        TavlixOptions o;
        o.designname = "Carbon";
        o.optHentDeltagere = u'0';
        o.optDeltagerfil = deltagere;
        o.styrkePos = 28;
        o.lydIndex1 = 1;
        o.lydIndex2 = 2;
        o.lydIndex3 = 3;
        o.lydIndex4 = 4;
        o.lydIndex5 = 5;
        o.lydIndex6 = -1;
        o.medtagXtur = true;
        o.medtagUtur = false;
        o.medtagFalit = false;
        o.medtagGet = true; // written on line 13, before Falit
        o.antalLykke = 39;
        o.hasMainPos = true;
        o.mainTop = -8;
        o.mainLeft = 1930;
        o.kTop = 40;
        o.kLeft = 1200;
        OptionsFile::write(path(), o);
        // Nineteen lines, with main top/left and k top/left last; hasMainPos has no line of its
        // own.
        QCOMPARE(readBytes(path()), "Carbon\r\n0\r\n" + deltagere.toLatin1() +
                                        "\r\n28\r\n1\r\n2\r\n3\r\n4\r\n5\r\n-1\r\n1\r\n0\r\n1\r\n"
                                        "0\r\n39\r\n-8\r\n1930\r\n40\r\n1200\r\n");
        TavlixOptions back;
        QVERIFY(OptionsFile::read(path(), back));
        QCOMPARE(fields(back), fields(o));
    }

    void goneParticipantFileWritesEmptyLine() {
        TavlixOptions o;
        o.optDeltagerfil = m_dir.filePath("Slettet.txt");
        OptionsFile::write(path(), o);
        QCOMPARE(readBytes(path()), kDefaultFile);
    }

    // A name Windows-1252 cannot hold is kept, in UTF-8 with a mark.
    void nameBeyondAnsi() {
        TavlixOptions o;
        o.designname = u"Zoë Ђ"_qs;
        OptionsFile::write(path(), o);
        QVERIFY(readBytes(path()).startsWith("\xEF\xBB\xBFZo\xC3\xAB \xD0\x82\r\n1\r\n"));
        TavlixOptions back;
        QVERIFY(OptionsFile::read(path(), back));
        QCOMPARE(back.designname, o.designname);
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariantMap>("changed"); // fields that differ from the defaults
        // An empty file still counts as read and leaves every default.
        QTest::newRow("empty file") << QByteArray() << QVariantMap{};
        QTest::newRow("three lines, lf only") << QByteArray("Jet\n0\n/x/Ib.txt")
                                              << QVariantMap{{"designname", "Jet"},
                                                             {"optHentDeltagere", "0"},
                                                             {"optDeltagerfil", "/x/Ib.txt"}};
        QTest::newRow("empty line 2 keeps 1")
            << QByteArray("Sky\r\n\r\n\r\n7\r\n")
            << QVariantMap{{"designname", "Sky"}, {"styrkePos", 7}};
        // Lines that are not whole integers (høj, 2,5, a blank, ja) leave their field at the
        // default, while the others are taken.
        QTest::newRow("words among numbers")
            << QByteArray("Sky\r\n1\r\n\r\nhøj\r\n2\r\n2,5\r\n\r\n4\r\n \r\n6\r\nja\r\n1\r\n")
            << QVariantMap{{"designname", "Sky"},
                           {"lydIndex", QVariantList{2, 0, 0, 4, 0, 6}},
                           {"medtag", "X0 U1 G0 F0"}};
        // A wheel size of 0 or below keeps the default; 45 is held to 39, the largest size.
        QTest::newRow("wheel size 0") << QByteArray("\r\n1\r\n\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0"
                                                    "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n")
                                      << QVariantMap{{"designname", ""}};
        QTest::newRow("wheel too big")
            << QByteArray("a\r\n1\r\n\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0"
                          "\r\n0\r\n0\r\n0\r\n0\r\n45\r\n")
            << QVariantMap{{"designname", "a"}, {"antalLykke", 39}};
        QTest::newRow("negative wheel")
            << QByteArray(
                   "a\r\n1\r\n\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-5\r\n")
            << QVariantMap{{"designname", "a"}};
        // A non-numeric mainLeft discards mainTop as well, so hasMainPos stays false; kTop is read
        // alone, with kLeft at its default 0.
        QTest::newRow("half a main position")
            << QByteArray("a\r\n1\r\n\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n32"
                          "\r\n50\r\nx\r\n9\r\n")
            << QVariantMap{{"designname", "a"}, {"k", "9 0"}};
        // Positions are held to ±32767, so the int minimum becomes -32767, not -32768.
        QTest::newRow("huge positions held to the desktop's range")
            << QByteArray("a\r\n1\r\n\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n32"
                          "\r\n2147483647\r\n-2147483648\r\n2147483647\r\n2147483647\r\n")
            << QVariantMap{{"designname", "a"}, {"main", "1 32767 -32767"}, {"k", "32767 32767"}};
        // Any nonzero value, including 2 and -1, enables a special.
        QTest::newRow("all specials, nonzero is true")
            << QByteArray("a\r\n1\r\n\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n1\r\n1\r\n-1\r\n")
            << QVariantMap{{"designname", "a"}, {"medtag", "X1 U1 G1 F1"}};
        // The mark makes the name read as UTF-8, so two bytes give one character.
        QTest::newRow("utf-8 mark")
            << QByteArray("\xEF\xBB\xBF\xC5\x81\x61\r\n0\r\n")
            << QVariantMap{{"designname", u"Ła"_qs}, {"optHentDeltagere", "0"}};
        // optHentDeltagere holds one 16-bit character, so a first character beyond that range is
        // stored as the replacement character.
        QTest::newRow("line 2 begins beyond 16 bits")
            << QByteArray("a\r\n\xF4\x8D\xBD\xBD\r\n")
            << QVariantMap{{"designname", "a"}, {"optHentDeltagere", u"\uFFFD"_qs}};
        QTest::newRow("name kept untrimmed")
            << QByteArray(" Sky \r\n") << QVariantMap{{"designname", " Sky "}};
    }
    void damagedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariantMap, changed);
        writeBytes(path(), bytes);
        TavlixOptions o;
        QVERIFY(OptionsFile::read(path(), o));
        QVariantMap want = fields(TavlixOptions{});
        want.insert(changed);
        // Only the fields in changed may differ from a default TavlixOptions.
        QCOMPARE(fields(o), want);
    }
};

QTEST_GUILESS_MAIN(TstOptions)
#include "tst_options.moc"
