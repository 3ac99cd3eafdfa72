// Editing a long topic list: one word inserted, or the selected one deleted or moved,
// with 1 000 and 100 000 entries in the editor's list box.
#include "datafolders.h"
#include "emneform.h"
#include "filelistbox.h"
#include "spmform.h"
#include "textfile.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

class BenchEditors : public QObject {
    Q_OBJECT

private slots:
    void edit_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("command");
        for (int entries : {1000, 100000}) {
            for (const char* command : {"indsaet", "slet", "flyt op"})
                QTest::addRow("%d %s", entries, command) << entries << QString::fromLatin1(command);
        }
    }
    void edit() {
        QFETCH(int, entries);
        QFETCH(QString, command);
        QTemporaryDir tmp;
        DataFolders folders = DataFolders::under(tmp.path());
        folders.create();
        QStringList lines{QStringLiteral("Dyr")};
        for (int i = 1; i < entries; ++i)
            lines.append(QStringLiteral("ORD%1").arg(i));
        TextFile::write(folders.emneDir1 + QStringLiteral("/Lang.txt"), lines);

        TspmForm spm;
        Temneform form(folders, spm);
        form.loadEmnefiler();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.emneListe->setCurrentRow(0);
        form.aEmneRediger->trigger();
        QCOMPARE(form.nyEmneListe->count(), entries);
        form.nyEmneListe->setCurrentRow(entries / 2);

        QAction* action = command == QStringLiteral("indsaet") ? form.AinsertOrd
                          : command == QStringLiteral("slet")  ? form.aSlet
                                                               : form.aFlytUp;
        QBENCHMARK {
            if (action == form.AinsertOrd)
                form.ordEdit->setText(QStringLiteral("ELEFANT"));
            if (action == form.aSlet)
                form.nyEmneListe->setCurrentRow(entries / 2);
            QVERIFY(action->isEnabled());
            action->trigger();
            // The box is painted as after a keystroke.
            form.nyEmneListe->viewport()->repaint();
        }
    }
};

QTEST_MAIN(BenchEditors)
#include "bench_editors.moc"
