/*
 * A Qt Test suite that drives the topic editor Temneform through its own widgets and actions. It
 * covers when entries may be typed for each topic type, reordering and replacing rows, writing,
 * renaming and shelving topic files, the rules for pasted text, and the tool buttons in every
 * design. init gives each test fresh temporary folders, a TspmForm and a form shown on screen, and
 * cleanup deletes them. The helpers chooseType, enterLines and emner do the common steps. Results
 * are checked against the entries model, the list widgets, the files on disk and the messages
 * collected in g_messages.
 */
#include "deltagerform.h"
#include "editorgateway.h"
#include "emneform.h"
#include "entrybox.h"
#include "filelistbox.h"
#include "shelving.h"
#include "styles.h"
#include "tst_shelving_fixture.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

// QTest runs init before each private slot and cleanup after it, so t, spm and form are fresh for
// every test and its data rows.
class TestEmneform : public QObject {
    Q_OBJECT

    TempFolders* t = nullptr;
    // The form keeps spm by reference, so spm must outlive form; cleanup deletes form first.
    TspmForm* spm = nullptr;
    Temneform* form = nullptr;

    // Clicks the button whose group id is type, as a user would, so the form's own type-change
    // handling runs (switchingTypeClearsEverything shows what that clears).
    void chooseType(int type) { form->emnetypeKnapper->button(type)->click(); }

    // Enters lines through the two boxes and their Enter keys, as the type wants them.
    void enterLines(const QStringList& lines) {
        for (int i = 0; i < lines.size(); ++i) {
            // Type 0 takes one category first and only words after it. Any other type alternates
            // category and word, starting with a category. For example, type 1 with {"By",
            // "ODENSE", "Land"} sends i=0 and i=2 to kategoriEdit and i=1 to ordEdit.
            const bool kategori = form->emneType() == 0 ? i == 0 : i % 2 == 0;
            enter(kategori ? form->kategoriEdit : form->ordEdit, lines.at(i));
        }
        // Both the entries model and the shown list must hold exactly the lines, so each test
        // starts from a state the two agree on.
        QCOMPARE(form->entries.lines(), lines);
        QCOMPARE(items(form->nyEmneListe), lines);
    }

    QString emner(int type, const QString& navn) const {
        // Type 0 files live in emneDir1 and all others in emneDir2. The listing in
        // unsafeNamesAreRefused shows a file made through emner(1, "hold") as hold.txt.
        return filSti(type == 0 ? t->dirs.emneDir1 : t->dirs.emneDir2, navn);
    }

private slots:
    void init() {
        // Starts collecting the form's messages into g_messages, which the tests compare against.
        recordMessages();
        t = new TempFolders;
        spm = new TspmForm;
        form = new Temneform(t->dirs, *spm);
        // Fills emneListe from the topic folder. Tests that write files afterwards call it again
        // so the list shows them.
        form->loadEmnefiler();
        form->show();
        // Waits until the window is on screen, because mouse clicks and grab() need a shown
        // widget.
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup() {
        delete form;
        delete spm;
        delete t;
    }

    // Each row gives the type, how many lines are already entered, and whether inserting a
    // category, inserting a word and saving should then be enabled. In type 0, saving opens at
    // eight lines. In type 1, it opens at any even count, including zero.
    void entryRules_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("kategori");
        QTest::addColumn<bool>("ord");
        QTest::addColumn<bool>("gem");
        QTest::newRow("type 0, empty: only a category") << 0 << 0 << true << false << false;
        QTest::newRow("type 0, category: words") << 0 << 1 << false << true << false;
        QTest::newRow("type 0, seven lines") << 0 << 7 << false << true << false;
        QTest::newRow("type 0, eighth line enables Gem fil") << 0 << 8 << false << true << true;
        QTest::newRow("type 1, empty: a file can be written") << 1 << 0 << true << false << true;
        QTest::newRow("type 1, category: its word") << 1 << 1 << false << true << false;
        QTest::newRow("type 1, a pair") << 1 << 2 << true << false << true;
        QTest::newRow("type 1, pair and category") << 1 << 3 << false << true << false;
    }
    void entryRules() {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(bool, kategori);
        QFETCH(bool, ord);
        QFETCH(bool, gem);
        chooseType(type);
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(QString("linje %1").arg(i));
        enterLines(lines);
        // Both boxes hold text, so the enabled states depend only on type and count, not on an
        // empty box.
        form->kategoriEdit->setText("K");
        form->ordEdit->setText("O");
        QCOMPARE(form->AinsertKategori->isEnabled(), kategori);
        QCOMPARE(form->AinsertOrd->isEnabled(), ord);
        QCOMPARE(form->AmakeFile->isEnabled(), gem);
        // The Knap3 button follows the enabled state of AmakeFile.
        QCOMPARE(form->Knap3->isEnabled(), gem);

        // Enter runs a box's action only while it is enabled.
        QCOMPARE(kategori, !ord);
        QLineEdit* on = kategori ? form->kategoriEdit : form->ordEdit;
        QLineEdit* off = kategori ? form->ordEdit : form->kategoriEdit;
        // Return in the disabled box adds nothing and leaves its text in place.
        QTest::keyClick(off, Qt::Key_Return);
        QCOMPARE(form->entries.count(), count);
        QVERIFY(!off->text().isEmpty());
        // Return in the enabled box appends its text as the last entry and empties the box.
        QTest::keyClick(on, Qt::Key_Return);
        QCOMPARE(form->entries.count(), count + 1);
        QCOMPARE(form->entries.lines().last(), QString(kategori ? "K" : "O"));
        QVERIFY(on->text().isEmpty());

        // An empty box enables no insertion.
        form->kategoriEdit->clear();
        form->ordEdit->clear();
        QVERIFY(!form->AinsertKategori->isEnabled() && !form->AinsertOrd->isEnabled());
    }

