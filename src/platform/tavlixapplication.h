#pragma once

#include <QApplication>
#include <QTranslator>

// The application object. Commands catch their errors at their own boundary
// (Kommando::koer); notify is only the last resort for one that slipped through: it
// shows the text in an error box and the program goes on.
// Qt's own texts (the edit boxes' context menus, the standard buttons) are Danish
// from the start, wherever Qt's Danish translation is installed.
class TavlixApplication : public QApplication {
    Q_OBJECT
public:
    TavlixApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Whether Qt's Danish translation was found and is in force.
    bool qtPaaDansk() const { return m_qtPaaDansk; }

private:
    QTranslator m_qtbase;
    QTranslator m_webengine;
    bool m_qtPaaDansk = false;
};
