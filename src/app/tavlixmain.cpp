#include "tavlixmain.h"

#include "billeder.h"
#include "datafolders.h"
#include "eninstans.h"
#include "foerstebillede.h"
#include "kommandolinje.h"
#include "kontrolform.h"
#include "mainform.h"
#include "messages.h"
#include "randomsource.h"
#include "tavlixapplication.h"
#include "tavlixerror.h"
#include "tavlixfonts.h"
#include "tavlixregler.h"
#include "tavlixvinduer.h"
#include "themeicon.h"

#include <QStandardPaths>

int tavlixMain(int argc, char* argv[], const std::function<void(TavlixVinduer&)>& vist) {
    // "--help", "--version" and a missing display end here, before the data folder.
    if (const auto status = Kommandolinje::foerStart(argc, argv))
        return *status;
    TavlixApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlix"));
    QApplication::setApplicationVersion(Regler::version());
    QApplication::setWindowIcon(Billeder::programIkon());
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.tavlix.Tavlix"));
    // The control panel's menu stays in the panel, on the game master's screen; asking
    // the desktop for a global menu bar costs a session bus round trip before the first
    // frame.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // What the windows' fonts and drawn icons took measuring and drawing at the last start.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    TavlixFonts::husk(cache + QStringLiteral("/skrifttyper.txt"));
    huskTegninger(cache + QStringLiteral("/ikoner.dat"));
    // A second program on the same data folder ends before it touches a file.
    EnInstans instans(DataFolders::defaultRoot());
    if (!instans.alene()) {
        if (!EnInstans::bedAndenVise())
            Messages::info(EnInstans::optaget());
        return 0;
    }
    ClockRandom random;
    try {
        TavlixVinduer vinduer(DataFolders::defaultRoot(), random);
        instans.rodLavet();
        vinduer.show();
        // Answering a second start takes the session bus: once the windows are on screen.
        FoersteBillede svar({vinduer.mainform.get(), vinduer.kontrolform.get()}, [&] {
            instans.svarAndre([&vinduer] { vinduer.visVinduer(); });
            TavlixFonts::efterproev();
            efterproevTegninger();
        });
        if (vist)
            vist(vinduer);
        return app.exec();
    } catch (const TavlixError& e) {
        // A data folder that cannot be made: nothing can be played.
        Messages::error(e.message());
        return 1;
    }
}