    // In type 1 no lines is a whole file, so an empty file is written and listed, and the name box
    // keeps the name.
    void emptyType1FileIsWritten() {
        chooseType(1);
        form->filnavnEdit->setText("tom");
        QTest::mouseClick(form->Knap3, Qt::LeftButton);
        QCOMPARE(readBytes(emner(1, "tom")), QByteArray());
        QCOMPARE(items(form->emneListe), QStringList{"tom"});
        QCOMPARE(form->filnavnEdit->text(), QString("tom"));
    }

    // With no file name the save only reports it, and the type 1 folder stays empty.
    void missingFileNameIsReported() {
        chooseType(1);
        QTest::mouseClick(form->Knap3, Qt::LeftButton);
        QCOMPARE(g_messages, QStringList{"Der mangler et filnavn."});
        QVERIFY(QDir(t->dirs.emneDir2).isEmpty());
    }

    // Typing into ordEdit stops at 30 characters, so the 31st 'A' is dropped. A replacement
    // through redigerEdit does keep all 31.
    void wordOf31CharactersOnlyThroughRediger() {
        const QString word31(31, 'A');
        enterLines({"Dyr", "HUND"});
        QTest::keyClicks(form->ordEdit, word31);
        QCOMPARE(form->ordEdit->text(), word31.left(30));

        // Row 1 is "HUND". aRediger copies it into redigerEdit, and aErstat puts the new text in
        // its place and empties the box.
        form->nyEmneListe->setCurrentRow(1);
        form->aRediger->trigger();
        QCOMPARE(form->redigerEdit->text(), QString("HUND"));
        form->redigerEdit->setText(word31);
        form->aErstat->trigger();
        QCOMPARE(form->entries.lines(), QStringList({"Dyr", word31}));
        QCOMPARE(items(form->nyEmneListe), QStringList({"Dyr", word31}));
        QVERIFY(form->redigerEdit->text().isEmpty());
    }

