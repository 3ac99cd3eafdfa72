/*
 * Owns one game and runs every game master's command and every clock tick through koer. Undoable
 * commands go through Fortryd's fortrydbar, commands that start anew through its nulstiller, and
 * the rest run plainly. After each command, meld matches the wheel's clock to hjulKoerer, emits
 * the picture, and emits any change in undo or redo. startSpil must run before any command, since
 * meld uses the game and Fortryd without checking them. The game sees the panel only through
 * Modalvisning.
 */
#include "spilstyring.h"

#include "firststart.h"
#include "fortryd.h"
#include "kommando.h"
#include "panelvisning.h"
#include "tavlixspil.h"

#include <QFile>

// The panel as the rules see it: before anything modal opens in the middle of a
// command (a message, an editor), the windows show the game as it stands, so the
// players see the board the message or the choice is about.
class Spilstyring::Modalvisning final : public Panelvisning {
public:
    Modalvisning(Spilstyring& styring, Panelvisning& panel) : m_styring(styring), m_panel(panel) {}
    QString heleBegrebetEdit() const override { return m_panel.heleBegrebetEdit(); }
    void setHeleBegrebetEdit(const QString& tekst) override { m_panel.setHeleBegrebetEdit(tekst); }
    void fokusHeleBegrebetEdit() override { m_panel.fokusHeleBegrebetEdit(); }
    void setInfoBar(const QString& tekst) override { m_panel.setInfoBar(tekst); }
    void visInformation(const QString& tekst) override {
        // The panel only changes when tilstandAendret is emitted, so without this the blocking box
        // would show over the board as it was before the command.
        m_styring.visNu();
        m_panel.visInformation(tekst);
    }
    bool vaelgEmnefilDialog(int& emneType, QString& navn) override {
        m_styring.visNu();
        return m_panel.vaelgEmnefilDialog(emneType, navn);
    }
    bool vaelgDeltagerfilDialog(QString& navn) override {
        m_styring.visNu();
        return m_panel.vaelgDeltagerfilDialog(navn);
    }

private:
    Spilstyring& m_styring;
    Panelvisning& m_panel;
};

Spilstyring::Spilstyring(const QString& root, RandomSource& random)
    : m_folders(DataFolders::under(root)), m_nyRod(FirstStart::nyRod(m_folders)), m_random(random) {
    if (m_nyRod)
        FirstStart::begynd(m_folders);
    m_folders.create();
    // Only meld starts and stops this timer, following the game's hjulKoerer.
    m_hjulUr.setInterval(100);
    connect(&m_hjulUr, &QTimer::timeout, this, &Spilstyring::tik);
}

Spilstyring::~Spilstyring() = default;

void Spilstyring::hentOptions() {
    m_optionsLaest = OptionsFile::read(m_folders.optFilnavn, m_options);
}

void Spilstyring::startSpil(Panelvisning& panel) {
    m_panel = &panel;
    m_modalvisning = std::make_unique<Modalvisning>(*this, panel);
    // The game is given Modalvisning as its panel and this object as its Spilomgivelse, while
    // Fortryd gets the panel itself.
    m_spil = std::make_unique<TavlixSpil>(*m_modalvisning, *this, m_options, m_folders, m_random);
    m_fortryd = std::make_unique<Fortryd>(*m_spil, panel);
}

void Spilstyring::gemOptions(QPoint tavle, QPoint panel) {
    TavlixOptions o = m_options;
    const QString fil = m_spil ? m_spil->deltagerfil : QString();
    // o is a copy, so the window places and the checked participant file never change m_options.
    o.optDeltagerfil = !fil.isEmpty() && QFile::exists(fil) ? fil : QString();
    o.hasMainPos = true;
    o.mainTop = tavle.y();
    o.mainLeft = tavle.x();
    o.kTop = panel.y();
    o.kLeft = panel.x();
    OptionsFile::write(m_folders.optFilnavn, o);
}

void Spilstyring::koer(const std::function<void()>& kommando) {
    // On an error the windows first get the current picture, and only then is fejl emitted, so the
    // message is shown over the state the command left.
    Kommando::koer(kommando, [this](const QString& tekst) {
        visNu();
        emit fejl(tekst);
    });
    // Runs whether the command ended normally or with an error.
    meld(false);
}

