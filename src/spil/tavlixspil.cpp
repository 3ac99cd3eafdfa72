/*
 * Holds the rules of a word game played in turns. A word from the topic is laid out hidden on the
 * board, and players choose consonants or buy vowels on a keyboard of letters, each letter found
 * paying the current points rate. nytOrdKnapClick leads through nytOrd into nyTur, which moves the
 * turn and calls getPoint. handling opens a turn by listing the choices, and a keyboard click or a
 * guess closes it and calls nyTur again. gameOn marks an open turn; keyboard clicks and guesses
 * are ignored without it. Each change is written to the board, the panel or the owner as it is
 * made.
 */
#include "tavlixspil.h"

#include "emnefil.h"
#include "options.h"
#include "panelvisning.h"
#include "spilomgivelse.h"
#include "tavlevisning.h"

#include <QDir>

#include <algorithm>

TavlixSpil::TavlixSpil(Tavlevisning& tavle, Panelvisning& panel, Spilomgivelse& omgivelse,
                       TavlixOptions& options, const DataFolders& folders, RandomSource& random)
    : m_spejl(tavle, panel, omgivelse), m_options(options), m_folders(folders), m_random(random) {
    // The save file has a fixed name in the tavlix data folder.
    gemHentFilnavn = QDir(folders.tavlixsDir).filePath(QStringLiteral("GemHentTavlix.txt"));
}

QString TavlixSpil::deltagerNavn(int k) const {
    // Players count from 1. QStringList::value gives an empty name for 0 or a number past the
    // list, such as Tur 0 after nulstilSpil.
    return SLdeltagere.value(k - 1);
}

const QString TavlixSpil::koebVokal = QStringLiteral("Køb en vokal");

void TavlixSpil::setInfoMemo(const QStringList& linjer) {
    // A copy is kept because handling and vokalValg extend and test the listed choices.
    infoMemo = linjer;
    m_tavle.setInfoMemo(infoMemo);
}

// Turns

void TavlixSpil::givPoint() {
    // Adds in 64 bits and caps the sum, so 999999900 + 400 gives maksPoint instead of overflowing
    // an int.
    SpillerPoint[Tur] = int(qMin(qint64(SpillerPoint[Tur]) + pointSats, qint64(maksPoint)));
}

void TavlixSpil::nyTur() {
    // Once every letter is shown, the turn does not move: the next word can be asked for and the
    // game can be saved.
    if (antalBogstaverFundet == Ordet.size()) {
        m_omgivelse.playEvent(5);
        m_tavle.setBogstavLabel(QString());
        m_panel.setNytOrdKnapEnabled(true);
        spilKanGemmes = true;
        return;
    }
    // The turn wraps from the last player to the first: with 3 players, Tur 3 becomes 1.
    ++Tur;
    if (Tur > spillerAntal)
        Tur = 1;
    m_tavle.setTurEdit(deltagerNavn(Tur));
    getPoint();
}

void TavlixSpil::handling() {
    // When falit is set it is cleared and the choices are listed as usual. When utur is set the
    // turn closes at once and passes to the next player.
    if (falit) {
        falit = false;
    } else if (utur) {
        utur = false;
        gameOn = false;
        setInfoMemo({});
        nyTur();
        return;
    }
    QStringList linjer = infoMemo;
    // With gTur set only a guess is offered. Otherwise the vowel line is added only when the
    // player's points cover the rate, and vokal keeps that right.
    if (gTur) {
        linjer << QStringLiteral("Gæt hele begrebet");
    } else {
        linjer << QStringLiteral("Vælg en konsonant") << QStringLiteral("Gæt hele begrebet");
        vokal = SpillerPoint[Tur] >= pointSats;
        if (vokal)
            linjer << koebVokal;
    }
    setInfoMemo(linjer);
    gameOn = true;
}

void TavlixSpil::vokalValg() {
    // A vowel already tried this turn (its line still listed, the right gone) stays used.
    if (!gameOn || gTur || (!vokal && infoMemo.contains(koebVokal)))
        return;
    // Recomputes the right and puts the vowel line at the end, or drops it: at rate 400, points
    // corrected from 300 to 500 add the line.
    vokal = SpillerPoint[Tur] >= pointSats;
    QStringList linjer = infoMemo;
    linjer.removeAll(koebVokal);
    if (vokal)
        linjer << koebVokal;
    setInfoMemo(linjer);
}