    void movingAtTheEnds() {
        enterLines({"Dyr", "HUND", "KAT", "MUS"});
        // With no current row both move actions are off. Row 0 can only move down and the last row
        // can only move up.
        QVERIFY(!form->aFlytUp->isEnabled() && !form->aFlytNed->isEnabled());
        form->nyEmneListe->setCurrentRow(0);
        QVERIFY(!form->aFlytUp->isEnabled() && form->aFlytNed->isEnabled());
        form->nyEmneListe->setCurrentRow(3);
        QVERIFY(form->aFlytUp->isEnabled() && !form->aFlytNed->isEnabled());
        form->aFlytNed->trigger(); // disabled: nothing happens
        QCOMPARE(form->entries.lines(), QStringList({"Dyr", "HUND", "KAT", "MUS"}));

        // KAT at row 2 moves down to row 3 and the selection follows it. Two moves up take it from
        // 3 to 2 to 1, giving Dyr KAT HUND MUS.
        form->nyEmneListe->setCurrentRow(2);
        form->aFlytNed->trigger();
        QCOMPARE(items(form->nyEmneListe), QStringList({"Dyr", "HUND", "MUS", "KAT"}));
        QCOMPARE(form->nyEmneListe->currentRow(), 3);
        QVERIFY(!form->aFlytNed->isEnabled());
        form->aFlytUp->trigger();
        form->aFlytUp->trigger();
        QCOMPARE(items(form->nyEmneListe), QStringList({"Dyr", "KAT", "HUND", "MUS"}));
        QCOMPARE(form->nyEmneListe->currentRow(), 1);
        // Deleting the current row leaves no row selected, so aSlet turns itself off.
        form->aSlet->trigger();
        QCOMPARE(items(form->nyEmneListe), QStringList({"Dyr", "HUND", "MUS"}));
        QVERIFY(!form->aSlet->isEnabled());
    }

    // The box shows its rows as a plain list box of the same lines would, also after
    // the rows were moved, replaced and deleted and the list scrolled. The last row
    // given a text wider than the box widens every row, as in the list box.
    void entryBoxDrawsAsAListBox() {
        // Dyr plus 29 words named HUNDAA to HUNDZA, then HUNDAB to HUNDCB (i%26 picks the first
        // letter, i/26 the second), which is enough rows to need scrolling.
        QStringList lines{"Dyr"};
        for (int i = 0; i < 29; ++i)
            lines.append(QStringLiteral("HUND") + QChar(u'A' + i % 26) + QChar(u'A' + i / 26));
        enterLines(lines);
        EntryBox* box = form->nyEmneListe;
        box->setCurrentRow(20);
        // Row 20 moves up to 19 and is deleted, leaving 29 rows, so row 28 below is the last one.
        form->aFlytUp->trigger();
        form->aSlet->trigger();
        // Row 3 becomes KAT and the last row becomes a 48-character text wider than the box, which
        // brings in the horizontal scroll bar.
        for (const auto& [row, tekst] : {std::pair{3, QStringLiteral("KAT")},
                                         std::pair{28, QStringLiteral("HUND").repeated(12)}}) {
            box->setCurrentRow(row);
            form->redigerEdit->setText(tekst);
            form->aErstat->trigger();
        }
        box->setCurrentRow(25);
        form->kategoriEdit->setFocus();
        // Whatever the box left for the event loop (the wider rows' layout) is done, as
        // between a user's commands.
        QCoreApplication::processEvents();
        // Row 25 made the list scroll, so the comparison below also covers a scrolled view.
        QVERIFY(box->verticalScrollBar()->value() > 0);

        // A reference QListWidget with the same parent, geometry, uniform row sizes, lines,
        // current row and scroll position must draw pixel for pixel like the box.
        auto* ref = new QListWidget(box->parentWidget());
        ref->setGeometry(box->geometry());
        ref->setUniformItemSizes(true);
        ref->addItems(form->entries.lines());
        ref->setCurrentRow(25);
        ref->show();
        QCoreApplication::processEvents();
        ref->verticalScrollBar()->setValue(box->verticalScrollBar()->value());
        QCOMPARE(items(ref), items(box));
        QCOMPARE(box->grab().toImage(), ref->grab().toImage());
        QVERIFY(box->horizontalScrollBar()->isVisible());
    }

