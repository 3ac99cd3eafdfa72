// The files of TavlixSpil: topics, participants and the saved game.
#include "boardview.h"
#include "deltagerfil.h"
#include "emnefil.h"
#include "gemtspil.h"
#include "options.h"
#include "tavlixspil.h"
#include "textfile.h"

#include <QFileInfo>

namespace {

// A path counts only when it is non-empty and names a regular file, so a folder or a cleared path
// fails.
bool findes(const QString& sti) {
    return !sti.isEmpty() && QFileInfo(sti).isFile();
}

const QString trykNytOrd = QStringLiteral("Tryk nyt ord for at begynde tavlixen");

} // namespace

// Topics

bool TavlixSpil::vaelgEmnefil() {
    // The dialog fills these only on OK. On Cancel the loaded topic and its type stay as they
    // were.
    int type = 0;
    QString navn;
    if (!m_board.vaelgEmnefilDialog(type, navn))
        return false;
    emneType = type;
    // The type is taken over before reading, because the path is built from it.
    emnefil = Emnefil::sti(m_folders, emneType, navn);
    // A newly chosen topic also sets the category from its first line. A reload through
    // indlaesEmnefil keeps the category, e.g. the one restored from a saved game.
    return laesEmne(true);
}

bool TavlixSpil::indlaesEmnefil() {
    return laesEmne(false);
}

bool TavlixSpil::laesEmne(bool medKategori) {
    // A missing file or a failed check empties the topic and its word count, so klarTilSpil later
    // sees no topic.
    if (!findes(emnefil)) {
        SLemne.clear();
        antalOrd = 0;
        m_board.visInformation(QStringLiteral("Der blev ikke indført emner."));
        return false;
    }
    // Any type other than 0 is read as type 1.
    const int type = emneType == 0 ? 0 : 1;
    const QStringList linjer = TextFile::read(emnefil);
    const QString fejl = Emnefil::fejl(linjer, type, QFileInfo(emnefil).completeBaseName());
    if (!fejl.isEmpty()) {
        SLemne.clear();
        antalOrd = 0;
        m_board.visInformation(fejl);
        return false;
    }
    SLemne = linjer;
    antalOrd = Emnefil::antalOrd(SLemne, type);
    if (medKategori)
        kategori = SLemne.first();
    return true;
}

// Participants

void TavlixSpil::AdeltagereExecute() {
    QString navn;
    if (!m_board.vaelgDeltagerfilDialog(navn))
        return;
    deltagerfil = Deltagerfil::sti(m_folders, navn);
    indlaesDeltagere();
}

void TavlixSpil::visSkemaHoved() {
    m_board.tomDeltagerSkema();
    m_board.setSkemaTekst(0, QString());
    m_board.setSkemaTekst(1, QStringLiteral("Point"));
}

bool TavlixSpil::indlaesDeltagere() {
    // Names are cleared first, so no name from a longer earlier list stays in the slots past the
    // new count.
    SpillerNavne.fill(QString());
    if (!findes(deltagerfil)) {
        SLdeltagere.clear();
        visSkemaHoved();
        m_board.visInformation(QStringLiteral("Der blev ikke indført deltagere."));
        return false;
    }
    const QStringList linjer = TextFile::read(deltagerfil);
    SLdeltagere = Deltagerfil::deltagere(linjer);
    visSkemaHoved();
    // Player numbers start at 1. Player k fills scoreboard fields 2k (name) and 2k+1 (points),
    // e.g. player 2 uses fields 4 and 5. Points are not reset here.
    for (int k = 1; k <= SLdeltagere.size(); ++k) {
        SpillerNavne[k] = Deltagerfil::kortNavn(SLdeltagere.at(k - 1));
        m_board.setSkemaTekst(2 * k, SpillerNavne[k]);
        m_board.setSkemaTekst(2 * k + 1, QString::number(SpillerPoint[k]));
    }
    spillerAntal = SLdeltagere.size();
    // A non-empty message is only shown; the load still succeeds.
    const QString forMange = Deltagerfil::forMangeBesked(linjer);
    if (!forMange.isEmpty())
        m_board.visInformation(forMange);
    return true;
}

