// Editing a long list in the topic and participant editors: one entry inserted, or the
// selected one deleted or moved, with 1 000 and 100 000 entries in the editor's list box;
// and a topic file of that many entries opened into the topic editor and saved from it.
#include "datafolders.h"
#include "deltagerform.h"
#include "emneform.h"
#include "entrybox.h"
#include "filelistbox.h"
#include "spmform.h"
#include "textfile.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Kommandoer {
    EntryBox* liste;
    QLineEdit* edit;
    QAction* indsaet;
    QAction* slet;
    QAction* flytOp;
};

} // namespace

class BenchEditors : public QObject {
    Q_OBJECT

private slots:
    void edit_data() {
        QTest::addColumn<bool>("emner");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("command");
        for (bool emner : {true, false}) {
            for (int entries : {1000, 100000}) {
                for (const char* command : {"indsaet", "slet", "flyt op"})
                    QTest::addRow("%s %d %s", emner ? "emne" : "deltagere", entries, command)
                        << emner << entries << QString::fromLatin1(command);
            }
        }
    }
    void edit() {
        QFETCH(bool, emner);
        QFETCH(int, entries);
        QFETCH(QString, command);
        QTemporaryDir tmp;
        DataFolders folders = DataFolders::under(tmp.path());
        folders.create();
        TspmForm spm;
        std::unique_ptr<FileEditor> form;
        Kommandoer k{};
        if (emner) {
            QStringList lines{QStringLiteral("Dyr")};
            for (int i = 1; i < entries; ++i)
                lines.append(QStringLiteral("ORD%1").arg(i));
            TextFile::write(folders.emneDir1 + QStringLiteral("/Lang.txt"), lines);
            auto* e = new Temneform(folders, spm);
            form.reset(e);
            e->loadEmnefiler();
            e->show();
            e->emneListe->setCurrentRow(0);
            e->aEmneRediger->trigger();
            k = {e->nyEmneListe, e->ordEdit, e->AinsertOrd, e->aSlet, e->aFlytUp};
        } else {
            // Far more names than a participant file may hold: pasted in, a piece at a
            // time, as a line edit holds at most 32767 characters.
            auto* d = new Tdeltagerform(folders, spm);
            form.reset(d);
            d->loadDeltagerfiler();
            d->show();
            for (int i = 0; i < entries; i += 1000) {
                QStringList navne;
                for (int j = i; j < qMin(i + 1000, entries); ++j)
                    navne.append(QStringLiteral("Deltager %1").arg(j));
                d->delEdit->setText(navne.join(u'\n'));
                d->AinsertDeltager->trigger();
            }
            k = {d->delListe, d->delEdit, d->AinsertDeltager, d->aSlet, d->aFlytUp};
        }
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(k.liste->count(), entries);
        k.liste->setCurrentRow(entries / 2);

        QAction* action = command == QStringLiteral("indsaet") ? k.indsaet
                          : command == QStringLiteral("slet")  ? k.slet
                                                               : k.flytOp;
        QBENCHMARK {
            if (action == k.indsaet)
                k.edit->setText(QStringLiteral("ELEFANT"));
            // The middle of what is left: the list shrinks by one a round.
            if (action == k.slet)
                k.liste->setCurrentRow(k.liste->count() / 2);
            QVERIFY(action->isEnabled());
            action->trigger();
            // The box is painted as after a keystroke.
            k.liste->viewport()->repaint();
        }
    }

    void openSave_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("gem");
        for (int entries : {1000, 100000}) {
            QTest::addRow("aabn %d", entries) << entries << false;
            QTest::addRow("gem %d", entries) << entries << true;
        }
    }
    // From the command to the list painted.
    void openSave() {
        QFETCH(int, entries);
        QFETCH(bool, gem);
        QTemporaryDir tmp;
        DataFolders folders = DataFolders::under(tmp.path());
        folders.create();
        QStringList lines{QStringLiteral("Dyr")};
        for (int i = 1; i < entries; ++i)
            lines.append(QStringLiteral("ORD%1").arg(i));
        TextFile::write(folders.emneDir1 + QStringLiteral("/Lang.txt"), lines);
        TspmForm spm;
        Temneform e(folders, spm);
        e.loadEmnefiler();
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.emneListe->setCurrentRow(0);
        if (gem)
            e.aEmneRediger->trigger();
        int n = 0;
        QBENCHMARK {
            if (gem) {
                // A new file each time, as the list of files grows by one.
                e.filnavnEdit->setText(QStringLiteral("Ny%1").arg(n++));
                QVERIFY(e.AmakeFile->isEnabled());
                e.AmakeFile->trigger();
            } else {
                e.emneListe->setCurrentRow(0);
                e.aEmneRediger->trigger();
            }
            e.nyEmneListe->viewport()->repaint();
        }
        QCOMPARE(e.nyEmneListe->count(), entries);
    }
};

QTEST_MAIN(BenchEditors)
#include "bench_editors.moc"
