/*
 * Checks the Shelving rules with no window shown. Each test builds a Shelving whose question
 * callback counts its calls, keeps the lines it was given and returns a preset answer. The test
 * then checks the return value, the recorded question and the files on disk. init makes a fresh
 * folder tree holding one participant file, "hold", with "Anna\r\n", and cleanup deletes the tree,
 * so every test starts from that single file. Refused names are checked both through rename and
 * through EntryList::save.
 */
#include "entrylist.h"
#include "shelving.h"
#include "tavlixerror.h"
#include "tst_shelving_fixture.h"

// The shelving rules without windows: the question asked, the move, and names that are
// refused before anything is asked or moved.
class TestShelving : public QObject {
    Q_OBJECT

    TempFolders* t = nullptr;
    // Counts calls to the question callback; unsafeNames relies on it staying 0 to prove a refused
    // name is never asked about.
    int asked = 0;
    QStringList question;
    // What the callback returns; init resets it to true and data-driven tests overwrite it from
    // the row before calling.
    bool answer = true;

    // Each call makes a new Shelving whose callback captures this, so every question it asks lands
    // in the test's own fields.
    Shelving shelving() {
        return Shelving([this](const QStringList& lines) {
            ++asked;
            question = lines;
            return answer;
        });
    }

private slots:
    void init() {
        t = new TempFolders;
        asked = 0;
        answer = true;
        question.clear();
        // The file filSti names here lists in the folder as "hold.txt" (see unsafeNames), which is
        // the name passed to shelve and rename.
        writeBytes(filSti(t->dirs.deltagerDir, "hold"), "Anna\r\n");
    }
    void cleanup() { delete t; }

    void shelveAsksAndMovesOnlyOnJa_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nej") << false;
    }
    void shelveAsksAndMovesOnlyOnJa() {
        QFETCH(bool, ja);
        answer = ja;
        const QString source = filSti(t->dirs.deltagerDir, "hold");
        const QString target = filSti(t->dirs.lagerDir, "hold");
        // shelve returns the answer: true after Ja with the file moved, false after Nej with
        // nothing moved.
        QCOMPARE(shelving().shelve(t->dirs.deltagerDir, t->dirs.lagerDir, "hold.txt"), ja);
        // Paths are shown with native separators, so on Windows the question carries backslashes.
        QCOMPARE(question, QStringList({"Skal filen:", QDir::toNativeSeparators(source),
                                        "Flyttes til:", QDir::toNativeSeparators(target), "?"}));
        QCOMPARE(QFile::exists(source), !ja);
        // Whichever way it went, the bytes are unchanged, either at the store after Ja or at the
        // source after Nej.
        QCOMPARE(readBytes(ja ? target : source), QByteArray("Anna\r\n"));
    }

    void renameAsksAndMovesOnlyOnJa_data() { shelveAsksAndMovesOnlyOnJa_data(); }
    void renameAsksAndMovesOnlyOnJa() {
        QFETCH(bool, ja);
        answer = ja;
        const QString target = filSti(t->dirs.deltagerDir, "Familien");
        QCOMPARE(shelving().rename(t->dirs.deltagerDir, "hold.txt", "Familien"), ja);
        QCOMPARE(question.at(2), QString("Omdøbes til:"));
        QCOMPARE(question.at(3), QDir::toNativeSeparators(target));
        QCOMPARE(QFile::exists(target), ja);
    }

    // A failed move throws and leaves both files as they were.
    void failedMoveChangesNothing_data() {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("nytNavn");
        QTest::addColumn<bool>("storeHoldsIt");
        // The store already holds "hold" with "gammel", so shelving must throw rather than
        // overwrite it.
        QTest::newRow("store holds the name") << "hold"
                                              << "" << true;
        QTest::newRow("source vanished") << "borte"
                                         << "" << false;
        QTest::newRow("rename onto existing") << "hold"
                                              << "andet" << false;
        QTest::newRow("rename onto itself") << "hold"
                                            << "hold" << false;
    }
    void failedMoveChangesNothing() {
        QFETCH(QString, navn);
        QFETCH(QString, nytNavn);
        QFETCH(bool, storeHoldsIt);
        // Written in every row so the "rename onto existing" row has a target that exists, and
        // every row can check it stays as it was.
        writeBytes(filSti(t->dirs.deltagerDir, "andet"), "Bo\r\n");
        if (storeHoldsIt)
            writeBytes(filSti(t->dirs.lagerDir, "hold"), "gammel\r\n");
        const Shelving s = shelving();
        // An empty nytNavn selects shelve; any other value selects rename to that name.
        if (nytNavn.isEmpty())
            QVERIFY_THROWS_EXCEPTION(
                TavlixError, s.shelve(t->dirs.deltagerDir, t->dirs.lagerDir, navn + ".txt"));
        else
            QVERIFY_THROWS_EXCEPTION(TavlixError,
                                     s.rename(t->dirs.deltagerDir, navn + ".txt", nytNavn));
        QCOMPARE(readBytes(filSti(t->dirs.deltagerDir, "hold")), QByteArray("Anna\r\n"));
        QCOMPARE(readBytes(filSti(t->dirs.deltagerDir, "andet")), QByteArray("Bo\r\n"));
        if (storeHoldsIt)
            QCOMPARE(readBytes(filSti(t->dirs.lagerDir, "hold")), QByteArray("gammel\r\n"));
    }

    void unsafeNames_data() {
        QTest::addColumn<QString>("navn");
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("parent") << "..";
        QTest::newRow("climbs out") << "../ude";
        QTest::newRow("control character") << "a\tb";
        QTest::newRow("colon") << "c:x";
    }
    // Refused before the question: nothing is asked, moved or written.
    void unsafeNames() {
        QFETCH(QString, navn);
        QVERIFY_THROWS_EXCEPTION(TavlixError,
                                 shelving().rename(t->dirs.deltagerDir, "hold.txt", navn));
        QCOMPARE(asked, 0);
        QVERIFY(QFile::exists(filSti(t->dirs.deltagerDir, "hold")));

        EntryList entries;
        entries.append("Anna");
        // save reports a refusal as a non-empty message; afterwards the folder still holds only
        // hold.txt and no "ude.txt" appears in the temporary root that "../ude" would climb
        // towards.
        QVERIFY(!entries.save(t->dirs.deltagerDir, navn).isEmpty());
        QCOMPARE(QDir(t->dirs.deltagerDir).entryList(QDir::Files), QStringList{"hold.txt"});
        QVERIFY(!QFile::exists(t->tmp.path() + "/ude.txt"));
    }

    void emptyNameIsRefusedByItsOwnMessage() {
        EntryList entries;
        // An empty name gets its own message, not the general refusal.
        QCOMPARE(entries.save(t->dirs.deltagerDir, ""), QString("Der mangler et filnavn."));
    }
};

QTEST_MAIN(TestShelving)
#include "tst_shelving.moc"
