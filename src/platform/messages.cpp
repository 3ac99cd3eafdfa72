#include "messages.h"

#include <QMessageBox>

namespace Messages {

namespace {

Recorder g_recorder = nullptr;

void show(Kind kind, const QString& text, QWidget* parent) {
    if (g_recorder) {
        g_recorder(kind, text);
        return;
    }
    const QString title = QStringLiteral("Tavlix");
    switch (kind) {
    case Kind::Info:
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
        break;
    case Kind::Error:
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
        break;
    case Kind::ErrorClose:
        QMessageBox::critical(parent, title, text, QMessageBox::Close);
        break;
    }
}

} // namespace

void info(const QString& text, QWidget* parent) {
    show(Kind::Info, text, parent);
}

void error(const QString& text, QWidget* parent) {
    show(Kind::Error, text, parent);
}

void errorClose(const QString& text, QWidget* parent) {
    show(Kind::ErrorClose, text, parent);
}

void setRecorder(Recorder recorder) {
    g_recorder = recorder;
}

} // namespace Messages
