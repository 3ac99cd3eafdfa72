#include "tavlixvinduer.h"

#include "aboutbox.h"
#include "deltagerform.h"
#include "editorgateway.h"
#include "egenskabsform.h"
#include "emneform.h"
#include "firststart.h"
#include "foerstebillede.h"
#include "hintrouter.h"
#include "infoform.h"
#include "kommando.h"
#include "kontrolform.h"
#include "lydmodul.h"
#include "mainform.h"
#include "messages.h"
#include "sessionslut.h"
#include "spillyde.h"
#include "spilstyring.h"
#include "spmform.h"
#include "styles.h"
#include "tavleskaerm.h"
#include "tavlixerror.h"
#include "tavlixspil.h"
#include "urlform.h"
#include "urlhistorik.h"
#include "windowplacement.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

TavlixVinduer::TavlixVinduer(const QString& root, RandomSource& random)
    : styring(std::make_unique<Spilstyring>(root, random)) {
    // A new data folder gets the starting content the program ships, options too.
    if (styring->nyRod()) {
        try {
            FirstStart::fillShipped(styring->folders());
        } catch (const TavlixError& e) {
            Messages::error(e.message());
        }
    }
    styring->hentOptions();
    // The remembered design applies before the windows are built.
    const TavlixOptions& o = styring->options();
    if (styring->optionsLaest())
        Styles::setCurrent(o.designname, true);
    makeVinduer();
    if (styring->optionsLaest() && o.hasMainPos)
        Tmainform::placer(mainform.get(), o.mainLeft, o.mainTop);
    Tmainform::placer(kontrolform.get(), o.kLeft, o.kTop);
    styring->startSpil(*kontrolform);
    forbindSpil();
    forbindVinduer();
    mainform->makeTaskbar(kontrolform->Ainformation);

    tavleskaerm = std::make_unique<Tavleskaerm>(*mainform, *mainform->flade, *kontrolform,
                                                styring->folders().optDir);
    kontrolform->mTavlix->insertMenu(kontrolform->mEgenskaber, tavleskaerm->menu());
    mainform->addAction(tavleskaerm->menu()->menuAction());
    mainform->tilfoejAfslutning();
    WindowPlacement::setSpillederVinduer(kontrolform.get(), mainform.get());
    m_sessionSlut = std::make_unique<Sessionslut>([this] { gemVedSessionSlut(); },
                                                  [this] { mainform->afslutUdenOptions(); });
}

TavlixVinduer::~TavlixVinduer() {
    WindowPlacement::setSpillederVinduer(nullptr, nullptr);
}

void TavlixVinduer::makeVinduer() {
    mainform = std::make_unique<Tmainform>();
    kontrolform = std::make_unique<Tkontrolform>(*styring);
    auto lyd = std::make_unique<Lydmodul>();
    lydModul = lyd.get();
    spillyde = std::make_unique<Spillyde>(std::move(lyd));
    Tkontrolform& k = *kontrolform;
    hints = std::make_unique<HintRouter>([&k](const QString& hint) { k.InfoHint(hint); });
    // The board's surface is a window of its own while it is shown scaled.
    for (QWidget* w :
         {static_cast<QWidget*>(mainform.get()), mainform->flade, static_cast<QWidget*>(&k)})
        hints->addWindow(w);
}

void TavlixVinduer::efterFoersteBillede() {
    mainform->makeBakkeikon(kontrolform->Ainformation);
    egenskaber();
    about();
    editorerne();
    info();
    lydModul->indlaes();
    // The topic the control panel's first showing asks for: the topic editor, modally.
    styring->emneVedStart();
}

Tegenskabsform& TavlixVinduer::egenskaber() {
    if (egenskabsform)
        return *egenskabsform;
    egenskabsform =
        std::make_unique<Tegenskabsform>(styring->options(), styring->folders().LydDir, *spillyde);
    Tegenskabsform& eg = *egenskabsform;
    eg.setAttribute(Qt::WA_QuitOnClose, false);
    hints->addWindow(&eg);
    Spilstyring& s = *styring;
    eg.makeLykkehjulet = [&s] { s.makeLykkehjulet(); };
    eg.helpInfo = [this](const QString& S) { HelpInfo(S); };
    QAction* afspil = mainform->aPlayLydfil;
    QObject::connect(&eg, &Tegenskabsform::lydfilValgtChanged, afspil, &QAction::setEnabled);
    afspil->setEnabled(eg.lydfilValgt());
    eg.fyldDesignliste();
    return eg;
}

