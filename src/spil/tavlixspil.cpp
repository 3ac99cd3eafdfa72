#include "tavlixspil.h"

#include "emnefil.h"
#include "options.h"
#include "panelvisning.h"
#include "spilomgivelse.h"

#include <QDir>

#include <algorithm>

TavlixSpil::TavlixSpil(Panelvisning& panel, Spilomgivelse& omgivelse, TavlixOptions& options,
                       const DataFolders& folders, RandomSource& random)
    : m_panel(panel), m_omgivelse(omgivelse), m_options(options), m_folders(folders),
      m_random(random) {
    gemHentFilnavn = QDir(folders.tavlixsDir).filePath(QStringLiteral("GemHentTavlix.txt"));
}

Tavlebillede TavlixSpil::billede() const {
    Tavlebillede b;
    b.display = display;
    b.bogstaver = bogstaver;
    b.hjul = {lykkeliste, qMin(pointNummer, maksStartNr), hjulKoerer};
    b.tekster = tekster;
    b.deltagerSkema = deltagerSkema;
    b.kommandoer = {.nytOrdKnap = nytOrdKnap,
                    .opgivGetKnap = opgivGetKnap,
                    .gemTavlix = AgemTavlixEnabled(),
                    .hentTavlix = AhentTavlixEnabled(),
                    .skrivFiler = !gameOn,
                    .heleBegrebet = gameOn,
                    .retPoint = AretPointEnabled(),
                    .gemHentDeltagere = aGemHentDeltagereCaption()};
    return b;
}

QString TavlixSpil::deltagerNavn(int k) const {
    return SLdeltagere.value(k - 1);
}

const QString TavlixSpil::koebVokal = QStringLiteral("Køb en vokal");

// Turns

void TavlixSpil::givPoint() {
    SpillerPoint[Tur] = int(qMin(qint64(SpillerPoint[Tur]) + pointSats, qint64(maksPoint)));
}

void TavlixSpil::nyTur() {
    if (antalBogstaverFundet == Ordet.size()) {
        m_omgivelse.playEvent(5);
        tekster.bogstavLabel = QString();
        nytOrdKnap = true;
        spilKanGemmes = true;
        return;
    }
    ++Tur;
    if (Tur > spillerAntal)
        Tur = 1;
    tekster.turEdit = deltagerNavn(Tur);
    getPoint();
}

void TavlixSpil::handling() {
    if (falit) {
        falit = false;
    } else if (utur) {
        utur = false;
        gameOn = false;
        tekster.infoMemo.clear();
        nyTur();
        return;
    }
    QStringList linjer = tekster.infoMemo;
    if (gTur) {
        linjer << QStringLiteral("Gæt hele begrebet");
    } else {
        linjer << QStringLiteral("Vælg en konsonant") << QStringLiteral("Gæt hele begrebet");
        vokal = SpillerPoint[Tur] >= pointSats;
        if (vokal)
            linjer << koebVokal;
    }
    tekster.infoMemo = linjer;
    gameOn = true;
}

void TavlixSpil::vokalValg() {
    // A vowel already tried this turn (its line still listed, the right gone) stays used.
    if (!gameOn || gTur || (!vokal && tekster.infoMemo.contains(koebVokal)))
        return;
    vokal = SpillerPoint[Tur] >= pointSats;
    QStringList linjer = tekster.infoMemo;
    linjer.removeAll(koebVokal);
    if (vokal)
        linjer << koebVokal;
    tekster.infoMemo = linjer;
}

void TavlixSpil::ordDisplayMus(int FeltNr) {
    if (gTur || !gameOn || FeltNr < 0 || FeltNr >= tomTast)
        return;
    if (FeltNr >= antalKonsonanter) {
        // Points corrected since the choices were listed are checked again here.
        if (!vokal || SpillerPoint[Tur] < pointSats)
            return;
        vokal = false; // one vowel a turn, also when it was played before
        const int v = FeltNr - antalKonsonanter;
        if (bogstaver.vokaler[v].isEmpty())
            return;
        bogstaver.vokaler[v].clear();
        SpillerPoint[Tur] -= pointSats;
    } else {
        if (bogstaver.konsonanter[FeltNr].isEmpty())
            return;
        bogstaver.konsonanter[FeltNr].clear();
    }
    bogstav = bogstaver.ordDisplay[FeltNr].isEmpty() ? QChar() : bogstaver.ordDisplay[FeltNr].at(0);
    tekster.bogstavLabel = QString(bogstav);
    findBogstav();
    bogstaver.ordDisplay[FeltNr].clear();
    if (xtur) {
        xtur = false;
        // nyTur gives the same player the next turn; a completed word has none.
        if (antalBogstaverFundet < Ordet.size())
            --Tur;
    }
    gameOn = false;
    tekster.infoMemo.clear();
    m_panel.fokusHeleBegrebetEdit();
    nyTur();
}

void TavlixSpil::findBogstav() {
    bool fundet = false;
    for (int i = 0; i < Ordet.size(); ++i) {
        if (Ordet.at(i) != bogstav)
            continue;
        fundet = true;
        m_omgivelse.playEvent(1);
        display.felter[i] = QString(bogstav);
        givPoint();
        ++antalBogstaverFundet;
    }
    udskrivPoint();
    if (!fundet)
        m_omgivelse.playEvent(2);
}

