#include "tavlixapplication.h"

#include "messages.h"
#include "tavlixerror.h"

TavlixApplication::TavlixApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TavlixApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const TavlixError& e) {
        Messages::error(e.message());
    } catch (const std::exception& e) {
        Messages::error(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
