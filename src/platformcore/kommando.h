#pragma once

#include <QString>

#include <functional>

class QWidget;

// The boundary of every user command (a menu item, a button, a key, a click on a
// grid). An error the command does not handle itself ends it there: its Danish text
// is shown, the rest of the command is skipped, and the exception never travels
// into Qt's signal code.
namespace Kommando {

// Runs kommando; when it ends in an error, visFejl gets the error's Danish text and
// the result is false.
bool koer(const std::function<void()>& kommando,
          const std::function<void(const QString&)>& visFejl);

// As above, the error shown in an error box over parent (in the windows' part of
// the platform library, with the message boxes).
bool koer(QWidget* parent, const std::function<void()>& kommando);

} // namespace Kommando
