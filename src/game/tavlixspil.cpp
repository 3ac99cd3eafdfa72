/*
 * Runs the word game's rules. It keeps the word in play, the letters left, the players' points,
 * the turn and the points rate, and writes every change through the BoardView. nytOrdKnapClick and
 * nytOrd reset the letter boards, show dashes at once and pass the first turn through nyTur.
 * handling opens a turn by listing the choices. A letter picked with ordDisplayMus or a guess
 * through gaetBegrebet scores via givPoint and closes the turn with nyTur, until every field is
 * found. The flags gameOn, vokal, utur, xtur, falit and gTur carry the turn's state between these
 * calls.
 */
#include "tavlixspil.h"

#include "boardview.h"
#include "emnefil.h"
#include "options.h"

#include <QDir>

namespace {

const QString konsonanter[] = {"B", "C", "D", "F", "G", "H", "J", "K", "L", "M",
                               "N", "P", "Q", "R", "S", "T", "V", "W", "X", "Z"};
const QString vokaler[] = {"A", "E", "I", "O", "U", "Y", "Æ", "Ø", "Å"};

} // namespace

TavlixSpil::TavlixSpil(BoardView& board, TavlixOptions& options, const DataFolders& folders,
                       RandomSource& random)
    : m_board(board), m_options(options), m_folders(folders), m_random(random) {
    // The saved game always uses the same file name in the tavlix folder.
    gemHentFilnavn = QDir(folders.tavlixsDir).filePath(QStringLiteral("GemHentTavlix.txt"));
}

QString TavlixSpil::deltagerNavn(int k) const {
    // Player k is entry k-1. value gives an empty name when k is out of range, e.g. Tur 0 after a
    // reset.
    return SLdeltagere.value(k - 1);
}

void TavlixSpil::setInfoMemo(const QStringList& linjer) {
    // A copy is kept because handling appends its lines to what is already shown.
    infoMemo = linjer;
    m_board.setInfoMemo(infoMemo);
}

// Turns

void TavlixSpil::givPoint() {
    // Adds in 64 bits and caps at maksPoint, so repeated hits cannot overflow int.
    SpillerPoint[Tur] = int(qMin(qint64(SpillerPoint[Tur]) + pointSats, qint64(maksPoint)));
}

void TavlixSpil::nyTur() {
    // When every field is found the word is over: the turn does not pass, Nyt ord is enabled and
    // saving is allowed.
    if (antalBogstaverFundet == Ordet.size()) {
        m_board.playEvent(5);
        m_board.setBogstavLabel(QString());
        m_board.setNytOrdKnapEnabled(true);
        spilKanGemmes = true;
        return;
    }
    // Turns wrap from the last player back to 1. From Tur 0 after a reset, the first turn goes to
    // player 1.
    ++Tur;
    if (Tur > spillerAntal)
        Tur = 1;
    m_board.setTurEdit(deltagerNavn(Tur));
    getPoint();
}

void TavlixSpil::handling() {
    // After a falit outcome the flag is only cleared and the turn opens as usual. After an utur
    // outcome the turn closes at once and passes on.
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
    // A must-guess turn offers only the guess. Otherwise a vowel is offered when the player's
    // points reach the rate, e.g. 400 points at rate 400.
    if (gTur) {
        linjer << QStringLiteral("Gæt hele begrebet");
    } else {
        linjer << QStringLiteral("Vælg en konsonant") << QStringLiteral("Gæt hele begrebet");
        vokal = SpillerPoint[Tur] >= pointSats;
        if (vokal)
            linjer << QStringLiteral("Køb en vokal");
    }
    setInfoMemo(linjer);
    gameOn = true;
}

void TavlixSpil::ordDisplayMus(int FeltNr) {
    // Ignores clicks outside an open normal turn and outside the keyboard's letter fields.
    if (gTur || !gameOn || FeltNr < 0 || FeltNr >= tomTast)
        return;
    // Fields from antalKonsonanter on are vowels, e.g. field 21 is vowel 1 (E).
    if (FeltNr >= antalKonsonanter) {
        if (!vokal)
            return;
        vokal = false; // one vowel a turn, also when it was played before
        const int v = FeltNr - antalKonsonanter;
        // An already played vowel ends the click with no turn change, but the right to buy is
        // spent.
        if (vokalTekst[v].isEmpty())
            return;
        vokalTekst[v].clear();
        m_board.setVokalTekst(v, QString());
        // The rate is paid even when the word lacks the vowel. handling offered the vowel only
        // with at least that many points.
        SpillerPoint[Tur] -= pointSats;
    } else {
        if (konsonantTekst[FeltNr].isEmpty())
            return;
        konsonantTekst[FeltNr].clear();
        m_board.setKonsonantTekst(FeltNr, QString());
    }
    // The letter comes from the keyboard field's own text; an empty field gives a null character
    // that matches no letter.
    bogstav = ordDisplayTekst[FeltNr].isEmpty() ? QChar() : ordDisplayTekst[FeltNr].at(0);
    m_board.setBogstavLabel(QString(bogstav));
    findBogstav();
    ordDisplayTekst[FeltNr].clear();
    m_board.setOrdDisplayTekst(FeltNr, QString());
    // With Tur 3 the decrement gives 2, and nyTur's step brings it back to 3. From Tur 1 it gives
    // 0, which nyTur also turns back into 1.
    if (xtur) {
        xtur = false;
        // nyTur gives the same player the next turn; a completed word has none.
        if (antalBogstaverFundet < Ordet.size())
            --Tur;
    }
    gameOn = false;
    setInfoMemo({});
    m_board.fokusHeleBegrebetEdit();
    nyTur();
}