    void switchingTypeClearsEverything() {
        // Writing one file into each type's folder lets the test see the list swap folders when
        // the type changes.
        writeLines(emner(0, "fast"), {"Dyr"});
        writeLines(emner(1, "flere"), {"Dyr", "HUND"});
        form->loadEmnefiler();
        clickItem(form->emneListe, "fast");
        QCOMPARE(form->emneEdit->text(), QString("fast"));
        QVERIFY(form->AloadEmnefil->isEnabled());
        enterLines({"Dyr", "HUND"});
        for (QLineEdit* e : {form->renameEdit, form->kategoriEdit, form->ordEdit, form->redigerEdit,
                             form->filnavnEdit})
            e->setText("x");

        // The type switch shows the type 1 folder, empties the entries and every text box, and
        // turns off loading, since no file is chosen any more.
        chooseType(1);
        QCOMPARE(form->emneType(), 1);
        QCOMPARE(items(form->emneListe), QStringList{"flere"});
        QCOMPARE(form->nyEmneListe->count(), 0);
        QCOMPARE(form->entries.count(), 0);
        for (QLineEdit* e : {form->renameEdit, form->emneEdit, form->kategoriEdit, form->ordEdit,
                             form->redigerEdit, form->filnavnEdit})
            QVERIFY(e->text().isEmpty());
        QVERIFY(!form->AloadEmnefil->isEnabled());
        // The category rule follows the new type: after the emptied list a category.
        form->kategoriEdit->setText("By");
        QVERIFY(form->AinsertKategori->isEnabled());
    }

    void writingOverAnExistingFile() {
        // The old "dyr" content is replaced without a message, and "by" stays listed beside it.
        writeBytes(emner(0, "dyr"), "gammel\r\n");
        writeBytes(emner(0, "by"), "By\r\n");
        form->loadEmnefiler();
        const QStringList lines{"Dyr", "HUND", "KAT", "MUS", "HEST", "KO", "GRIS", "FÅR"};
        enterLines(lines);
        form->filnavnEdit->setText("dyr");
        // Return in the file-name box writes the file, as the Gem fil action does.
        QTest::keyClick(form->filnavnEdit, Qt::Key_Return);
        QCOMPARE(TextFile::read(emner(0, "dyr")), lines);
        // Lines end in CR LF, and Å is written as the single Windows-1252 byte C5.
        QVERIFY(readBytes(emner(0, "dyr")).endsWith("GRIS\r\nF\xC5R\r\n"));
        QCOMPARE(items(form->emneListe), QStringList({"by", "dyr"}));
        QCOMPARE(form->entries.lines(), lines);
        QVERIFY(g_messages.isEmpty());
    }

    // A file is written back in the encoding it was read in, with its mark.
    void rewriteKeepsEncoding_data() {
        QTest::addColumn<int>("encoding");
        QTest::newRow("UTF-16 LE") << int(TextEncoding::Utf16LE);
        QTest::newRow("UTF-16 BE") << int(TextEncoding::Utf16BE);
        QTest::newRow("UTF-8") << int(TextEncoding::Utf8Bom);
        QTest::newRow("Windows-1252") << int(TextEncoding::Ansi);
    }
    void rewriteKeepsEncoding() {
        QFETCH(int, encoding);
        const QStringList lines{"Frugt", "blåbær", "By", "Århus"};
        // The same four lines are encoded once per data row, covering the UTF-16 variants, UTF-8
        // with its mark, and Windows-1252.
        const QByteArray bytes = TextFile::encode(lines, TextEncoding(encoding));
        writeBytes(emner(1, "blandet"), bytes);
        chooseType(1);
        clickItem(form->emneListe, "blandet");
        form->aEmneRediger->trigger();
        QCOMPARE(form->filnavnEdit->text(), QString("blandet"));
        QCOMPARE(items(form->nyEmneListe), lines);

        // The file is emptied after loading, so the equal bytes below must come from the encoding
        // remembered at load, not from reading the file again.
        writeBytes(emner(1, "blandet"), "");
        form->AmakeFile->trigger();
        QCOMPARE(readBytes(emner(1, "blandet")), bytes);
    }