void TavlixSpil::FormShow() {
    // Acts once, on the first showing after start-up. Clearing opstart makes later showings do
    // nothing.
    if (!opstart)
        return;
    opstart = false;
    setOrdFelter(maksOrdFelter);
    // The last participant file is loaded by itself only when the option is '1' and the file still
    // exists.
    if (m_options.optHentDeltagere != u'1' || !findes(m_options.optDeltagerfil))
        return;
    deltagerfil = m_options.optDeltagerfil;
    nulstilSpil();
    // Each step stops the chain when it fails, so the hint appears only when both players and a
    // topic are loaded.
    if (indlaesDeltagere() && vaelgEmnefil() && klarTilSpil())
        m_board.setInfoBar(trykNytOrd);
}

void TavlixSpil::aGemHentDeltagereExecute() {
    // Toggles between '1' and '0'; any other value becomes '1'.
    m_options.optHentDeltagere = m_options.optHentDeltagere == u'1' ? u'0' : u'1';
}

QString TavlixSpil::aGemHentDeltagereCaption() const {
    return m_options.optHentDeltagere == u'1' ? QStringLiteral("Deltagere gemmes og hentes")
                                              : QStringLiteral("Deltagere gemmes og hentes ikke");
}

// The saved game

void TavlixSpil::gemSpil() {
    // Saving works only between words: nyTur sets the flag when a word is complete, and
    // nytOrdKnapClick clears it.
    if (!spilKanGemmes)
        return;
    GemtSpil g;
    g.deltagerfil = deltagerfil;
    g.emnefil = emnefil;
    g.emneType = emneType;
    g.antalOrdFundet = antalOrdFundet;
    g.Tur = Tur;
    g.pointSats = pointSats;
    g.kategori = kategori;
    // Points of players 1..spillerAntal are stored in order. Their count is how hentSpil learns
    // the number of players.
    for (int k = 1; k <= spillerAntal; ++k)
        g.point.append(SpillerPoint[k]);
    TextFile::write(gemHentFilnavn, g.linjer());
}

void TavlixSpil::hentSpil() {
    if (!findes(gemHentFilnavn)) {
        m_board.visInformation(QStringLiteral("Filen blev ikke fundet."));
        return;
    }
    // The whole file is read and checked before the game in progress changes.
    GemtSpil g;
    const QString fejl = GemtSpil::fraLinjer(TextFile::read(gemHentFilnavn), g);
    if (!fejl.isEmpty()) {
        m_board.visInformation(fejl);
        return;
    }
    // The wheel stops before the reset, so a pending spin cannot act on the loaded game.
    stopHjul();
    // nulstilSpil zeroes points and the turn, so the saved values are put back after it.
    nulstilSpil();
    deltagerfil = g.deltagerfil;
    emnefil = g.emnefil;
    emneType = g.emneType;
    antalOrdFundet = g.antalOrdFundet;
    Tur = g.Tur;
    pointSats = g.pointSats;
    kategori = g.kategori;
    // indlaesDeltagere sets this again from the participant file.
    spillerAntal = g.point.size();
    for (int k = 1; k <= spillerAntal; ++k)
        SpillerPoint[k] = g.point.at(k - 1);
    genoptagSpil();
}

void TavlixSpil::genoptagSpil() {
    // No turn is open after loading; play goes on with Nyt ord from the saved word count and turn.
    gameOn = false;
    // Participants and then the topic, without a new category, must both load. A failure leaves
    // only that step's message and no hint.
    if (!indlaesDeltagere())
        return;
    if (!indlaesEmnefil())
        return;
    if (!klarTilSpil())
        return;
    m_board.setTurEdit(deltagerNavn(Tur));
    m_board.setInfoBar(trykNytOrd);
}