TAboutBox& TavlixVinduer::about() {
    if (!aboutBox) {
        aboutBox = std::make_unique<TAboutBox>();
        aboutBox->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *aboutBox;
}

EditorGateway& TavlixVinduer::editorerne() {
    if (editorer)
        return *editorer;
    // The editors ask through the question window, so it exists before them.
    spmForm = std::make_unique<TspmForm>();
    deltagerform = std::make_unique<Tdeltagerform>(styring->folders(), *spmForm);
    emneform = std::make_unique<Temneform>(styring->folders(), *spmForm);
    for (EditorDialog* w :
         std::initializer_list<EditorDialog*>{spmForm.get(), deltagerform.get(), emneform.get()}) {
        w->setAttribute(Qt::WA_QuitOnClose, false);
        w->setPlacement(mainform.get(), kontrolform.get());
        hints->addWindow(w);
    }
    emneform->helpInfo = [this](const QString& S) { HelpInfo(S); };
    deltagerform->helpInfo = [this](const QString& S) { HelpInfo(S); };
    editorer = std::make_unique<EditorGateway>(*emneform, *deltagerform);
    return *editorer;
}

Tinfoform& TavlixVinduer::info() {
    if (infoform)
        return *infoform;
    urlHistorik = std::make_unique<Urlhistorik>();
    infoform = std::make_unique<Tinfoform>(styring->folders().programDir, styring->folders().optDir,
                                           *urlHistorik);
    urlform = std::make_unique<Turlform>(*urlHistorik);
    infoform->setUrlform(urlform.get());
    for (QWidget* w : {static_cast<QWidget*>(infoform.get()), static_cast<QWidget*>(urlform.get())})
        w->setAttribute(Qt::WA_QuitOnClose, false);
    return *infoform;
}

void TavlixVinduer::forbindSpil() {
    Tkontrolform& k = *kontrolform;
    Spilstyring& s = *styring;
    QObject::connect(&s, &Spilstyring::fejl, &k,
                     [&k](const QString& tekst) { Messages::error(tekst, &k); });
    QObject::connect(&s, &Spilstyring::tilstandAendret, mainform.get(), &Tmainform::vis);
    QObject::connect(&s, &Spilstyring::tilstandAendret, &k, &Tkontrolform::vis);
    // The settings window gives each game event its sound.
    QObject::connect(&s, &Spilstyring::lyd, spillyde.get(), [this](int playNo) {
        egenskaber();
        spillyde->playEvent(playNo);
    });
    k.emneDialog = [this](int& emneType, QString& navn) {
        return editorerne().vaelgEmnefil(emneType, navn);
    };
    k.deltagerDialog = [this](QString& navn) { return editorerne().vaelgDeltagerfil(navn); };
    s.meldTilstand();
}

void TavlixVinduer::forbindVinduer() {
    Tmainform& m = *mainform;
    Tkontrolform& k = *kontrolform;
    QObject::connect(&m, &Tmainform::vist, &m, [this] { tavleVist(); });
    m.foerLuk = [this] { return gemOptions(); };
    m.maaLukke = [this] { return maaLukke(); };
    // "Luk program" and "Luk tavlix" end the program without writing the options.
    const auto luk = [this, &m] {
        if (maaLukke())
            m.afslutUdenOptions();
    };
    QObject::connect(&m, &Tmainform::lukProgram, &m, luk);
    QObject::connect(&k, &Tkontrolform::lukTavlix, &m, luk);
    // The board's context menu: the game master can also take back and correct there,
    // and it carries the taskbar's commands in the taskbar's order.
    m.addActions({k.Ainformation, k.Afortryd, k.Agentag, k.AretPoint});
    QObject::connect(m.aVisKontrolpanel, &QAction::triggered, &k, [this] { visVinduer(); });
    QObject::connect(m.aEgenskaber, &QAction::triggered, &m, [this] {
        hosPanelet(egenskaber());
        WindowPlacement::frem(&egenskaber());
    });
    QObject::connect(m.aPlayLydfil, &QAction::triggered, &m, [this] { egenskaber().playLydfil(); });
    QObject::connect(&k, &Tkontrolform::visEgenskaber, m.aEgenskaber, &QAction::trigger);
    QObject::connect(&k, &Tkontrolform::visOmTavlix, &k, [this] {
        hosPanelet(about());
        WindowPlacement::frem(&about());
    });
    QObject::connect(&k, &Tkontrolform::visInformationVindue, &k, [this, &k] {
        Kommando::koer(&k, [this] {
            hosPanelet(info());
            info().vis();
        });
    });
    QObject::connect(&k, &Tkontrolform::skrivEmnefil, &k,
                     [this, &k] { Kommando::koer(&k, [this] { editorerne().askrivEmnefil(); }); });
    QObject::connect(&k, &Tkontrolform::skrivDeltagerfil, &k, [this, &k] {
        Kommando::koer(&k, [this] { editorerne().askrivDeltagerfil(); });
    });
}

void TavlixVinduer::tavleVist() {
    styring->nulstilHjul();
    // A settings window not built yet fills its list when it is.
    if (egenskabsform)
        egenskabsform->fyldDesignliste();
    kontrolform->show();
}

bool TavlixVinduer::gemOptions() {
    // An options file that cannot be written keeps the board open, so the folder
    // can be mended and the board closed again.
    return Kommando::koer(mainform.get(), [this] { skrivOptions(); });
}

void TavlixVinduer::skrivOptions() {
    egenskaber().storeSoundChoices();
    // A board full screen on the projector is remembered at its place as a window; the
    // screen is remembered apart.
    styring->gemOptions(tavleskaerm->vinduesPlads(), kontrolform->pos());
}

void TavlixVinduer::show() {
    // Room for the frames the desktop adds: title bar and borders.
    const QSize ramme(16, 40);
    const bool husket = styring->options().hasMainPos;
    const QScreen* skaerm = husket ? QGuiApplication::screenAt(mainform->pos()) : nullptr;
    const QRect omraade = (skaerm ? skaerm : QGuiApplication::primaryScreen())->availableGeometry();
    // A board larger than its screen shows scaled down to fit it.
    tavleskaerm->tilpas(omraade, ramme);
    if (!husket) {
        const auto p = WindowPlacement::firstStart(omraade, mainform->size() + ramme,
                                                   kontrolform->size() + ramme);
        mainform->move(p.board);
        kontrolform->move(p.panel);
    }
    m_efterBillede = std::make_unique<FoersteBillede>(
        QList<const QWidget*>{mainform.get(), kontrolform.get()},
        [this] { Kommando::koer(kontrolform.get(), [this] { efterFoersteBillede(); }); });
    mainform->show();
    tavleskaerm->genopret();
}

void TavlixVinduer::hosPanelet(QWidget& vindue) const {
    if (vindue.isVisible())
        return;
    // A window never shown has no place of its own yet; the help window has one, which
    // it remembers between runs.
    const bool egenPlads = vindue.windowHandle() != nullptr || &vindue == infoform.get();
    if (!egenPlads || !WindowPlacement::paaPaneletsSkaerm(&vindue))
        WindowPlacement::vedPanelet(&vindue);
}

void TavlixVinduer::visVinduer() {
    // A minimised board comes back with the panel: without a taskbar nothing else would
    // bring it back.
    if (mainform->isMinimized())
        WindowPlacement::frem(mainform.get());
    WindowPlacement::frem(kontrolform.get());
}

bool TavlixVinduer::maaLukke() {
    if (!styring->spil().ordIGang())
        return true;
    return Messages::question(QStringLiteral("Ordet er ikke gættet færdigt. Vil du lukke tavlix?"),
                              kontrolform.get());
}

void TavlixVinduer::gemVedSessionSlut() {
    // The desktop is going away: nobody is left to read an error, so one is not shown.
    try {
        skrivOptions();
    } catch (const TavlixError&) {
    }
}

void TavlixVinduer::HelpInfo(const QString& S) {
    hosPanelet(info());
    info().goToInfo(S);
    info().fokusWeb();
}