    // A file that vanished after the list was filled cannot be loaded for editing: the
    // command ends with one error message and the entries and the file name stay.
    void vanishedFileIsNotLoaded() {
        // The file exists when the list is filled and is removed only after it is chosen, so the
        // form lists it but cannot open it.
        writeLines(emner(0, "borte"), {"Dyr"});
        form->loadEmnefiler();
        enterLines({"By", "ODENSE"});
        form->filnavnEdit->setText("byer");
        clickItem(form->emneListe, "borte");
        QFile::remove(emner(0, "borte"));
        form->aEmneRediger->trigger();
        QCOMPARE(g_messages.size(), 1);
        QVERIFY(g_messages.first().contains("borte.txt"));
        QCOMPARE(form->entries.lines(), QStringList({"By", "ODENSE"}));
        QCOMPARE(form->filnavnEdit->text(), QString("byer"));
    }

    // Text Windows-1252 cannot hold is written in UTF-8 rather than lost.
    void textOutsideWindows1252IsKept() {
        chooseType(1);
        enter(form->kategoriEdit, "By");
        // These letters are outside Windows-1252, and reading the file back gives them unchanged.
        form->ordEdit->setText("ŁÓDŹ"); // QTest types ASCII only
        QTest::keyClick(form->ordEdit, Qt::Key_Return);
        enter(form->filnavnEdit, "polen");
        QCOMPARE(TextFile::read(emner(1, "polen")), QStringList({"By", "ŁÓDŹ"}));
    }

    // Enter in the rename box writes the file (while "Gem fil" is enabled), never renames.
    void enterInRenameBoxWrites() {
        chooseType(1);
        writeLines(emner(1, "gammel"), {"Dyr", "HUND"});
        form->loadEmnefiler();
        form->filnavnEdit->setText("ny");
        clickItem(form->emneListe, "gammel");
        // aEmneRedigerFilnavn puts the chosen file's name into renameEdit for renaming.
        form->aEmneRedigerFilnavn->trigger();
        QCOMPARE(form->renameEdit->text(), QString("gammel"));
        AnswerNext answer(Answer::Ja);
        // No question is asked, "ny" is written from the name in filnavnEdit, and "gammel" keeps
        // its name.
        enter(form->renameEdit, "x");
        QCOMPARE(answer.asked(), 0);
        QVERIFY(QFile::exists(emner(1, "ny")));
        QVERIFY(QFile::exists(emner(1, "gammel")));
        QVERIFY(!QFile::exists(emner(1, "gammelx")));
        QCOMPARE(items(form->emneListe), QStringList({"gammel", "ny"}));
    }

    // The fixture's rows supply the rename and ja columns: rename or shelve, answered yes or no.
    void shelvingAndRenaming_data() { addShelvingRows(); }
    void shelvingAndRenaming() {
        QFETCH(bool, rename);
        QFETCH(bool, ja);
        chooseType(1);
        writeLines(emner(1, "hold"), {"Dyr", "HUND"});
        form->loadEmnefiler();
        enterLines({"By", "ODENSE"});
        clickItem(form->emneListe, "hold");
        // A rename goes to "Hold 2" in the same folder. Shelving moves the file to the same name
        // in lagerDir2.
        const QString target = rename ? emner(1, "Hold 2") : filSti(t->dirs.lagerDir2, "hold");
        {
            AnswerNext answer(ja ? Answer::Ja : Answer::Nej);
            if (rename) {
                form->renameEdit->setText("Hold 2");
                form->aEmneRename->trigger();
            } else {
                form->aEmneSletFil->trigger();
            }
            QCOMPARE(answer.asked(), 1);
            // The question's fourth line shows the destination path with native separators.
            QCOMPARE(answer.lines.at(3), QDir::toNativeSeparators(target));
        }
        // Yes moves the file and no leaves it. Either way the chosen-file and rename boxes reflect
        // the outcome.
        QCOMPARE(QFile::exists(emner(1, "hold")), !ja);
        QCOMPARE(QFile::exists(target), ja);
        const QStringList shown =
            ja ? (rename ? QStringList{"Hold 2"} : QStringList{}) : QStringList{"hold"};
        QCOMPARE(items(form->emneListe), shown);
        QCOMPARE(form->emneEdit->text(), ja ? QString() : QString("hold"));
        QVERIFY(form->renameEdit->text().isEmpty());
        // The entries being written stay in the topic editor.
        QCOMPARE(form->entries.lines(), QStringList({"By", "ODENSE"}));
    }

