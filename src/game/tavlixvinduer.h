#pragma once

#include <QString>
#include <memory>

class EditorGateway;
class HintRouter;
class RandomSource;
class TAboutBox;
class TavleSkaerm;
class Tdeltagerform;
class Tegenskabsform;
class Temneform;
class Tkontrolform;
class Tmainform;
class TspmForm;
class Tinfoform;
class Turlform;
class UrlHistorik;

// The program's windows, each a single instance living as long as this object,
// created in the order the program depends on: the board first (it reads the
// options the others start from), then the About window, the control panel, the
// editors with their question window, the help windows and the settings window.
class TavlixVinduer {
public:
    TavlixVinduer(const QString& root, RandomSource& random);
    ~TavlixVinduer();

    // Shows the board; its first showing shows the control panel. Without remembered
    // positions both are first placed inside the screen; a remembered board screen
    // gets the board full screen.
    void show();
    // Opens the help page of the tree node named S and gives the keyboard to the page.
    void HelpInfo(const QString& S);

    std::unique_ptr<Tmainform> mainform;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<Tkontrolform> kontrolform;
#ifdef TAVLIX_HAS_EDITORS
    std::unique_ptr<TspmForm> spmForm;
    std::unique_ptr<Tdeltagerform> deltagerform;
    std::unique_ptr<Temneform> emneform;
    std::unique_ptr<EditorGateway> editorer;
#endif
    std::unique_ptr<UrlHistorik> urlHistorik;
    std::unique_ptr<Tinfoform> infoform;
    std::unique_ptr<Turlform> urlform;
#ifdef TAVLIX_HAS_SETTINGS
    std::unique_ptr<Tegenskabsform> egenskabsform;
#endif
    std::unique_ptr<HintRouter> hints;
    std::unique_ptr<TavleSkaerm> tavleSkaerm;
};
