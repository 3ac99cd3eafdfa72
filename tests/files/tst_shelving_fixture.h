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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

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

inline QStringList g_messages;

// Records every message box instead of showing it.
inline void recordMessages() {
    g_messages.clear();
    Messages::setRecorder([](Messages::Kind, const QString& text) { g_messages.append(text); });
}

enum class Answer { Ja, Nej, Close, None };

// Answers the next modal question window with answer. The pending answer is dropped
// when this object goes out of scope, so it never reaches a later test.
// Answer::None answers nothing (for commands that must not ask).
class AnswerNext {
public:
    explicit AnswerNext(Answer answer) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            auto* spm = qobject_cast<TspmForm*>(QApplication::activeModalWidget());
            if (!spm || !spm->isVisible()) {
                m_timer.start(10); // not asked yet
                return;
            }
            ++asked;
            lines = spm->info->toPlainText().split(QLatin1Char('\n'));
            width = spm->width();
            if (answer == Answer::Ja)
                spm->okButton->click();
            else if (answer == Answer::Nej)
                spm->cancelButton->click();
            else
                spm->close();
        });
        if (answer != Answer::None)
            m_timer.start(0);
    }
    int asked = 0;
    QStringList lines;
    int width = 0;

private:
    QTimer m_timer;
};