    void renamingOntoAnExistingName() {
        writeBytes(emner(0, "a"), "A\r\n");
        writeBytes(emner(0, "b"), "B\r\n");
        form->loadEmnefiler();
        clickItem(form->emneListe, "a");
        form->renameEdit->setText("b");
        // Renaming onto an existing name gives one message. Neither file changes, and the rename
        // box and the choice stay as they were.
        AnswerNext answer(Answer::Ja);
        form->aEmneRename->trigger();
        QCOMPARE(g_messages.size(), 1);
        QCOMPARE(answer.asked(), 1);
        QCOMPARE(readBytes(emner(0, "a")), QByteArray("A\r\n"));
        QCOMPARE(readBytes(emner(0, "b")), QByteArray("B\r\n"));
        QCOMPARE(form->renameEdit->text(), QString("b"));
        QCOMPARE(items(form->emneListe), QStringList({"a", "b"}));
        QCOMPARE(form->emneEdit->text(), QString("a"));
    }

    // The names contain a separator, climb to the parent folder, or are only dots. Both saving and
    // renaming must refuse each of them.
    void unsafeNamesAreRefused_data() {
        QTest::addColumn<QString>("navn");
        QTest::newRow("slash") << "under/navn";
        QTest::newRow("parent folder") << "../ude";
        QTest::newRow("only dots") << "..";
    }
    void unsafeNamesAreRefused() {
        QFETCH(QString, navn);
        chooseType(1);
        writeBytes(emner(1, "hold"), "");
        form->loadEmnefiler();
        clickItem(form->emneListe, "hold");

        form->filnavnEdit->setText(navn);
        form->AmakeFile->trigger();
        QCOMPARE(g_messages.size(), 1);
        QVERIFY(g_messages.first().startsWith("Filnavnet"));

        form->renameEdit->setText(navn);
        AnswerNext answer(Answer::Ja);
        form->aEmneRename->trigger();
        // The rename is refused with a second message before any question is asked, and the typed
        // name stays in the box.
        QCOMPARE(g_messages.size(), 2);
        QCOMPARE(answer.asked(), 0);
        QCOMPARE(form->renameEdit->text(), navn);
        // Only the original file remains, and no ude.txt appears in programDir.
        QCOMPARE(QDir(t->dirs.emneDir2).entryList(QDir::Files), QStringList{"hold.txt"});
        QVERIFY(!QFile::exists(t->dirs.programDir + "/ude.txt"));
    }

    // The control panel's side: what the editor hands back after it closes.
    void choosingThroughTheGateway() {
        Tdeltagerform deltagerform(t->dirs, *spm);
        writeLines(emner(1, "flere"), {"Dyr", "HUND"});
        form->hide();
        chooseType(1);
        // EditorGateway::vaelgEmnefil opens the form and reports whether a file was chosen. The
        // OnModal lambdas act on the form while it is open.
        EditorGateway gateway(*form, deltagerform);
        int type = -1;
        QString navn = "uændret";
        {
            OnModal<Temneform> close([](Temneform* f) { f->Knap4->click(); });
            // Closing with Knap4 returns false and leaves type and navn exactly as they were
            // passed in.
            QVERIFY(!gateway.vaelgEmnefil(type, navn));
        }
        QCOMPARE(type, -1);
        QCOMPARE(navn, QString("uændret"));
        {
            OnModal<Temneform> pick([](Temneform* f) { doubleClickItem(f->emneListe, "flere"); });
            // Double-clicking a listed file returns true, with the form's type and the file name
            // including its .txt extension.
            QVERIFY(gateway.vaelgEmnefil(type, navn));
        }
        QCOMPARE(type, 1);
        QCOMPARE(navn, QString("flere.txt"));
    }