void TavlixSpil::ordDisplayMus(int FeltNr) {
    // Field tomTast and anything outside 0..tomTast-1 carry no letter. Clicks outside an open
    // ordinary turn are ignored.
    if (gTur || !gameOn || FeltNr < 0 || FeltNr >= tomTast)
        return;
    if (FeltNr >= antalKonsonanter) {
        // Points corrected since the choices were listed are checked again here.
        if (!vokal || SpillerPoint[Tur] < pointSats)
            return;
        vokal = false; // one vowel a turn, also when it was played before
        // Vowel fields follow the consonants, so keyboard field 20 is vowel 0.
        const int v = FeltNr - antalKonsonanter;
        if (vokalTekst[v].isEmpty())
            return;
        vokalTekst[v].clear();
        m_tavle.setVokalTekst(v, QString());
        // The rate is paid only for a vowel that had not been played yet.
        SpillerPoint[Tur] -= pointSats;
    } else {
        if (konsonantTekst[FeltNr].isEmpty())
            return;
        konsonantTekst[FeltNr].clear();
        m_tavle.setKonsonantTekst(FeltNr, QString());
    }
    // The letter is read from the keyboard field before it is emptied; an empty field gives a null
    // QChar.
    bogstav = ordDisplayTekst[FeltNr].isEmpty() ? QChar() : ordDisplayTekst[FeltNr].at(0);
    m_tavle.setBogstavLabel(QString(bogstav));
    findBogstav();
    ordDisplayTekst[FeltNr].clear();
    m_panel.setOrdDisplayTekst(FeltNr, QString());
    // With xtur set, Tur steps back one so that nyTur's step lands on the same player: Tur 2
    // becomes 1, and nyTur makes it 2 again.
    if (xtur) {
        xtur = false;
        // nyTur gives the same player the next turn; a completed word has none.
        if (antalBogstaverFundet < Ordet.size())
            --Tur;
    }
    gameOn = false;
    setInfoMemo({});
    m_panel.fokusHeleBegrebetEdit();
    nyTur();
}

void TavlixSpil::findBogstav() {
    bool fundet = false;
    // Every match counts: a letter that occurs twice in the word is shown twice and pays the rate
    // twice.
    for (int i = 0; i < Ordet.size(); ++i) {
        if (Ordet.at(i) != bogstav)
            continue;
        fundet = true;
        m_omgivelse.playEvent(1);
        displayTekst[i] = QString(bogstav);
        m_tavle.setDisplayTekst(i, displayTekst[i]);
        givPoint();
        ++antalBogstaverFundet;
    }
    // Points are written once after the loop. Sound 2 plays only when no position matched.
    udskrivPoint();
    if (!fundet)
        m_omgivelse.playEvent(2);
}

void TavlixSpil::gaetBegrebet(const QString& S) {
    if (!gameOn)
        return;
    // The guess is raised the same way Ordet is, so case does not matter; the empty guess from
    // opgivGetKnapClick matches no non-empty word.
    const QString gaet = storeBogstaver(S);
    if (gaet == Ordet) {
        // Only positions still hidden pay, so a right guess earns the rate times the number of
        // letters not yet shown.
        for (int i = 0; i < Ordet.size(); ++i) {
            if (!displayTekst[i].isEmpty())
                continue;
            displayTekst[i] = Ordet.at(i);
            m_tavle.setDisplayTekst(i, displayTekst[i]);
            givPoint();
            ++antalBogstaverFundet;
        }
        udskrivPoint();
    }
    // Right or wrong, the turn closes with every turn flag cleared; nyTur then either ends the
    // word or moves to the next player.
    vokal = false;
    xtur = false;
    gTur = false;
    gameOn = false;
    setInfoMemo({});
    m_panel.setHeleBegrebetEdit(QString());
    nyTur();
}

void TavlixSpil::opgivGetKnapClick() {
    m_panel.setOpgivGetKnapEnabled(false);
    if (gTur)
        gaetBegrebet(QString());
}

void TavlixSpil::udskrivPoint() {
    // Tur 0 (no turn yet) has no scoreboard row, so nothing is written.
    if (Tur < 1 || Tur > maksSpillere)
        return;
    m_tavle.setSkemaTekst(Tur * 2 + 1, QString::number(SpillerPoint[Tur]));
}

void TavlixSpil::retPoint(int spiller, int point) {
    if (spiller < 1 || spiller > spillerAntal)
        return;
    // Clamped to 0..maksPoint: -50 becomes 0.
    SpillerPoint[spiller] = std::clamp(point, 0, maksPoint);
    m_tavle.setSkemaTekst(2 * spiller + 1, QString::number(SpillerPoint[spiller]));
    // The player whose turn is open may now afford a vowel, or no longer.
    if (spiller == Tur)
        vokalValg();
}

bool TavlixSpil::ordIGang() const {
    // An empty Ordet, as after nulstilSpil or when the topic has run out of words, counts as no
    // word in play.
    return !Ordet.isEmpty() && antalBogstaverFundet < Ordet.size();
}

QString TavlixSpil::storeBogstaver(const QString& S) {
    QString r = S;
    for (QChar& c : r) {
        // Only a..z and æ, ø, å are raised; every other character passes unchanged.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
        else if (c == u'æ')
            c = u'Æ';
        else if (c == u'ø')
            c = u'Ø';
        else if (c == u'å')
            c = u'Å';
    }
    return r;
}

// Words in play

void TavlixSpil::AtavlixExecute() {
    // The running spin was drawn for a turn of the old game.
    stopHjul();
    nulstilSpil();
    klarTilSpil();
}

