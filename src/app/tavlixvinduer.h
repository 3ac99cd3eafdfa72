#pragma once

#include <QString>
#include <memory>

class EditorGateway;
class FoersteBillede;
class HintRouter;
class Lydmodul;
class QWidget;
class RandomSource;
class Sessionslut;
class Spillyde;
class Spilstyring;
class TAboutBox;
class Tavleskaerm;
class Tdeltagerform;
class Tegenskabsform;
class Temneform;
class Tkontrolform;
class Tmainform;
class Tinfoform;
class TspmForm;
class Turlform;
class Urlhistorik;

// The running program: the game's owner first (it makes the data folders and reads
// the options the windows start from), then the windows, each a single instance
// living as long as this object: the board and the control panel at once; the
// settings window, the About window, the editors with their question window and the
// help windows once the first two are on screen, or when first needed before then.
// It wires the windows' commands to the game and to each other.
class TavlixVinduer {
public:
    TavlixVinduer(const QString& root, RandomSource& random);
    ~TavlixVinduer();

    // Shows the board; its first showing shows the control panel. Without remembered
    // positions both are first placed inside the screen; a remembered board screen
    // gets the board full screen. Once both are on screen the other windows are built,
    // the sounds loaded, and the control panel's first showing done (the remembered
    // participants, the topic asked for).
    void show();
    // Opens the help page of the tree node named S and gives the keyboard to the page.
    void HelpInfo(const QString& S);
    // "Vis kontrolpanel", and a second start's request: the control panel comes back
    // out of the minimised state, raised and active, and a minimised board with it.
    void visVinduer();

    // The windows built when first needed.
    TAboutBox& about();
    EditorGateway& editorerne();
    Tinfoform& info();
    Tegenskabsform& egenskaber();

    std::unique_ptr<Spilstyring> styring;
    std::unique_ptr<Tmainform> mainform;
    std::unique_ptr<Tkontrolform> kontrolform;
    // The game's sounds, chosen in the settings window.
    std::unique_ptr<Spillyde> spillyde;
    std::unique_ptr<HintRouter> hints;
    std::unique_ptr<Tavleskaerm> tavleskaerm;
    // The player of the game's sounds.
    Lydmodul* lydModul = nullptr;

private:
    void makeVinduer();
    void forbindSpil();
    void forbindVinduer();
    // The board's showing: the wheel at its start, the design list, the control panel.
    void tavleVist();
    // The board's close box: the settings and the windows' places are written; false
    // when they could not be.
    bool gemOptions();
    // Writes the settings and the windows' places; throws TavlixError.
    void skrivOptions();
    // The end of the desktop session (logout, SIGTERM) writes the options as the close
    // box does.
    void gemVedSessionSlut();
    // True when the program may end now: at once when no word is in play, else when the
    // game master says so.
    bool maaLukke();
    // A window the game master opens shows on the control panel's screen; a window
    // already there keeps its place.
    void hosPanelet(QWidget& vindue) const;
    void efterFoersteBillede();

    std::unique_ptr<Tegenskabsform> egenskabsform;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TspmForm> spmForm;
    std::unique_ptr<Tdeltagerform> deltagerform;
    std::unique_ptr<Temneform> emneform;
    std::unique_ptr<EditorGateway> editorer;
    std::unique_ptr<Urlhistorik> urlHistorik;
    std::unique_ptr<Tinfoform> infoform;
    std::unique_ptr<Turlform> urlform;
    std::unique_ptr<FoersteBillede> m_efterBillede;
    std::unique_ptr<Sessionslut> m_sessionSlut;
};