    // What the list shows loads and moves, whatever the case of its extension.
    void listedFileWithItsOwnName() {
        chooseType(1);
        writeLines(t->dirs.emneDir2 + "/HUSDYR.TXT", {"Dyr", "HUND"});
        form->loadEmnefiler();
        // The list shows the name without its upper-case extension, while chosenFile keeps the
        // file's real name.
        clickItem(form->emneListe, "HUSDYR");
        QCOMPARE(form->chosenFile(), QString("HUSDYR.TXT"));
        form->aEmneRediger->trigger();
        QCOMPARE(form->entries.lines(), QStringList({"Dyr", "HUND"}));
        enter(form->kategoriEdit, "By");
        enter(form->ordEdit, "ODENSE");
        form->AmakeFile->trigger();
        // Saving rewrites HUSDYR.TXT itself, so no second file with another case of the name
        // appears.
        QCOMPARE(QDir(t->dirs.emneDir2).entryList(QDir::Files), QStringList{"HUSDYR.TXT"});
        clickItem(form->emneListe, "HUSDYR");
        AnswerNext answer(Answer::Ja);
        form->aEmneSletFil->trigger();
        // Shelving moves the same file, with the two added lines, into lagerDir2.
        QCOMPARE(TextFile::read(t->dirs.lagerDir2 + "/HUSDYR.TXT"),
                 QStringList({"Dyr", "HUND", "By", "ODENSE"}));
        QVERIFY(g_messages.isEmpty());
    }

    // A typed or pasted entry is one line without trailing blanks, and a word the board
    // can show.
    void pastedEntries_data() {
        // Columns: which box gets the text, the text, the entries expected afterwards, and the
        // single expected message (empty for none).
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("besked");
        QTest::newRow("trailing blanks cut") << "ord"
                                             << "HUND \t" << QStringList{"Dyr", "HUND"} << "";
        QTest::newRow("two lines as a category")
            << "kategori"
            << "By\nLand" << QStringList{"Dyr", "HUND"} << "Teksten må kun fylde én linje.";
        QTest::newRow("two lines as a word")
            << "ord"
            << "ÆBLE\r\nPÆRE" << QStringList{"Dyr"} << "Teksten må kun fylde én linje.";
        QTest::newRow("a character beyond the board")
            << "ord" << u"KAT😀"_qs << QStringList{"Dyr"}
            << "Teksten indeholder et tegn, som tavlen ikke kan vise.";
        QTest::newRow("a control character")
            << "kategori"
            << "B\x01y" << QStringList{"Dyr", "HUND"} << "Teksten indeholder et styretegn.";
        QTest::newRow("a replaced word on two lines")
            << "rediger"
            << "KAT\nHUND" << QStringList{"Dyr", "HUND"} << "Teksten må kun fylde én linje.";
    }
    void pastedEntries() {
        QFETCH(QString, box);
        QFETCH(QString, tekst);
        QFETCH(QStringList, lines);
        QFETCH(QString, besked);
        chooseType(1);
        // After "Dyr" a word is next. The second call sends "Dyr" to the category box, which is
        // off after a category, so its Enter adds nothing and only HUND is added. That leaves a
        // category next and gives rediger a row 1.
        enterLines({"Dyr"});
        if (box != "ord")
            enterLines({"Dyr", "HUND"});
        QLineEdit* edit = box == "ord"        ? form->ordEdit
                          : box == "kategori" ? form->kategoriEdit
                                              : form->redigerEdit;
        if (box == "rediger")
            form->nyEmneListe->setCurrentRow(1);
        // setText skips the paste check, so the rule has to be applied when the action runs.
        edit->setText(tekst);
        (box == "ord"        ? form->AinsertOrd
         : box == "kategori" ? form->AinsertKategori
                             : form->aErstat)
            ->trigger();
        // A refused text leaves the entries unchanged. "HUND \t" is added as HUND, without its
        // trailing blanks.
        QCOMPARE(form->entries.lines(), lines);
        QCOMPARE(g_messages, besked.isEmpty() ? QStringList() : QStringList{besked});
    }

