#include "spilstyring.h"

#include "firststart.h"
#include "fortryd.h"
#include "kommando.h"
#include "tavlixspil.h"

#include <QFile>

Spilstyring::Spilstyring(const QString& root, RandomSource& random)
    : m_folders(DataFolders::under(root)), m_nyRod(FirstStart::nyRod(m_folders)), m_random(random) {
    if (m_nyRod)
        FirstStart::begynd(m_folders);
    m_folders.create();
    m_hjulUr.setInterval(100);
    QObject::connect(&m_hjulUr, &QTimer::timeout, [this] { tik(); });
}

Spilstyring::~Spilstyring() = default;

void Spilstyring::hentOptions() {
    m_optionsLaest = OptionsFile::read(m_folders.optFilnavn, m_options);
}

void Spilstyring::startSpil(Tavlevisning& tavle, Panelvisning& panel) {
    m_spil = std::make_unique<TavlixSpil>(tavle, panel, *this, m_options, m_folders, m_random);
    m_fortryd = std::make_unique<Fortryd>(*m_spil, panel);
}

void Spilstyring::gemOptions(QPoint tavle, QPoint panel) {
    TavlixOptions o = m_options;
    const QString fil = m_spil ? m_spil->deltagerfil : QString();
    o.optDeltagerfil = !fil.isEmpty() && QFile::exists(fil) ? fil : QString();
    o.hasMainPos = true;
    o.mainTop = tavle.y();
    o.mainLeft = tavle.x();
    o.kTop = panel.y();
    o.kLeft = panel.x();
    OptionsFile::write(m_folders.optFilnavn, o);
}

bool Spilstyring::kor(const std::function<void()>& kommando) {
    const bool ok = Kommando::kor(kommando, [this](const QString& tekst) {
        if (visFejl)
            visFejl(tekst);
    });
    tilstandAendret();
    return ok;
}

bool Spilstyring::kor(void (TavlixSpil::*kommando)()) {
    return kor([this, kommando] { ((*m_spil).*kommando)(); });
}

bool Spilstyring::korFortrydbar(const std::function<void()>& kommando, const QString& gaet) {
    return kor([this, &kommando, &gaet] { m_fortryd->fortrydbar(kommando, gaet); });
}

bool Spilstyring::korNulstiller(const std::function<void()>& kommando) {
    return kor([this, &kommando] { m_fortryd->nulstiller(kommando); });
}

void Spilstyring::tik() {
    m_spil->TimerTimer();
    // Only the step that stops the wheel opens a turn; the steps before it change
    // no command.
    if (!m_spil->hjulKoerer)
        tilstandAendret();
}

void Spilstyring::tilstandAendret() {
    if (efterKommando)
        efterKommando();
}

void Spilstyring::playEvent(int n) {
    if (lydEvent)
        lydEvent(n);
}

void Spilstyring::setTimerEnabled(bool enabled) {
    if (enabled)
        m_hjulUr.start();
    else
        m_hjulUr.stop();
}
