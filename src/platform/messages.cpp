#include "messages.h"

#include "kommando.h"

#include <QMessageBox>
#include <QRegularExpression>

namespace Messages {

namespace {

Recorder g_recorder = nullptr;

constexpr qsizetype maxLines = 12;
constexpr qsizetype maxLineLength = 120;
const QString ellipsis = QStringLiteral("…");

// Long lines lose their middle (a path keeps its start and its file name);
// lines beyond the last that fits become one "…".
QString fitted(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > maxLines) {
        lines.resize(maxLines - 1);
        lines << ellipsis;
    }
    for (QString& line : lines) {
        if (line.size() > maxLineLength) {
            const qsizetype half = (maxLineLength - 1) / 2;
            line = line.left(half) + ellipsis + line.right(half);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void show(Kind kind, const QString& message, QWidget* parent) {
    const QString text = fitted(message);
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

QString citat(const QString& text, qsizetype max) {
    const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const QString line = lineEnd < 0 ? text : text.left(lineEnd);
    if (line.size() <= max && lineEnd < 0)
        return line;
    return line.left(max) + ellipsis;
}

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

namespace Kommando {

bool kor(QWidget* parent, const std::function<void()>& kommando) {
    return kor(kommando, [parent](const QString& tekst) { Messages::error(tekst, parent); });
}

} // namespace Kommando
