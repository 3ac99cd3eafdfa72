#pragma once

#include <QString>

class QWidget;

// The message boxes of the game. A text longer than a box can show is cut, so the
// box and its button stay on the screen. Tests replace the shown boxes with a recorder
// (see setRecorder) so no modal box blocks a test run.
namespace Messages {

// Information box with an OK button ("Der blev ikke indført emner.").
void info(const QString& text, QWidget* parent = nullptr);

// Error box with an OK button; used by the top-level error handler.
void error(const QString& text, QWidget* parent = nullptr);

// Error box with a Close button (the style service's "Style '%s' not found").
void errorClose(const QString& text, QWidget* parent = nullptr);

// Question box with "Ja" and "Nej", "Nej" the default; true for "Ja".
bool question(const QString& text, QWidget* parent = nullptr);

// A piece of the user's input fit to quote in a message: its first line, cut to
// at most max characters, with "…" where it was cut.
QString citat(const QString& text, qsizetype max = 30);

enum class Kind { Info, Error, ErrorClose, Question };
using Recorder = void (*)(Kind kind, const QString& text);
// While a recorder is set, messages go to it instead of a box. nullptr restores boxes.
void setRecorder(Recorder recorder);
// The answer a recorded question gets; "Ja" until set.
void setAnswer(bool answer);

} // namespace Messages
