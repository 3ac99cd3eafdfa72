#pragma once

#include <QApplication>

// The application object. Commands catch their errors at their own boundary
// (Kommando::kor); notify is only the last resort for one that slipped through: it
// shows the text in an error box and the program goes on.
class TavlixApplication : public QApplication {
    Q_OBJECT
public:
    TavlixApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
