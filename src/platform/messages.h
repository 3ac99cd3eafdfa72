#pragma once

#include <QString>

class QWidget;

// The message boxes of the game. Tests replace the shown boxes with a recorder
// (see setRecorder) so no modal box blocks a test run.
namespace Messages {

// Information box with an OK button ("Der blev ikke indført emner.").
void info(const QString& text, QWidget* parent = nullptr);

// Error box with an OK button; used by the top-level error handler.
void error(const QString& text, QWidget* parent = nullptr);

// Error box with a Close button (the style service's "Style '%s' not found").
void errorClose(const QString& text, QWidget* parent = nullptr);

enum class Kind { Info, Error, ErrorClose };
using Recorder = void (*)(Kind kind, const QString& text);
// While a recorder is set, messages go to it instead of a box. nullptr restores boxes.
void setRecorder(Recorder recorder);

} // namespace Messages
