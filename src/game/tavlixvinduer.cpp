/*
 * Builds and wires every window of the program: the board, the control panel that owns the game,
 * the about box and help windows, and, where compiled in, the editors with their question window
 * and the settings window. The panel's std::function hooks and signals are bound here, so the game
 * reaches dialogs, sounds and help only through these windows. The board comes first because the
 * others take it, and later windows are built after those they refer to. show places both windows
 * on a first start and then shows the board.
 */
#include "tavlixvinduer.h"

#include "aboutbox.h"
#include "hintrouter.h"
#include "infoform.h"
#include "kontrolform.h"
#include "mainform.h"
#include "tavleskaerm.h"
#include "urlform.h"
#include "urlhistorik.h"
#include "windowplacement.h"

#ifdef TAVLIX_HAS_EDITORS
#include "deltagerform.h"
#include "editorgateway.h"
#include "emneform.h"
#include "spmform.h"
#endif
#ifdef TAVLIX_HAS_SETTINGS
#include "egenskabsform.h"
#include "soundplayer.h"
#endif

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

TavlixVinduer::TavlixVinduer(const QString& root, RandomSource& random) {
    mainform = std::make_unique<Tmainform>(root);
    aboutBox = std::make_unique<TAboutBox>();
    // Closing this window does not quit the application; the same is set for every secondary
    // window below.
    aboutBox->setAttribute(Qt::WA_QuitOnClose, false);
    kontrolform = std::make_unique<Tkontrolform>(*mainform, random);
    Tkontrolform& k = *kontrolform;
    // Hints from each window added below end in the panel's status bar.
    hints = std::make_unique<HintRouter>([&k](const QString& hint) { k.InfoHint(hint); });
    hints->addWindow(mainform.get());
    hints->addWindow(kontrolform.get());
    // The board's context menu: the game master can also take back and correct there.
    mainform->addActions({k.Afortryd, k.AretPoint});
    QObject::connect(&k, &Tkontrolform::visOmTavlix, aboutBox.get(), [this] {
        aboutBox->show();
        aboutBox->raise();
    });

#ifdef TAVLIX_HAS_EDITORS
    // The editors ask through the question window, so it exists before them.
    spmForm = std::make_unique<TspmForm>();
    deltagerform = std::make_unique<Tdeltagerform>(*mainform, *spmForm);
    emneform = std::make_unique<Temneform>(*mainform, *spmForm);
    // The gateway reaches both editors by reference, so they are built first.
    editorer = std::make_unique<EditorGateway>(*emneform, *deltagerform);
    for (EditorDialog* w :
         std::initializer_list<EditorDialog*>{spmForm.get(), deltagerform.get(), emneform.get()}) {
        w->setAttribute(Qt::WA_QuitOnClose, false);
        w->setPlacement(mainform.get(), kontrolform.get());
        hints->addWindow(w);
    }
    EditorGateway& e = *editorer;
    // The panel's file dialogs now open the editors.
    k.emneDialog = [&e](int& emneType, QString& navn) { return e.vaelgEmnefil(emneType, navn); };
    k.deltagerDialog = [&e](QString& navn) { return e.vaelgDeltagerfil(navn); };
    QObject::connect(&k, &Tkontrolform::skrivEmnefil, &k, [&e] { e.askrivEmnefil(); });
    QObject::connect(&k, &Tkontrolform::skrivDeltagerfil, &k, [&e] { e.askrivDeltagerfil(); });
    emneform->helpInfo = [this](const QString& S) { HelpInfo(S); };
    deltagerform->helpInfo = [this](const QString& S) { HelpInfo(S); };
#endif

    // The help windows cost nothing until the information window is first shown.
    urlHistorik = std::make_unique<UrlHistorik>();
    // The information window gets the program and options folders and shares its history with the
    // address window.
    infoform = std::make_unique<Tinfoform>(mainform->programDir, mainform->optDir, *urlHistorik);
    urlform = std::make_unique<Turlform>(*urlHistorik);
    infoform->setUrlform(urlform.get());
    infoform->setAttribute(Qt::WA_QuitOnClose, false);
    urlform->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(&k, &Tkontrolform::visInformationVindue, infoform.get(), &Tinfoform::vis);

#ifdef TAVLIX_HAS_SETTINGS
    egenskabsform = std::make_unique<Tegenskabsform>(*mainform, mainform->LydDir);
    egenskabsform->setAttribute(Qt::WA_QuitOnClose, false);
    hints->addWindow(egenskabsform.get());
    Tegenskabsform& eg = *egenskabsform;
    mainform->setEgenskabsform(&eg);
    // Sound events go to the settings window, which plays them.
    k.lydEvent = [&eg](int n) { eg.playEvent(n); };
    eg.helpInfo = [this](const QString& S) { HelpInfo(S); };
    // The panel's "Egenskaber" fires the board's own action, so both menus open the settings the
    // same way.
    QObject::connect(&k, &Tkontrolform::visEgenskaber, mainform->aEgenskaber, &QAction::trigger);
#else
    // Without a settings window, its menu item is hidden.
    k.mEgenskaber->setVisible(false);
#endif
    // The board's menu carries the taskbar's commands, in the taskbar's order.
    if (k.Ainformation != nullptr)
        mainform->insertAction(mainform->aLukProgram, k.Ainformation);
    mainform->makeTrayIcon();

    // The screen handler takes the board, its surface and the panel. Its menu goes into the
    // panel's Tavlix menu before "Egenskaber" and into the board's context menu.
    tavleSkaerm = std::make_unique<TavleSkaerm>(*mainform, *mainform->flade, k, mainform->optDir);
    k.mTavlix->insertMenu(k.mEgenskaber, tavleSkaerm->menu());
    mainform->addAction(tavleSkaerm->menu()->menuAction());
    // With ActionsContextMenu, the board's right-click menu lists exactly the actions added to it
    // above.
    mainform->setContextMenuPolicy(Qt::ActionsContextMenu);
    // "Luk program" and "Luk tavlix" end the program without writing the options.
    Tmainform& m = *mainform;
    QObject::connect(&m, &Tmainform::lukProgram, &m, &Tmainform::afslutUdenOptions);
    QObject::connect(&k, &Tkontrolform::lukTavlix, &m, &Tmainform::afslutUdenOptions);
}

TavlixVinduer::~TavlixVinduer() = default;

void TavlixVinduer::show() {
    // Only when no board position is saved are both windows placed; otherwise they keep the places
    // they have.
    if (!mainform->hasMainPos) {
        // Room for the title bars the desktop adds.
        const QSize ramme(0, 40);
        // firstStart gets the primary screen's free area and both padded sizes, and returns the
        // corners for the board and the panel.
        const auto p =
            WindowPlacement::firstStart(QGuiApplication::primaryScreen()->availableGeometry(),
                                        mainform->size() + ramme, kontrolform->size() + ramme);
        mainform->move(p.board);
        kontrolform->move(p.panel);
    }
    mainform->show();
    tavleSkaerm->genopret();
}

void TavlixVinduer::HelpInfo(const QString& S) {
    // Help asked for by an editor or the settings window opens that topic in the information
    // window and moves the focus there.
    infoform->goToInfo(S);
    infoform->fokusWeb();
}
