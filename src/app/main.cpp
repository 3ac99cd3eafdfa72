#include "datafolders.h"
#include "messages.h"
#include "options.h"
#include "styles.h"
#include "tavlixapplication.h"
#include "tavlixerror.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QMainWindow>

// The board window until the game windows take over: it keeps the data folders and
// the options file.
class MainWindow : public QMainWindow {
public:
    MainWindow() {
        setWindowTitle(QStringLiteral("Tavlix"));
        resize(800, 600);
        m_folders = DataFolders::under(DataFolders::defaultRoot());
        m_folders.create();
        if (OptionsFile::read(m_folders.optFilnavn, m_options))
            Styles::setCurrent(m_options.designname, true);
        const QRect frame(m_options.mainLeft, m_options.mainTop, width(), height());
        if (m_options.hasMainPos && WindowPlacement::reachable(frame))
            move(frame.topLeft());
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        m_options.mainTop = y();
        m_options.mainLeft = x();
        OptionsFile::write(m_folders.optFilnavn, m_options);
        event->accept();
    }

private:
    DataFolders m_folders;
    TavlixOptions m_options;
};

int main(int argc, char* argv[]) {
    TavlixApplication app(argc, argv);
    try {
        MainWindow window;
        window.show();
        return app.exec();
    } catch (const TavlixError& e) {
        Messages::error(e.message());
        return 1;
    }
}
