#include "messages.h"

#include "kommando.h"
#include "windowplacement.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>

namespace Messages {

namespace {

Recorder g_recorder = nullptr;
bool g_svar = true;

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

// A box of the game master's: on the control panel's screen, above the panel when it
// has no other window of the program to belong to.
class Boks : public QMessageBox {
public:
    Boks(Icon icon, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, QStringLiteral("Tavlix"), text, buttons, egenEjer(parent)) {}

protected:
    void showEvent(QShowEvent* event) override {
        // The box has its size and Qt's place here, before it reaches the screen.
        QMessageBox::showEvent(event);
        if (!event->spontaneous() && WindowPlacement::panel() != nullptr)
            WindowPlacement::vedPanelet(this);
    }

private:
    // A box of a window on another screen (the board on the projector) belongs to the
    // panel, so it stays above the panel that is always on top.
    static QWidget* egenEjer(QWidget* parent) {
        QWidget* panel = WindowPlacement::panel();
        if (parent == nullptr || (panel != nullptr && !WindowPlacement::paaPaneletsSkaerm(parent)))
            return panel;
        return parent;
    }
};

void show(Kind kind, const QString& message, QWidget* parent) {
    const QString text = fitted(message);
    if (g_recorder) {
        g_recorder(kind, text);
        return;
    }
    const auto icon = kind == Kind::Info ? QMessageBox::Information : QMessageBox::Critical;
    const auto button = kind == Kind::ErrorClose ? QMessageBox::Close : QMessageBox::Ok;
    Boks(icon, text, button, parent).exec();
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

bool question(const QString& text, QWidget* parent) {
    if (g_recorder) {
        g_recorder(Kind::Question, text);
        return g_svar;
    }
    Boks box(QMessageBox::Question, fitted(text), QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nej"));
    // A slip of the hand keeps the game going.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void setAnswer(bool answer) {
    g_svar = answer;
}

void setRecorder(Recorder recorder) {
    g_recorder = recorder;
}

} // namespace Messages

namespace Kommando {

bool koer(QWidget* parent, const std::function<void()>& kommando) {
    return koer(kommando, [parent](const QString& tekst) { Messages::error(tekst, parent); });
}

} // namespace Kommando
