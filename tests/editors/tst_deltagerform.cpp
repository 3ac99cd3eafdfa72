/*
 * Drives the participant-file editor Tdeltagerform on temporary folders through its actions, edits
 * and lists, and checks the files on disk, the boxes and the messages shown. init writes two
 * files, Familien with three names and Venner with one, then builds the form from the folders and
 * a TspmForm, loads the file list and shows it. cleanup deletes form, spm and the folders in that
 * order, the reverse of how they were made. Messages are caught by recordMessages into g_messages.
 * Questions are answered by scoped AnswerNext objects, whose asked count and question lines are
 * checked.
 */
#include "deltagerform.h"
#include "editorgateway.h"
#include "emneform.h"
#include "entrybox.h"
#include "filelistbox.h"
#include "shelving.h"
#include "tst_shelving_fixture.h"

#include <QAction>
#include <QPushButton>

class TestDeltagerform : public QObject {
    Q_OBJECT

    TempFolders* t = nullptr;
    // spm is only passed to the editors: the form in init and the Temneform in the gateway test.
    TspmForm* spm = nullptr;
    Tdeltagerform* form = nullptr;

    // Maps a bare name to its path in deltagerDir through filSti. Both the fixture files and the
    // checks on disk use it.
    QString fil(const QString& navn) const { return filSti(t->dirs.deltagerDir, navn); }

