/*
 * Checks FileOps and DanishOrder from the outside: each case either expects success with a visible
 * effect in a temporary folder, or a TavlixError whose Danish message contains a given fragment.
 * The helpers at the top make files, turn a thrown TavlixError into its message, and take a sorted
 * snapshot of a folder tree, so a failed move can be shown to leave every file and folder exactly
 * as before.
 */
#include "danishorder.h"
#include "fileops.h"
#include "tavlixerror.h"
#include "wine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A failing QVERIFY here returns from this helper only, not from the calling test.
void touch(const QString& path, const QByteArray& content = "x") {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Returns an empty string when f throws nothing, so callers compare against QString() for success;
// exceptions other than TavlixError pass through.
QString thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const TavlixError& e) {
        return e.message();
    }
    return {};
}

// Every file and folder under root, relative, with the content of files.
QStringList snapshot(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A folder cannot be opened for reading as a file, so it is recorded as <dir> instead of
        // content.
        const QByteArray content = f.open(QIODevice::ReadOnly) ? f.readAll() : "<dir>";
        out.append(QDir(root).relativeFilePath(path) + '=' + QString::fromLatin1(content));
    }
    // Sorting makes the list independent of the iterator's order.
    out.sort();
    return out;
}

} // namespace

class TstFileOps : public QObject {
    Q_OBJECT

private slots:
    void createFolder() {
        QTemporaryDir dir;
        const QString deep = dir.filePath("a/b/Æble");
        FileOps::createFolder(deep);
        QVERIFY(QFileInfo(deep).isDir());
        FileOps::createFolder(deep); // already there: fine

        touch(dir.filePath("fil"));
        // A regular file in the path stops the folder from being made.
        const QString error = thrown([&] { FileOps::createFolder(dir.filePath("fil/under")); });
        QVERIFY(error.contains("kan ikke oprettes"));
    }

