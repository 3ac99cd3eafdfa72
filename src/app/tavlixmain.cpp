#include "tavlixmain.h"

#include "billeder.h"
#include "datafolders.h"
#include "messages.h"
#include "randomsource.h"
#include "tavlixapplication.h"
#include "tavlixerror.h"
#include "tavlixregler.h"
#include "tavlixvinduer.h"

int tavlixMain(int argc, char* argv[], const std::function<void(TavlixVinduer&)>& vist) {
    TavlixApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlix"));
    QApplication::setApplicationVersion(Regler::version());
    QApplication::setWindowIcon(Billeder::programIkon());
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.tavlix.Tavlix"));
    ClockRandom random;
    try {
        TavlixVinduer vinduer(DataFolders::defaultRoot(), random);
        vinduer.show();
        if (vist)
            vist(vinduer);
        return app.exec();
    } catch (const TavlixError& e) {
        // A data folder that cannot be made: nothing can be played.
        Messages::error(e.message());
        return 1;
    }
}