    // The five boxes emptied after a file has been moved.
    void verifyAllEmpty() {
        for (const QLineEdit* e :
             {form->renameEdit, form->deltagerEdit, form->delEdit, form->filnavnEdit})
            QVERIFY(e->text().isEmpty());
        QCOMPARE(form->delListe->count(), 0);
        QCOMPARE(form->entries.count(), 0);
    }

private slots:
    // recordMessages comes first, so messages from building and loading are caught as well.
    void init() {
        recordMessages();
        t = new TempFolders;
        writeLines(fil("Familien"), {"Anna", "Bo", "Carl"});
        writeLines(fil("Venner"), {"Dan"});
        spm = new TspmForm;
        form = new Tdeltagerform(t->dirs, *spm);
        form->loadDeltagerfiler();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() {
        delete form;
        delete spm;
        delete t;
    }

    void clickingAFileLoadsIt() {
        QCOMPARE(items(form->deltagerListe), QStringList({"Familien", "Venner"}));
        clickItem(form->deltagerListe, "Familien");
        QCOMPARE(items(form->delListe), QStringList({"Anna", "Bo", "Carl"}));
        QCOMPARE(form->deltagerEdit->text(), QString("Familien"));
        QCOMPARE(form->filnavnEdit->text(), QString("Familien"));
        QVERIFY(form->AloadDeltagerfil->isEnabled() && form->AmakeFile->isEnabled());

        // Keyboard selection loads too.
        QTest::keyClick(form->deltagerListe, Qt::Key_Down);
        QCOMPARE(items(form->delListe), QStringList{"Dan"});
        QCOMPARE(form->deltagerEdit->text(), QString("Venner"));

        // A click in an empty list empties the entries.
        QDir(t->dirs.deltagerDir).removeRecursively();
        QDir().mkpath(t->dirs.deltagerDir);
        form->loadDeltagerfiler();
        QCOMPARE(form->delListe->count(), 1);
        QTest::mouseClick(form->deltagerListe->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(form->delListe->count(), 0);
        QVERIFY(!form->AmakeFile->isEnabled());
    }

    // The file vanishes after it was listed. Clicking it must report it missing, drop it from the
    // list and leave nothing selected or loaded.
    void fileDeletedBehindTheEditorsBack() {
        clickItem(form->deltagerListe, "Venner");
        QFile::remove(fil("Familien"));
        clickItem(form->deltagerListe, "Familien");
        QCOMPARE(g_messages, QStringList{"Filen blev ikke fundet."});
        QCOMPARE(items(form->deltagerListe), QStringList{"Venner"});
        QCOMPARE(form->deltagerListe->currentRow(), -1);
        QCOMPARE(form->delListe->count(), 0);
        QVERIFY(form->deltagerEdit->text().isEmpty() && form->filnavnEdit->text().isEmpty());
        QVERIFY(!form->aDeltagerSletFil->isEnabled());
    }

    void writingNames() {
        form->filnavnEdit->setText("Hold");
        QVERIFY(!form->AmakeFile->isEnabled());
        // Saving is disabled while nothing is loaded, so Return in the file-name box writes no
        // file.
        QTest::keyClick(form->filnavnEdit, Qt::Key_Return);
        QVERIFY(!QFile::exists(fil("Hold")));

        clickItem(form->deltagerListe, "Venner");
        QStringList names;
        for (int i = 1; i <= 12; ++i)
            names.append(QString("Spiller %1").arg(i));
        form->aNyDeltagerfil->trigger();
        for (const QString& navn : names)
            enter(form->delEdit, navn);
        QCOMPARE(form->entries.lines(), names);
        // Row 11 is the last of 12, so moving up is enabled and moving down is not.
        form->delListe->setCurrentRow(11);
        QVERIFY(form->aFlytUp->isEnabled() && !form->aFlytNed->isEnabled());

        // Writing over an existing file replaces it without a question.
        AnswerNext answer(Answer::Nej);
        enter(form->filnavnEdit, "Venner");
        QCOMPARE(answer.asked(), 0);
        QCOMPARE(TextFile::read(fil("Venner")), names);
        QCOMPARE(items(form->deltagerListe), QStringList({"Familien", "Venner"}));
        QVERIFY(form->deltagerEdit->text().isEmpty());
        QVERIFY(!form->AloadDeltagerfil->isEnabled());
        QCOMPARE(form->entries.lines(), names);
        QCOMPARE(form->filnavnEdit->text(), QString("Venner"));
    }

    // An empty name disables "Gem fil"; a blank one is refused with the same message.
    void blankFileNameIsReported() {
        clickItem(form->deltagerListe, "Venner");
        form->filnavnEdit->setText(" ");
        form->AmakeFile->trigger();
        QCOMPARE(g_messages, QStringList{"Der mangler et filnavn."});
    }

    // addShelvingRows supplies the rename and ja columns.
    void shelvingAndRenaming_data() { addShelvingRows(); }
    void shelvingAndRenaming() {
        QFETCH(bool, rename);
        QFETCH(bool, ja);
        clickItem(form->deltagerListe, "Familien");
        form->delEdit->setText("Eva");
        // Renaming gives "Familien 2" in deltagerDir. Shelving moves the file, under the same
        // name, into lagerDir.
        const QString target = rename ? fil("Familien 2") : filSti(t->dirs.lagerDir, "Familien");
        {
            AnswerNext answer(ja ? Answer::Ja : Answer::Nej);
            if (rename) {
                form->aDeltagerRedigerFilnavn->trigger();
                QCOMPARE(form->renameEdit->text(), QString("Familien"));
                // The edit already holds "Familien", so the result is "Familien 2", matching
                // target.
                enter(form->renameEdit, " 2"); // Enter renames in this editor
            } else {
                form->aDeltagerSletFil->trigger();
            }
            QCOMPARE(answer.asked(), 1);
            // The third line of the question names the operation.
            QCOMPARE(answer.lines.at(2), QString(rename ? "Omdøbes til:" : "Flyttes til:"));
        }
        // On Nej the file stays, along with the loaded three entries and the typed "Eva". On Ja
        // the boxes are emptied and the list reloads.
        QCOMPARE(QFile::exists(fil("Familien")), !ja);
        QCOMPARE(QFile::exists(target), ja);
        QVERIFY(form->renameEdit->text().isEmpty());
        if (ja) {
            verifyAllEmpty();
            QCOMPARE(items(form->deltagerListe),
                     rename ? QStringList({"Familien 2", "Venner"}) : QStringList{"Venner"});
        } else {
            QCOMPARE(form->deltagerEdit->text(), QString("Familien"));
            QCOMPARE(form->delEdit->text(), QString("Eva"));
            QCOMPARE(form->entries.count(), 3);
        }
    }

    // Renaming onto an existing name gives one message and one question. Even with Ja both files
    // keep their contents, and the typed name stays in the box.
    void renamingOntoAnExistingName() {
        clickItem(form->deltagerListe, "Familien");
        form->renameEdit->setText("Venner");
        AnswerNext answer(Answer::Ja);
        QTest::keyClick(form->renameEdit, Qt::Key_Return);
        QCOMPARE(g_messages.size(), 1);
        QCOMPARE(answer.asked(), 1);
        QCOMPARE(form->renameEdit->text(), QString("Venner"));
        QCOMPARE(TextFile::read(fil("Familien")), QStringList({"Anna", "Bo", "Carl"}));
        QCOMPARE(TextFile::read(fil("Venner")), QStringList{"Dan"});
        QCOMPARE(form->deltagerEdit->text(), QString("Familien"));
        QCOMPARE(form->entries.count(), 3);
    }

    // What the list shows loads, whatever the case of its extension.
    void listedFileWithItsOwnName() {
        // The list shows "STORE" and loading works despite the upper-case extension. chosenFile
        // keeps the name as stored.
        writeLines(t->dirs.deltagerDir + "/STORE.TXT", {"Anna", "Bo"});
        form->loadDeltagerfiler();
        clickItem(form->deltagerListe, "STORE");
        QCOMPARE(form->entries.lines(), QStringList({"Anna", "Bo"}));
        QCOMPARE(form->chosenFile(), QString("STORE.TXT"));
        QVERIFY(g_messages.isEmpty());
    }

    // A file far larger than any list of names is not read.
    void hugeFileIsNotLoaded() {
        // 64 * 1024 + 1 = 65537 bytes. The message rounds up to 65 KB, and nothing is loaded.
        writeBytes(fil("Stor"), QByteArray(64 * 1024 + 1, 'A'));
        form->loadDeltagerfiler();
        clickItem(form->deltagerListe, "Stor");
        QCOMPARE(
            g_messages,
            QStringList{"Deltagerfilen Stor fylder 65 KB. En deltagerfil må højst fylde 64 KB."});
        QCOMPARE(form->entries.count(), 0);
        QVERIFY(form->deltagerEdit->text().isEmpty());
    }

    // A pasted list of names gives one entry a name.
    void pastedNames() {
        // The paste is split into lines, blank lines are dropped and trailing whitespace is
        // trimmed, but leading space is kept: "Anna", "Bo", " Carl".
        form->delEdit->setText("Anna \nBo\r\n\r\n Carl\t\r");
        form->AinsertDeltager->trigger();
        QCOMPARE(form->entries.lines(), QStringList({"Anna", "Bo", " Carl"}));
        form->delEdit->setText("D\x02"
                               "an");
        form->AinsertDeltager->trigger();
        // The text with a control character is refused, so the count stays at 3.
        QCOMPARE(form->entries.count(), 3);
        QCOMPARE(g_messages, QStringList{"Teksten indeholder et styretegn."});
        form->delEdit->setText(" \t");
        QVERIFY(!form->AinsertDeltager->isEnabled());
    }

    // OnModal runs its function on the form once it is shown modally.
    void choosingThroughTheGateway() {
        Temneform emneform(t->dirs, *spm);
        EditorGateway gateway(emneform, *form);
        form->hide();
        QString navn = "uændret";
        {
            OnModal<Tdeltagerform> close([](Tdeltagerform* f) { f->close(); });
            // Closing without a choice returns false and leaves navn untouched.
            QVERIFY(!gateway.vaelgDeltagerfil(navn));
        }
        QCOMPARE(navn, QString("uændret"));
        {
            OnModal<Tdeltagerform> pick(
                [](Tdeltagerform* f) { doubleClickItem(f->deltagerListe, "Venner"); });
            QVERIFY(gateway.vaelgDeltagerfil(navn));
        }
        // A double click chooses the file and returns its name with the extension.
        QCOMPARE(navn, QString("Venner.txt"));

        // Opened for writing: the boxes start empty and the list is filled.
        form->delEdit->setText("Eva");
        QFile::remove(fil("Venner"));
        int shown = 0;
        {
            OnModal<Tdeltagerform> look([&shown](Tdeltagerform* f) {
                shown = f->delEdit->text().isEmpty() && f->entries.count() == 0 &&
                        f->filnavnEdit->text().isEmpty() &&
                        items(f->deltagerListe) == QStringList{"Familien"};
                // Knap4 closes the dialog so askrivDeltagerfil can return.
                f->Knap4->click();
            });
            gateway.askrivDeltagerfil();
        }
        QCOMPARE(shown, 1);
    }
};

// QTEST_MAIN supplies main() and runs every private slot as a test.
QTEST_MAIN(TestDeltagerform)
#include "tst_deltagerform.moc"
