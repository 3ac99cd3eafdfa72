#pragma once

// Shared by the editor tests: a data folder tree in a temporary folder, file helpers,
// recorded messages and answers to the question window.

#include "datafolders.h"
#include "messages.h"
#include "spmform.h"
#include "textfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>
#include <functional>

struct TempFolders {
    QTemporaryDir tmp;
    DataFolders dirs = DataFolders::under(tmp.path());
    TempFolders() { dirs.create(); }
};

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void writeLines(const QString& path, const QStringList& lines) {
    TextFile::write(path, lines);
}

// The texts of a list box's rows, as the box shows them.
inline QStringList items(const QAbstractItemView* list) {
    QStringList names;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i)
        names.append(model->index(i, 0).data().toString());
    return names;
}

inline void clickItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

// Chooses the item and double-clicks it, as a person does.
inline void doubleClickItem(QListWidget* list, const QString& text) {
    clickItem(list, text);
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(found.first()).center());
}

inline void enter(QLineEdit* edit, const QString& text) {
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Rows of the editors' shelving tests: move to store or rename, answered Ja or Nej.
inline void addShelvingRows() {
    QTest::addColumn<bool>("rename");
    QTest::addColumn<bool>("ja");
    QTest::newRow("to store, Ja") << false << true;
    QTest::newRow("to store, Nej") << false << false;
    QTest::newRow("rename, Ja") << true << true;
    QTest::newRow("rename, Nej") << true << false;
}

inline QStringList g_messages;

// Records every message box instead of showing it.
inline void recordMessages() {
    g_messages.clear();
    Messages::setRecorder([](Messages::Kind, const QString& text) { g_messages.append(text); });
}

// Runs act on the next modal window of type W once it is shown. The pending action is
// dropped when this object goes out of scope, so it never reaches a later test.
template <class W> class OnModal {
public:
    explicit OnModal(std::function<void(W*)> act) : m_act(std::move(act)) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible()) {
                m_timer.start(10); // not shown yet
                return;
            }
            ++count;
            m_act(w);
        });
        m_timer.start(0);
    }
    int count = 0;

private:
    std::function<void(W*)> m_act;
    QTimer m_timer;
};

enum class Answer { Ja, Nej, Close };

// Answers the next question window and keeps what it showed.
class AnswerNext {
public:
    explicit AnswerNext(Answer answer)
        : m_on([this, answer](TspmForm* spm) {
              lines = spm->info->toPlainText().split(QLatin1Char('\n'));
              width = spm->width();
              showsAll = showsEveryLine(spm);
              onScreen = spm->screen()->availableGeometry().contains(spm->frameGeometry());
              if (answer == Answer::Ja)
                  spm->okButton->click();
              else if (answer == Answer::Nej)
                  spm->cancelButton->click();
              else
                  spm->close();
          }) {}
    int asked() const { return m_on.count; }
    QStringList lines;
    int width = 0;
    bool showsAll = false;
    bool onScreen = false;

private:
    // Every line's end lies inside the text box's visible area and no scroll bar shows.
    static bool showsEveryLine(TspmForm* spm) {
        const QRect visible = spm->info->viewport()->rect();
        for (QTextBlock b = spm->info->document()->firstBlock(); b.isValid(); b = b.next()) {
            QTextCursor end(b);
            end.movePosition(QTextCursor::EndOfBlock);
            if (!visible.contains(spm->info->cursorRect(end)))
                return false;
        }
        return !spm->info->horizontalScrollBar()->isVisible() &&
               !spm->info->verticalScrollBar()->isVisible();
    }

    OnModal<TspmForm> m_on;
};