void Spilstyring::visNu() {
    if (m_spil)
        emit tilstandAendret(m_spil->billede());
}

void Spilstyring::meldTilstand() {
    meld(true);
}

void Spilstyring::meld(bool alt) {
    // The clock runs while the game says the wheel spins; a tick that was queued before
    // it stopped finds the wheel standing and changes nothing.
    if (m_spil->hjulKoerer != m_hjulUr.isActive()) {
        if (m_spil->hjulKoerer)
            m_hjulUr.start();
        else
            m_hjulUr.stop();
    }
    emit tilstandAendret(m_spil->billede());
    const bool kanFortryde = m_fortryd->kanFortryde();
    // The members record what was last announced, so a signal goes out only on a change, or for
    // every notice when alt asks for all of them.
    if (alt || kanFortryde != m_kanFortryde)
        emit kanFortrydeAendret(m_kanFortryde = kanFortryde);
    const bool kanGentage = m_fortryd->kanGentage();
    if (alt || kanGentage != m_kanGentage)
        emit kanGentageAendret(m_kanGentage = kanGentage);
}

void Spilstyring::fortrydbar(const std::function<void()>& kommando) {
    // kommando is captured by reference; this is sound here because koer runs it at once, before
    // fortrydbar returns.
    koer([this, &kommando] { m_fortryd->fortrydbar(kommando); });
}

void Spilstyring::nulstiller(const std::function<void()>& kommando) {
    koer([this, &kommando] { m_fortryd->nulstiller(kommando); });
}

void Spilstyring::nytOrd() {
    fortrydbar([this] { m_spil->nytOrdKnapClick(); });
}

void Spilstyring::opgivOrdet() {
    fortrydbar([this] { m_spil->opgivKnapClick(); });
}

void Spilstyring::opgivAtGaette() {
    fortrydbar([this] { m_spil->opgivGetKnapClick(); });
}

void Spilstyring::gaetBegrebet() {
    // The guess is read from the panel when the command runs, not when the slot is called.
    fortrydbar([this] { m_spil->gaetBegrebet(m_panel->heleBegrebetEdit()); });
}

void Spilstyring::spilBogstav(int FeltNr) {
    fortrydbar([this, FeltNr] { m_spil->ordDisplayMus(FeltNr); });
}

void Spilstyring::retPoint(int spiller, int point) {
    fortrydbar([this, spiller, point] { m_spil->retPoint(spiller, point); });
}

void Spilstyring::startTavlix() {
    nulstiller([this] { m_spil->AtavlixExecute(); });
}

void Spilstyring::vaelgEmnefil() {
    nulstiller([this] { m_spil->vaelgEmnefil(); });
}

void Spilstyring::vaelgDeltagere() {
    nulstiller([this] { m_spil->AdeltagereExecute(); });
}

void Spilstyring::hentTavlix() {
    nulstiller([this] { m_spil->hentSpil(); });
}

void Spilstyring::gemTavlix() {
    koer([this] { m_spil->gemSpil(); });
}

void Spilstyring::fortryd() {
    koer([this] { m_fortryd->fortryd(); });
}

void Spilstyring::gentag() {
    koer([this] { m_fortryd->gentag(); });
}

void Spilstyring::skiftGemHentDeltagere() {
    koer([this] { m_spil->aGemHentDeltagereExecute(); });
}

void Spilstyring::makeLykkehjulet() {
    koer([this] { m_spil->makeLykkehjulet(); });
}

void Spilstyring::nulstilHjul() {
    koer([this] { m_spil->nulstilHjul(); });
}

void Spilstyring::FormShow() {
    koer([this] { m_spil->FormShow(); });
}

void Spilstyring::emneVedStart() {
    koer([this] { m_spil->emneVedStart(); });
}

void Spilstyring::tik() {
    // A tick is a command too, so each step of the spin emits a new picture, and meld stops the
    // clock once the game clears hjulKoerer.
    koer([this] { m_spil->TimerTimer(); });
}

void Spilstyring::playEvent(int n) {
    emit lyd(n);
}