    void listFiles() {
        QTemporaryDir dir;
        for (const char* name : {"Zebra.txt", "Åen.txt", "Ørnen.TXT", "æble.txt", "abe.txt",
                                 "Abe.txt", "musik.wav", "noter.txt.bak", ".txt"})
            touch(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(QDir(dir.path()).mkdir("mappe.txt"));
        // Expected order: case ignored, the Danish letters after z in æ, ø, å order, and the
        // extension matched without regard to case; the .bak file, the folder named mappe.txt and
        // the bare .txt name are left out.
        QStringList txt{"Abe.txt",      "abe.txt",       "Zebra.txt",
                        u"æble.txt"_qs, u"Ørnen.TXT"_qs, u"Åen.txt"_qs};
#ifdef Q_OS_WIN
        txt.removeAt(0); // one file, named as first written: Windows names ignore case
#endif
        QCOMPARE(FileOps::listFiles(dir.path(), ".txt"), txt);
        QCOMPARE(FileOps::listFiles(dir.path(), ".wav"), QStringList{"musik.wav"});
        // A missing folder gives an empty list, not an error.
        QVERIFY(FileOps::listFiles(dir.filePath("findesikke"), ".txt").isEmpty());
    }

    // Used where the system has no Danish collation; the system collator must agree.
    void danishOrder_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("z before æ") << "Zulu" << u"Æble"_qs;
        QTest::newRow("æ before ø") << u"æble"_qs << u"Ønske"_qs;
        QTest::newRow("ø before å") << u"øl"_qs << u"ål"_qs;
        QTest::newRow("ä sorts as æ") << u"Ära"_qs << u"Øre"_qs;
        QTest::newRow("case ignored") << "abe"
                                      << "Bo";
        QTest::newRow("prefix first") << "Hus"
                                      << "Huse";
        // Names equal but for case still compare unequal, capital first, so sorting yields one
        // fixed order.
        QTest::newRow("case tie is stable") << "Abe"
                                            << "abe";
    }
    void danishOrder() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QVERIFY(DanishOrder::compareSimple(a, b) < 0);
        // Both directions are checked, so the comparison must be antisymmetric for each row.
        QVERIFY(DanishOrder::compareSimple(b, a) > 0);
        QStringList list{b, a};
        DanishOrder::sort(list);
        QCOMPARE(list, (QStringList{a, b}));
    }

    void moveFile_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("error"); // empty: the move succeeds
        QTest::newRow("rename") << "Emner1/dyr.txt"
                                << "Emner1/Dyr i skoven.txt"
                                << "";
        QTest::newRow("to store") << "Emner1/dyr.txt"
                                  << "Lager/dyr.txt"
                                  << "";
        QTest::newRow("source missing") << "Emner1/ingen.txt"
                                        << "Lager/ingen.txt"
                                        << "findes ikke";
        QTest::newRow("target exists") << "Emner1/dyr.txt"
                                       << "Lager/gammel.txt"
                                       << "findes allerede";
        // Moving a file onto itself is refused like any existing target.
        QTest::newRow("onto itself") << "Emner1/dyr.txt"
                                     << "Emner1/dyr.txt"
                                     << "findes allerede";
        QTest::newRow("target folder missing") << "Emner1/dyr.txt"
                                               << "Borte/dyr.txt"
                                               << "findes ikke";
        QTest::newRow("name with a colon") << "Emner1/dyr.txt"
                                           << "Emner1/a:b.txt"
                                           << "tegnene";
        // Two .. steps lead out of the temporary folder altogether.
        QTest::newRow("climbing out") << "Emner1/dyr.txt"
                                      << "Emner1/../../dyr.txt"
                                      << "uden for mappen";
        // Built as folder + "/" + typed name, this target ends in a slash: the typed name is
        // empty.
        QTest::newRow("empty name") << "Emner1/dyr.txt"
                                    << "Emner1/"
                                    << "mangler";
    }
    void moveFile() {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("Emner1");
        QDir(dir.path()).mkpath("Lager");
        touch(dir.filePath("Emner1/dyr.txt"), "ny");
        touch(dir.filePath("Lager/gammel.txt"), "gammel");
        // Taken before the move, so a failing row can show that nothing was touched, not even
        // partly.
        const QStringList before = snapshot(dir.path());

        // Targets are built the way the editors build them: folder + "/" + typed name.
        const QString message =
            thrown([&] { FileOps::moveFile(dir.filePath(source), dir.path() + '/' + target); });
        if (error.isEmpty()) {
            QCOMPARE(message, QString());
            QVERIFY(!QFile::exists(dir.filePath(source)));
            QFile moved(dir.filePath(target));
            QVERIFY(moved.open(QIODevice::ReadOnly));
            // The content travels with the file: the target holds what the source held.
            QCOMPARE(moved.readAll(), QByteArray("ny"));
        } else {
            QVERIFY2(message.contains(error), qPrintable(message));
            QCOMPARE(snapshot(dir.path()), before);
        }
    }

    // The full disk's reason, from the platform's error kind.
    void reasonDiskFull() {
#ifdef Q_OS_LINUX
        QFile full("/dev/full");
        // Unbuffered makes the write reach the device at once, so it fails here rather than at a
        // later flush; /dev/full fails every write with a full-disk error.
        QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QCOMPARE(full.write("x"), qint64(-1));
        QCOMPARE(FileOps::reason(full, full.fileName(), true), QStringLiteral("disken er fuld"));
#else
        QSKIP("Needs /dev/full");
#endif
    }

    void moveToTrash() {
        if (underWine())
            QSKIP("Wine has no recycle bin file operation");
        QTemporaryDir dir;
        // Keep the test's trash out of the real home.
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        QDir(dir.path()).mkpath("data");
        const QString page = dir.filePath("side.htm");
        touch(page);
        FileOps::moveToTrash(page);
        QVERIFY(!QFile::exists(page));
        // A second move of the same path finds nothing and throws.
        QVERIFY(thrown([&] { FileOps::moveToTrash(page); }).contains("findes ikke"));
    }

    void plainName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error"); // part of the text; empty: accepted
        QTest::newRow("danish letters and spaces") << u"Årets dyr og æbler"_qs << "";
        QTest::newRow("digits and signs") << "Quiz 2024 (ny) - del #2"
                                          << "";
        QTest::newRow("inner dots") << "a..b"
                                    << "";
        // Letters outside the Windows-1252 code page are accepted.
        QTest::newRow("beyond 1252") << u"Łukasz"_qs << "";
        QTest::newRow("empty") << ""
                               << "Der mangler et filnavn.";
        QTest::newRow("blank") << "   "
                               << "Der mangler et filnavn.";
        QTest::newRow("slash") << "a/b"
                               << "tegnene";
        QTest::newRow("backslash") << "a\\b"
                                   << "tegnene";
        QTest::newRow("dot dot") << ".."
                                 << "punktum";
        QTest::newRow("dot") << "."
                             << "punktum";
        // Any leading dot is refused, not only the . and .. names.
        QTest::newRow("hidden") << ".skjult"
                                << "punktum";
        QTest::newRow("trailing dot") << "navn."
                                      << "punktum";
        QTest::newRow("trailing space") << "navn "
                                        << "mellemrum";
        QTest::newRow("tab") << "a\tb"
                             << "styretegn";
        QTest::newRow("newline") << "a\nb"
                                 << "styretegn";
        QTest::newRow("c1 control") << QString("a") + QChar(0x85) << "styretegn";
        // One row per character, each row named after its character.
        for (const char c : QByteArray("<>:\"|?*"))
            QTest::addRow("%c", c) << QString("a%1b").arg(c) << "tegnene";
        QTest::newRow("device") << "con"
                                << "reserveret";
        QTest::newRow("device with extension") << "LPT1.txt"
                                               << "reserveret";
        // Only exact device names, with or without an extension, are reserved; a longer word that
        // begins with one is allowed.
        QTest::newRow("device-like word") << "Console"
                                          << "";
        // The two rows bracket the length limit: 251 ASCII characters fail, while 125 'æ' (250
        // bytes in UTF-8) pass, whichever way the length is counted.
        QTest::newRow("too long") << QString(251, 'a') << "for langt";
        QTest::newRow("long but fits") << QString(125, u'æ') << "";
    }
    void plainName() {
        QFETCH(QString, name);
        QFETCH(QString, error);
        const QString message = FileOps::plainNameError(name);
        QVERIFY2(error.isEmpty() ? message.isEmpty() : message.contains(error),
                 qPrintable(message));
        // requirePlainName must throw exactly the message that plainNameError returns, and throw
        // nothing when that message is empty.
        QCOMPARE(thrown([&] { FileOps::requirePlainName(name); }), message);
    }
};

QTEST_GUILESS_MAIN(TstFileOps)
#include "tst_fileops.moc"
