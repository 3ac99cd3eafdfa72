/*
 * Tests the application-wide services. Kommando::koer runs a command so that a thrown error
 * becomes one error message instead of escaping into Qt's signal code. Messages::citat shortens
 * quoted text, the message boxes are sized and labelled, and Qt's own widget texts appear in
 * Danish. Message tests either record through MessageRecorder or read and close a real box from a
 * zero-delay timer that fires inside the box's own event loop. main builds a TavlixApplication
 * itself, because qtsEgneTeksterPaaDansk casts qApp to that type.
 */
#include "kommando.h"
#include "messagerecorder.h"
#include "tavlixapplication.h"
#include "tavlixerror.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

class TstTavlixApplication : public QObject {
    Q_OBJECT

private slots:
    // A command that fails part way, run at the command boundary: its later steps
    // are skipped, earlier ones stay, nothing crosses Qt's signal code, and the next
    // command runs as usual.
    void errorFromCommand_data() {
        QTest::addColumn<bool>("tavlixError");
        QTest::newRow("TavlixError") << true;
        QTest::newRow("std::exception") << false;
    }
    void errorFromCommand() {
        QFETCH(bool, tavlixError);
        MessageRecorder recorder;
        QPushButton button("Gem");
        QStringList steps;
        int clicks = 0;
        QList<bool> ended;
        connect(&button, &QPushButton::clicked, this, [&] {
            // koer returns whether the command ran to its end, which is collected in ended: false
            // for the throwing first click and true for the second.
            ended << Kommando::koer(&button, [&] {
                steps << QString("start %1").arg(++clicks);
                // Only the first click throws, after "start 1" is recorded, so that step stays
                // while "done" is skipped.
                if (clicks == 1) {
                    if (tavlixError)
                        throw TavlixError(u"Filen \"x.txt\" kan ikke skrives: disken er fuld"_qs);
                    throw std::runtime_error("bad_alloc-ish");
                }
                steps << "done";
            });
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);

        QCOMPARE(steps, (QStringList{"start 1", "start 2", "done"}));
        QCOMPARE(ended, (QList<bool>{false, true}));
        // A TavlixError's text is shown unchanged. Any other std::exception gets the generic
        // Danish prefix before its what() text.
        const QString text = tavlixError ? u"Filen \"x.txt\" kan ikke skrives: disken er fuld"_qs
                                         : u"Der opstod en uventet fejl: bad_alloc-ish"_qs;
        QCOMPARE(recorder.entries, (QList<MessageRecorder::Entry>{{Messages::Kind::Error, text}}));
    }

    void citat_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("short") << "abc"
                               << "abc";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("exactly 30") << QString(30, u'a') << QString(30, u'a');
        // Past 30 characters the first 30 are kept and an ellipsis is added, so 31 a's become 30
        // a's plus "…".
        QTest::newRow("long") << QString(31, u'a') << QString(30, u'a') + QStringLiteral("…");
        // Text from the first line break on is dropped and marked with an ellipsis. This holds for
        // a CRLF break and for a trailing LF with nothing after it.
        QTest::newRow("lines") << "12\r\n34"
                               << "12…";
        QTest::newRow("lone LF") << "12\n"
                                 << "12…";
    }
    void citat() {
        QFETCH(QString, input);
        QTEST(Messages::citat(input), "quoted");
    }

