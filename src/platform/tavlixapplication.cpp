/*
 * Starts the application with Qt's Danish translations where they are found, and stops exceptions
 * from escaping event delivery.
 */
#include "tavlixapplication.h"

#include "messages.h"
#include "tavlixerror.h"

#include <QLibraryInfo>

TavlixApplication::TavlixApplication(int& argc, char** argv) : QApplication(argc, argv) {
    const QString mappe = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // installTranslator runs only when load found the file; m_qtPaaDansk is true only when both
    // succeed.
    m_qtPaaDansk =
        m_qtbase.load(QStringLiteral("qtbase_da"), mappe) && installTranslator(&m_qtbase);
    // The help view's own menu, where the web engine brings a translation.
    if (m_webengine.load(QStringLiteral("qtwebengine_da"), mappe))
        installTranslator(&m_webengine);
}

bool TavlixApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const TavlixError& e) {
        Messages::error(e.message());
    } catch (const std::exception& e) {
        Messages::error(QString::fromLocal8Bit(e.what()));
    }
    // An event whose handler threw counts as not handled.
    return false;
}