void TavlixSpil::nytOrdKnapClick() {
    // A spin of the word given up must not open a turn when the next word starts none.
    stopHjul();
    // Saving stays off until nyTur sees the new word completed.
    spilKanGemmes = false;
    m_tavle.setBogstavLabel(QString());
    setInfoMemo({});
    m_panel.setNytOrdKnapEnabled(false);
    // A word given up leaves no open or must-guess turn behind for the next word.
    gameOn = false;
    vokal = false;
    xtur = false;
    gTur = false;
    m_panel.setOpgivGetKnapEnabled(false);
    nytOrd();
    m_tavle.setInformationLabel(QString());
    makeLykkehjulet();
    m_panel.fokusHeleBegrebetEdit();
}

void TavlixSpil::opgivKnapClick() {
    nytOrdKnapClick();
}

void TavlixSpil::nulstilSpil() {
    // The board is emptied: no word is in play any more.
    Ordet.clear();
    // Shows the board at its widest with every letter back, turn 0, every flag off, points at 0
    // and the rate at 400. Players, topic and the kategori value are kept.
    antalBogstaverFundet = 0;
    setOrdFelter(maksOrdFelter);
    nulstilBogstaver();
    Tur = 0;
    gameOn = false;
    vokal = false;
    utur = false;
    xtur = false;
    gTur = false;
    m_panel.setOpgivGetKnapEnabled(false);
    m_panel.setNytOrdKnapEnabled(false);
    pointSats = 400;
    antalOrdFundet = 0;
    SpillerPoint.fill(0);
    // Only the point fields are reset; the names stay.
    for (int k = 1; k <= SLdeltagere.size(); ++k)
        m_tavle.setSkemaTekst(2 * k + 1, QStringLiteral("0"));
    m_tavle.setKategoriEdit(QString());
    m_tavle.setBogstavLabel(QString());
    setInfoMemo({});
    m_tavle.setTurEdit(QString());
    m_panel.setHeleBegrebetEdit(QString());
    m_tavle.setPointLabel(QStringLiteral("Point: "));
}

bool TavlixSpil::klarTilSpil() {
    // Missing players, then a missing topic, are asked for by dialog. If either is still missing,
    // the button is disabled and the first missing one is reported.
    if (SLdeltagere.isEmpty())
        AdeltagereExecute();
    if (SLemne.isEmpty())
        vaelgEmnefil();
    if (SLdeltagere.isEmpty() || SLemne.isEmpty()) {
        m_panel.setNytOrdKnapEnabled(false);
        m_panel.visInformation(SLdeltagere.isEmpty()
                                   ? QStringLiteral("Der er ikke indført deltagere.")
                                   : QStringLiteral("Der er ikke indført emne."));
        return false;
    }
    visKategori();
    return true;
}

void TavlixSpil::visKategori() {
    m_tavle.setKategoriEdit(kategori);
    m_panel.setNytOrdKnapEnabled(true);
}

void TavlixSpil::nytOrd() {
    antalBogstaverFundet = 0;
    // When every word of the topic is used, Ordet is emptied so ordIGang turns false, and no turn
    // starts.
    if (antalOrdFundet >= antalOrd) {
        Ordet.clear();
        m_tavle.setKategoriEdit(QStringLiteral("Tavlixen er udgået for ord!"));
        m_panel.visInformation(QStringLiteral("Tavlixen er færdig.\nVælg eventuelt en ny fil."));
        return;
    }
    const int a = ++antalOrdFundet;
    const int type = emneType == 0 ? 0 : 1;
    Ordet = storeBogstaver(Emnefil::ord(SLemne, type, a));
    if (type == 1 && a > 1)
        m_tavle.setKategoriEdit(SLemne.value(2 * a - 2));
    nulstilBogstaver();
    setOrdFelter(Ordet.size());
    // Hyphens are shown at once and counted as found, so only the real letters remain to be found.
    for (int i = 0; i < Ordet.size(); ++i) {
        if (Ordet.at(i) != u'-')
            continue;
        displayTekst[i] = QStringLiteral("-");
        m_tavle.setDisplayTekst(i, displayTekst[i]);
        ++antalBogstaverFundet;
    }
    nyTur();
}

void TavlixSpil::nulstilBogstaver() {
    for (int i = 0; i < antalKonsonanter; ++i) {
        konsonantTekst[i] = Regler::konsonanter.at(i);
        m_tavle.setKonsonantTekst(i, konsonantTekst[i]);
    }
    for (int i = 0; i < antalVokaler; ++i) {
        vokalTekst[i] = Regler::vokaler.at(i);
        m_tavle.setVokalTekst(i, vokalTekst[i]);
    }
    for (int i = 0; i < tomTast; ++i) {
        // Consonants and then vowels in one run, so the keyboard fields line up with the two
        // letter boards.
        ordDisplayTekst[i] = (Regler::konsonanter + Regler::vokaler).at(i);
        m_panel.setOrdDisplayTekst(i, ordDisplayTekst[i]);
    }
    // Every word board field is blanked, not only those of the last word.
    for (int i = 0; i < maksOrdFelter; ++i) {
        displayTekst[i].clear();
        m_tavle.setDisplayTekst(i, QString());
    }
}

void TavlixSpil::setOrdFelter(int n) {
    m_tavle.setAntalFelter(n);
}
