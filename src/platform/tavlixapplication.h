#pragma once

#include <QApplication>

// The application object. Its notify is the one top-level error handler: an error a
// command did not handle is shown in an error box, the rest of that command is skipped
// and the program goes on. Nothing is rolled back.
class TavlixApplication : public QApplication {
    Q_OBJECT
public:
    TavlixApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