void TavlixSpil::gaetBegrebet(const QString& S) {
    if (!gameOn)
        return;
    const QString gaet = storeBogstaver(S);
    if (gaet == Ordet) {
        for (int i = 0; i < Ordet.size(); ++i) {
            if (!display.felter[i].isEmpty())
                continue;
            display.felter[i] = Ordet.at(i);
            givPoint();
            ++antalBogstaverFundet;
        }
        udskrivPoint();
    }
    vokal = false;
    xtur = false;
    gTur = false;
    gameOn = false;
    tekster.infoMemo.clear();
    m_panel.setHeleBegrebetEdit(QString());
    nyTur();
}

void TavlixSpil::opgivGetKnapClick() {
    opgivGetKnap = false;
    if (gTur)
        gaetBegrebet(QString());
}

void TavlixSpil::udskrivPoint() {
    if (Tur < 1 || Tur > maksSpillere)
        return;
    deltagerSkema.felter[Tur * 2 + 1] = QString::number(SpillerPoint[Tur]);
}

void TavlixSpil::retPoint(int spiller, int point) {
    if (spiller < 1 || spiller > spillerAntal)
        return;
    SpillerPoint[spiller] = std::clamp(point, 0, maksPoint);
    deltagerSkema.felter[2 * spiller + 1] = QString::number(SpillerPoint[spiller]);
    // The player whose turn is open may now afford a vowel, or no longer.
    if (spiller == Tur)
        vokalValg();
}

bool TavlixSpil::ordIGang() const {
    return !Ordet.isEmpty() && antalBogstaverFundet < Ordet.size();
}

QString TavlixSpil::storeBogstaver(const QString& S) {
    QString r = S;
    for (QChar& c : r) {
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
    spilKanGemmes = false;
    tekster.bogstavLabel = QString();
    tekster.infoMemo.clear();
    nytOrdKnap = false;
    // A word given up leaves no open or must-guess turn behind for the next word.
    gameOn = false;
    vokal = false;
    xtur = false;
    gTur = false;
    opgivGetKnap = false;
    nytOrd();
    tekster.informationLabel = QString();
    makeLykkehjulet();
    m_panel.fokusHeleBegrebetEdit();
}

void TavlixSpil::opgivKnapClick() {
    nytOrdKnapClick();
}

void TavlixSpil::nulstilSpil() {
    // The board is emptied: no word is in play any more.
    Ordet.clear();
    antalBogstaverFundet = 0;
    setOrdFelter(maksOrdFelter);
    nulstilBogstaver();
    Tur = 0;
    gameOn = false;
    vokal = false;
    utur = false;
    xtur = false;
    gTur = false;
    opgivGetKnap = false;
    nytOrdKnap = false;
    pointSats = 400;
    antalOrdFundet = 0;
    SpillerPoint.fill(0);
    for (int k = 1; k <= SLdeltagere.size(); ++k)
        deltagerSkema.felter[2 * k + 1] = QStringLiteral("0");
    tekster.kategoriEdit = QString();
    tekster.bogstavLabel = QString();
    tekster.infoMemo.clear();
    tekster.turEdit = QString();
    m_panel.setHeleBegrebetEdit(QString());
    tekster.pointLabel = QStringLiteral("Point: ");
}

bool TavlixSpil::klarTilSpil() {
    if (SLdeltagere.isEmpty())
        AdeltagereExecute();
    if (SLemne.isEmpty())
        vaelgEmnefil();
    if (SLdeltagere.isEmpty() || SLemne.isEmpty()) {
        nytOrdKnap = false;
        m_panel.visInformation(SLdeltagere.isEmpty()
                                   ? QStringLiteral("Der er ikke indført deltagere.")
                                   : QStringLiteral("Der er ikke indført emne."));
        return false;
    }
    visKategori();
    return true;
}

void TavlixSpil::visKategori() {
    tekster.kategoriEdit = kategori;
    nytOrdKnap = true;
}

void TavlixSpil::nytOrd() {
    antalBogstaverFundet = 0;
    if (antalOrdFundet >= antalOrd) {
        Ordet.clear();
        tekster.kategoriEdit = QStringLiteral("Tavlixen er udgået for ord!");
        m_panel.visInformation(QStringLiteral("Tavlixen er færdig.\nVælg eventuelt en ny fil."));
        return;
    }
    const int a = ++antalOrdFundet;
    const int type = emneType == 0 ? 0 : 1;
    Ordet = storeBogstaver(Emnefil::ord(SLemne, type, a));
    if (type == 1 && a > 1)
        tekster.kategoriEdit = SLemne.value(2 * a - 2);
    nulstilBogstaver();
    setOrdFelter(Ordet.size());
    for (int i = 0; i < Ordet.size(); ++i) {
        if (Ordet.at(i) != u'-')
            continue;
        display.felter[i] = QStringLiteral("-");
        ++antalBogstaverFundet;
    }
    nyTur();
}

void TavlixSpil::nulstilBogstaver() {
    for (int i = 0; i < antalKonsonanter; ++i) {
        bogstaver.konsonanter[i] = Regler::konsonanter.at(i);
    }
    for (int i = 0; i < antalVokaler; ++i) {
        bogstaver.vokaler[i] = Regler::vokaler.at(i);
    }
    for (int i = 0; i < tomTast; ++i) {
        bogstaver.ordDisplay[i] = (Regler::konsonanter + Regler::vokaler).at(i);
    }
    for (int i = 0; i < maksOrdFelter; ++i) {
        display.felter[i].clear();
    }
}

void TavlixSpil::setOrdFelter(int n) {
    display.antalFelter = n;
}