void TavlixSpil::findBogstav() {
    // Every occurrence pays the rate and counts as found, e.g. at rate 400 a letter that appears
    // twice gives 800.
    bool fundet = false;
    for (int i = 0; i < Ordet.size(); ++i) {
        if (Ordet.at(i) != bogstav)
            continue;
        fundet = true;
        m_board.playEvent(1);
        displayTekst[i] = QString(bogstav);
        m_board.setDisplayTekst(i, displayTekst[i]);
        givPoint();
        ++antalBogstaverFundet;
    }
    // The scoreboard is refreshed even on a miss. Sound 1 plays once per hit and sound 2 once per
    // miss.
    udskrivPoint();
    if (!fundet)
        m_board.playEvent(2);
}

void TavlixSpil::gaetBegrebet(const QString& S) {
    if (!gameOn)
        return;
    // Compared in upper case, the form in which nytOrd stored Ordet.
    const QString gaet = storeBogstaver(S);
    if (gaet == Ordet) {
        // A right guess fills only the hidden fields and pays the rate for each, e.g. 3 hidden
        // letters at 400 give 1200. A wrong guess pays nothing and still ends the turn.
        for (int i = 0; i < Ordet.size(); ++i) {
            if (!displayTekst[i].isEmpty())
                continue;
            displayTekst[i] = Ordet.at(i);
            m_board.setDisplayTekst(i, displayTekst[i]);
            givPoint();
            ++antalBogstaverFundet;
        }
        udskrivPoint();
    }
    // Every turn flag is cleared whatever the outcome, so the next turn starts as a normal one.
    vokal = false;
    xtur = false;
    gTur = false;
    gameOn = false;
    setInfoMemo({});
    m_board.setHeleBegrebetEdit(QString());
    nyTur();
}

void TavlixSpil::opgivGetKnapClick() {
    m_board.setOpgivGetKnapEnabled(false);
    // Giving up a must-guess turn counts as an empty, and so wrong, guess.
    if (gTur)
        gaetBegrebet(QString());
}

void TavlixSpil::udskrivPoint() {
    // Tur 0 after a reset has no scoreboard row, so nothing is written.
    if (Tur < 1 || Tur > maksSpillere)
        return;
    m_board.setSkemaTekst(Tur * 2 + 1, QString::number(SpillerPoint[Tur]));
}

void TavlixSpil::retPoint(int spiller, int point) {
    // Only loaded players can be corrected, and the points are taken as given.
    if (spiller < 1 || spiller > spillerAntal)
        return;
    SpillerPoint[spiller] = point;
    m_board.setSkemaTekst(2 * spiller + 1, QString::number(point));
}

QString TavlixSpil::storeBogstaver(const QString& S) {
    QString r = S;
    // Only a-z and æ, ø, å are raised; other characters pass unchanged.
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
    // A new game zeroes points and letters, then asks for any missing participants or topic.
    nulstilSpil();
    klarTilSpil();
}

void TavlixSpil::nytOrdKnapClick() {
    // A spin of the word given up must not open a turn when the next word starts none.
    stopHjul();
    // Saving is refused until this word is complete.
    spilKanGemmes = false;
    m_board.setBogstavLabel(QString());
    setInfoMemo({});
    m_board.setNytOrdKnapEnabled(false);
    // A word given up leaves no open or must-guess turn behind for the next word.
    gameOn = false;
    vokal = false;
    xtur = false;
    gTur = false;
    m_board.setOpgivGetKnapEnabled(false);
    // nytOrd already passes the first turn through nyTur before the wheel is rebuilt.
    nytOrd();
    m_board.setInformationLabel(QString());
    makeLykkehjulet();
    m_board.fokusHeleBegrebetEdit();
}

