#pragma once

#include <QString>
#include <stdexcept>

// An error a command does not handle itself. It travels up to the command's
// boundary (Kommando::koer), which shows its text and skips the rest of the command.
class TavlixError : public std::runtime_error {
public:
    explicit TavlixError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