    // Several lines pasted into a box of one line are turned away before they show: the
    // box keeps its text and the message says why. The participant editor's name box
    // takes a pasted list (one name a line) instead.
    void pastedLinesRefused_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("kategori") << "kategori";
        QTest::newRow("ord") << "ord";
        QTest::newRow("rediger") << "rediger";
    }
    void pastedLinesRefused() {
        QFETCH(QString, box);
        QLineEdit* edit = box == "ord"        ? form->ordEdit
                          : box == "kategori" ? form->kategoriEdit
                                              : form->redigerEdit;
        edit->setText("AB");
        // The cursor sits between A and B, so an accepted paste lands there: "KAT" gives AKATB.
        edit->setCursorPosition(1);
        QGuiApplication::clipboard()->setText("KAT\nHUND");
        edit->paste();
        QCOMPARE(edit->text(), QString("AB"));
        // The message may arrive after paste() returns, so QTRY_COMPARE waits for it.
        QTRY_COMPARE(g_messages, QStringList{"Teksten må kun fylde én linje."});
        QGuiApplication::clipboard()->setText("KAT");
        edit->paste();
        QCOMPARE(edit->text(), QString("AKATB"));
        QCOMPARE(g_messages.size(), 1);

        // The participant editor's name box accepts the same kind of paste, and its insert action
        // adds each line as its own entry.
        Tdeltagerform deltager(t->dirs, *spm);
        QGuiApplication::clipboard()->setText("Anna\nBo");
        deltager.delEdit->paste();
        deltager.AinsertDeltager->trigger();
        QCOMPARE(deltager.entries.lines(), (QStringList{"Anna", "Bo"}));
    }

    // In every design each tool button of both editors shows whole, inside its side of
    // the window: none is hidden or cut off at an edge.
    void toolButtonsShowInEveryDesign() {
        Tdeltagerform deltager(t->dirs, *spm);
        deltager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&deltager));
        for (const QString& design : Styles::names()) {
            QVERIFY(Styles::setCurrent(design));
            QApplication::processEvents(); // lets the windows lay out in the new style
            for (EditorDialog* editor : std::initializer_list<EditorDialog*>{form, &deltager}) {
                const QList<QToolButton*> buttons = editor->findChildren<QToolButton*>();
                // The topic editor has nine tool buttons and the participant editor seven.
                QCOMPARE(buttons.size(), editor == form ? 9 : 7);
                for (QToolButton* button : buttons) {
                    const QString where = design + ": " + button->defaultAction()->text();
                    QVERIFY2(button->isVisible(), qPrintable(where));
                    // Walks from the button up to the editor and checks that each widget lies
                    // fully inside its parent's rectangle, so no ancestor clips it.
                    for (QWidget* w = button; w != editor; w = w->parentWidget())
                        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                                 qPrintable(where));
                }
            }
        }
        // Puts the Windows design back after trying them all.
        QVERIFY(Styles::setCurrent("Windows"));
    }

    void toolButtonsShowPicturesAndHints() {
        QSignalSpy hints(form, &EditorDialog::hint);
        // The form's tool buttons are spread over two ToolRows, nine in all.
        const QList<ToolRow*> rows = form->findChildren<ToolRow*>();
        QCOMPARE(rows.size(), 2);
        int buttons = 0;
        for (ToolRow* row : rows) {
            for (QToolButton* button : row->findChildren<QToolButton*>()) {
                QAction* action = button->defaultAction();
                ++buttons;
                QVERIFY(!button->icon().isNull());
                QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
                // Each button shows only its icon, and its tooltip is its action's status tip.
                QCOMPARE(button->toolTip(), action->statusTip());
                // A synthetic enter event at (1, 1) makes the form emit hint with that button's
                // status tip.
                QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
                QApplication::sendEvent(button, &enter);
                QCOMPARE(hints.last().at(0).toString(), action->statusTip());
            }
        }
        QCOMPARE(buttons, 9);
        QCOMPARE(form->aEmneSletFil->statusTip(), QString("Flyt valgte fil til lager"));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestEmneform)
#include "tst_emneform.moc"