void TavlixSpil::opgivKnapClick() {
    // Giving up the word is the same as starting the next one; nytOrd clears its fields without
    // showing it.
    nytOrdKnapClick();
}

void TavlixSpil::nulstilSpil() {
    setOrdFelter(maksOrdFelter);
    nulstilBogstaver();
    Tur = 0;
    gameOn = false;
    vokal = false;
    utur = false;
    xtur = false;
    gTur = false;
    m_board.setOpgivGetKnapEnabled(false);
    m_board.setNytOrdKnapEnabled(false);
    // Each new game starts at a rate of 400.
    pointSats = 400;
    antalOrdFundet = 0;
    SpillerPoint.fill(0);
    // Only the loaded players' point fields are zeroed on the board.
    for (int k = 1; k <= SLdeltagere.size(); ++k)
        m_board.setSkemaTekst(2 * k + 1, QStringLiteral("0"));
    m_board.setKategoriEdit(QString());
    m_board.setBogstavLabel(QString());
    setInfoMemo({});
    m_board.setTurEdit(QString());
    m_board.setHeleBegrebetEdit(QString());
    m_board.setPointLabel(QStringLiteral("Point: "));
}

bool TavlixSpil::klarTilSpil() {
    // Each missing part opens its dialog once. A Cancel leaves it empty, and then the game cannot
    // start.
    if (SLdeltagere.isEmpty())
        AdeltagereExecute();
    if (SLemne.isEmpty())
        vaelgEmnefil();
    if (SLdeltagere.isEmpty() || SLemne.isEmpty()) {
        m_board.setNytOrdKnapEnabled(false);
        m_board.visInformation(SLdeltagere.isEmpty()
                                   ? QStringLiteral("Der er ikke indført deltagere.")
                                   : QStringLiteral("Der er ikke indført emne."));
        return false;
    }
    visKategori();
    return true;
}

void TavlixSpil::visKategori() {
    m_board.setKategoriEdit(kategori);
    m_board.setNytOrdKnapEnabled(true);
}

void TavlixSpil::nytOrd() {
    antalBogstaverFundet = 0;
    // When every word of the topic has been used, the board says so and no turn follows.
    if (antalOrdFundet >= antalOrd) {
        m_board.setKategoriEdit(QStringLiteral("Tavlixen er udgået for ord!"));
        m_board.visInformation(QStringLiteral("Tavlixen er færdig.\nVælg eventuelt en ny fil."));
        return;
    }
    // Words are numbered from 1, so antalOrdFundet also counts the words already taken.
    const int a = ++antalOrdFundet;
    const int type = emneType == 0 ? 0 : 1;
    Ordet = storeBogstaver(Emnefil::ord(SLemne, type, a));
    if (type == 1 && a > 1)
        m_board.setKategoriEdit(SLemne.value(2 * a - 2));
    nulstilBogstaver();
    setOrdFelter(Ordet.size());
    // Dashes are shown at once and counted as found, so in "A-B" only 2 letters must be found.
    for (int i = 0; i < Ordet.size(); ++i) {
        if (Ordet.at(i) != u'-')
            continue;
        displayTekst[i] = QStringLiteral("-");
        m_board.setDisplayTekst(i, displayTekst[i]);
        ++antalBogstaverFundet;
    }
    nyTur();
}

void TavlixSpil::nulstilBogstaver() {
    for (int i = 0; i < antalKonsonanter; ++i) {
        konsonantTekst[i] = konsonanter[i];
        m_board.setKonsonantTekst(i, konsonantTekst[i]);
    }
    for (int i = 0; i < antalVokaler; ++i) {
        vokalTekst[i] = vokaler[i];
        m_board.setVokalTekst(i, vokalTekst[i]);
    }
    for (int i = 0; i < tomTast; ++i) {
        // The keyboard lists the 20 consonants and then the 9 vowels, e.g. field 20 is A.
        ordDisplayTekst[i] = i < antalKonsonanter ? konsonanter[i] : vokaler[i - antalKonsonanter];
        m_board.setOrdDisplayTekst(i, ordDisplayTekst[i]);
    }
    // All maksOrdFelter texts are cleared, not only the fields in use.
    for (int i = 0; i < maksOrdFelter; ++i) {
        displayTekst[i].clear();
        m_board.setDisplayTekst(i, QString());
    }
}

void TavlixSpil::setOrdFelter(int n) {
    // The field count is set first so the width reflects it, e.g. width 500 and 10 fields give
    // (500-28-380)/2 = 46.
    m_board.setAntalFelter(n);
    // Centres the row and keeps 38 pixels from field to field.
    m_board.setDisplayMargen((m_board.displayBredde() - 28 - 38 * n) / 2);
}