    // However long the text, the box and its button stay on the screen.
    void hugeTextFitsTheScreen() {
        QSize shown;
        // The timer fires inside the modal loop that Messages::error runs, so the box can be
        // measured and closed. Without a box, shown stays invalid and the check below fails.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->frameGeometry().size();
            box->reject();
        });
        // 1000 short lines plus one 5000-character line stress both the height and the width of
        // the box.
        QStringList lines(1000, QStringLiteral("1234567890"));
        lines << QString(5000, u'y');
        Messages::error(lines.join(u'\n'));
        QVERIFY(shown.isValid());
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        // The height must stay under half of the available screen height and the width under its
        // full width.
        QVERIFY2(shown.height() < screen.height() / 2 && shown.width() < screen.width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    }

    // Without a recorder the texts appear in real boxes with the right buttons.
    void boxes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::newRow("info") << int(Messages::Kind::Info) << QMessageBox::Information
                              << QMessageBox::Ok;
        QTest::newRow("error") << int(Messages::Kind::Error) << QMessageBox::Critical
                               << QMessageBox::Ok;
        QTest::newRow("error with close")
            << int(Messages::Kind::ErrorClose) << QMessageBox::Critical << QMessageBox::Close;
        QTest::newRow("question") << int(Messages::Kind::Question) << QMessageBox::Question
                                  << QMessageBox::Yes;
    }
    void boxes() {
        QFETCH(int, kind);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QMessageBox::StandardButton, button);
        // Read the box from inside its loop, then close it, so a failure cannot hang.
        QString title, shownText;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        bool rightButton = false;
        QString defaultButton; // the box and its buttons are gone when it returns
        QStringList buttonTexts;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            shownText = box->text();
            shownIcon = box->icon();
            buttons = box->buttons();
            for (QAbstractButton* b : buttons)
                buttonTexts << b->text();
            if (box->defaultButton())
                defaultButton = box->defaultButton()->text();
            // The expected button is clicked when present, otherwise the box is rejected, so the
            // box always closes and the call below returns.
            rightButton = box->button(button) != nullptr;
            if (rightButton)
                box->button(button)->click();
            else
                box->reject();
        });
        const QString text = u"Der blev ikke indført emner."_qs;
        // The kind travels through the data table as an int and is cast back here.
        switch (Messages::Kind(kind)) {
        case Messages::Kind::Info:
            Messages::info(text);
            break;
        case Messages::Kind::Error:
            Messages::error(text);
            break;
        case Messages::Kind::ErrorClose:
            Messages::errorClose(text);
            break;
        case Messages::Kind::Question:
            // "Ja" was clicked; "Nej" is the default, so Enter keeps the game going.
            QVERIFY(Messages::question(text));
            QCOMPARE(buttonTexts, (QStringList{"&Ja", "&Nej"}));
            QCOMPARE(defaultButton, QString("&Nej"));
            // Returns early: the question box's title, icon and button count are not checked.
            return;
        }
        QCOMPARE(title, QString("Tavlix"));
        QCOMPARE(shownText, text);
        QCOMPARE(shownIcon, icon);
        QCOMPARE(buttons.size(), 1);
        QVERIFY(rightButton);
    }

    // Qt's own texts are Danish from the start: an edit box's context menu (the guess
    // box's) and a standard button.
    void qtsEgneTeksterPaaDansk() {
        // The cast relies on main having made a TavlixApplication. The failure message names the
        // package that provides the translation.
        QVERIFY2(static_cast<TavlixApplication*>(qApp)->qtPaaDansk(),
                 "Qt's Danish translation (Debian: qt6-translations-l10n)");
        QLineEdit edit(QStringLiteral("abc"));
        // createStandardContextMenu hands ownership of the menu to the caller, hence the
        // unique_ptr.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList tekster;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                tekster << a->text().section(u'\t', 0, 0);
        QCOMPARE(tekster, (QStringList{"&Fortryd", "&Omgør", "K&lip", "&Kopiér", "&Sæt ind", "Slet",
                                       "Markér alt"}));
        QDialogButtonBox knapper(QDialogButtonBox::Close);
        QCOMPARE(knapper.button(QDialogButtonBox::Close)->text(), QString("Luk"));
    }
};

int main(int argc, char* argv[]) {
    // The application object must exist before qExec runs the slots. It must also be a
    // TavlixApplication for the cast in qtsEgneTeksterPaaDansk.
    TavlixApplication app(argc, argv);
    TstTavlixApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tavlixapplication.moc"
