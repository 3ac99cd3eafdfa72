/*
 * Records each value in m_billede before passing it to the board (m_tavle), the control panel
 * (m_panel) or the game's owner (m_omgivelse), so the record follows every write that goes through
 * these setters. vis compares a target picture with that record. For texts kept by field it
 * compares field by field, and it calls only the setters whose values differ. It then replaces the
 * record with the target. Because vis writes through the same setters, the screen after a restore
 * matches the screen after playing to the same point.
 */
#include "tavlespejl.h"

namespace {

// Writes the fields whose text in maal differs from nu; a field that only nu holds
// had no text in maal.
template <class Skriv>
void skrivForskel(const QMap<int, QString>& nu, const QMap<int, QString>& maal, Skriv skriv) {
    // nu.value gives an empty QString for a field nu lacks, so a target field with empty text and
    // no entry in nu is not written: maal{3:""} against nu{} writes nothing.
    for (auto it = maal.cbegin(); it != maal.cend(); ++it) {
        if (nu.value(it.key()) != it.value())
            skriv(it.key(), it.value());
    }
    // A field nu holds that is already empty is skipped, because the screen already shows nothing
    // there.
    for (auto it = nu.cbegin(); it != nu.cend(); ++it) {
        if (!maal.contains(it.key()) && !it.value().isEmpty())
            skriv(it.key(), QString());
    }
}

} // namespace

void TavleSpejl::vis(const TavleBillede& maal) {
    // A copy, because each setter below changes m_billede while the comparisons must still use the
    // picture as it was on entry.
    const TavleBillede nu = m_billede;
    // A negative count in maal, such as the default -1, leaves the board's field count as it is.
    if (maal.antalFelter >= 0 && maal.antalFelter != nu.antalFelter)
        setAntalFelter(maal.antalFelter);
    skrivForskel(nu.display, maal.display,
                 [this](int f, const QString& t) { setDisplayTekst(f, t); });
    skrivForskel(nu.konsonanter, maal.konsonanter,
                 [this](int f, const QString& t) { setKonsonantTekst(f, t); });
    skrivForskel(nu.vokaler, maal.vokaler,
                 [this](int f, const QString& t) { setVokalTekst(f, t); });
    skrivForskel(nu.ordDisplay, maal.ordDisplay,
                 [this](int f, const QString& t) { setOrdDisplayTekst(f, t); });
    // A new wheel list always rewrites the start number, even an equal one, so it is applied to
    // the new list: the same startNr 5 with a new list still calls setStartNr(5).
    const bool nytHjul = maal.pointliste != nu.pointliste;
    if (nytHjul)
        setPointliste(maal.pointliste);
    if (nytHjul || maal.startNr != nu.startNr)
        setStartNr(maal.startNr);
    if (maal.turEdit != nu.turEdit)
        setTurEdit(maal.turEdit);
    if (maal.kategoriEdit != nu.kategoriEdit)
        setKategoriEdit(maal.kategoriEdit);
    if (maal.infoMemo != nu.infoMemo)
        setInfoMemo(maal.infoMemo);
    if (maal.bogstavLabel != nu.bogstavLabel)
        setBogstavLabel(maal.bogstavLabel);
    if (maal.pointLabel != nu.pointLabel)
        setPointLabel(maal.pointLabel);
    if (maal.informationLabel != nu.informationLabel)
        setInformationLabel(maal.informationLabel);
    skrivForskel(nu.skema, maal.skema, [this](int f, const QString& t) { setSkemaTekst(f, t); });
    if (maal.nytOrdKnap != nu.nytOrdKnap)
        setNytOrdKnapEnabled(maal.nytOrdKnap);
    if (maal.opgivGetKnap != nu.opgivGetKnap)
        setOpgivGetKnapEnabled(maal.opgivGetKnap);
    if (maal.timer != nu.timer)
        setTimerEnabled(maal.timer);
    // Assigning the whole picture also takes over the entries that skrivForskel skipped because
    // their text already matched, such as empty fields, and a negative antalFelter.
    m_billede = maal;
}

void TavleSpejl::setAntalFelter(int antal) {
    m_billede.antalFelter = antal;
    m_tavle.setAntalFelter(antal);
}

void TavleSpejl::setDisplayTekst(int felt, const QString& tekst) {
    m_billede.display.insert(felt, tekst);
    m_tavle.setDisplayTekst(felt, tekst);
}

void TavleSpejl::setKonsonantTekst(int felt, const QString& tekst) {
    m_billede.konsonanter.insert(felt, tekst);
    m_tavle.setKonsonantTekst(felt, tekst);
}

void TavleSpejl::setVokalTekst(int felt, const QString& tekst) {
    m_billede.vokaler.insert(felt, tekst);
    m_tavle.setVokalTekst(felt, tekst);
}

void TavleSpejl::setOrdDisplayTekst(int felt, const QString& tekst) {
    m_billede.ordDisplay.insert(felt, tekst);
    m_panel.setOrdDisplayTekst(felt, tekst);
}

void TavleSpejl::setPointliste(const QStringList& tekster) {
    m_billede.pointliste = tekster;
    m_tavle.setPointliste(tekster);
}

void TavleSpejl::setStartNr(int startNr) {
    m_billede.startNr = startNr;
    m_tavle.setStartNr(startNr);
}

void TavleSpejl::setTurEdit(const QString& tekst) {
    m_billede.turEdit = tekst;
    m_tavle.setTurEdit(tekst);
}

void TavleSpejl::setKategoriEdit(const QString& tekst) {
    m_billede.kategoriEdit = tekst;
    m_tavle.setKategoriEdit(tekst);
}

void TavleSpejl::setInfoMemo(const QStringList& linjer) {
    m_billede.infoMemo = linjer;
    m_tavle.setInfoMemo(linjer);
}

void TavleSpejl::setBogstavLabel(const QString& tekst) {
    m_billede.bogstavLabel = tekst;
    m_tavle.setBogstavLabel(tekst);
}

void TavleSpejl::setPointLabel(const QString& tekst) {
    m_billede.pointLabel = tekst;
    m_tavle.setPointLabel(tekst);
}

void TavleSpejl::setInformationLabel(const QString& tekst) {
    m_billede.informationLabel = tekst;
    m_tavle.setInformationLabel(tekst);
}

// Clearing the map rather than storing empty texts agrees with skrivForskel, where a field missing
// from the map counts as empty.
void TavleSpejl::tomDeltagerSkema() {
    m_billede.skema.clear();
    m_tavle.tomDeltagerSkema();
}

void TavleSpejl::setSkemaTekst(int felt, const QString& tekst) {
    m_billede.skema.insert(felt, tekst);
    m_tavle.setSkemaTekst(felt, tekst);
}

void TavleSpejl::setNytOrdKnapEnabled(bool enabled) {
    m_billede.nytOrdKnap = enabled;
    m_panel.setNytOrdKnapEnabled(enabled);
}

void TavleSpejl::setOpgivGetKnapEnabled(bool enabled) {
    m_billede.opgivGetKnap = enabled;
    m_panel.setOpgivGetKnapEnabled(enabled);
}

void TavleSpejl::setTimerEnabled(bool enabled) {
    m_billede.timer = enabled;
    m_omgivelse.setTimerEnabled(enabled);
}
