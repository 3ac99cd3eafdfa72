// The files of TavlixSpil: topics, participants and the saved game.
#include "deltagerfil.h"
#include "emnefil.h"
#include "fileops.h"
#include "gemtspil.h"
#include "options.h"
#include "panelvisning.h"
#include "tavlixspil.h"
#include "textfile.h"

namespace {

// Shown in the info bar once players and topic are ready, both after the topic is chosen at
// start-up and after a saved game is resumed.
const QString trykNytOrd = QStringLiteral("Tryk nyt ord for at begynde tavlixen");

} // namespace

// Topics

bool TavlixSpil::vaelgEmnefil() {
    // A cancelled dialog returns false and leaves the topic untouched. Otherwise the path is built
    // from the folders, the type and the chosen name, and the topic's first line becomes the
    // category.
    int type = 0;
    QString fil;
    if (!m_panel.vaelgEmnefilDialog(type, fil))
        return false;
    return laesEmne(Emnefil::sti(m_folders, type, fil), type, true);
}

bool TavlixSpil::indlaesEmnefil() {
    // Rereads the current path and type and leaves kategori as it is.
    return laesEmne(emnefil, emneType, false);
}

// The file is read before anything changes: a file that cannot be read leaves the
// game as it was.
bool TavlixSpil::laesEmne(const QString& sti, int nyType, bool medKategori) {
    QStringList linjer;
    const QString fejl = Emnefil::laes(sti, nyType, linjer);
    emneType = nyType;
    emnefil = sti;
    // On failure the topic is emptied and antalOrd is set to 0, so klarTilSpil treats the topic as
    // missing; emnefil and emneType keep the path and type just tried.
    if (!fejl.isEmpty()) {
        SLemne.clear();
        antalOrd = 0;
        nytOrdKnap = false;
        m_panel.visInformation(fejl);
        return false;
    }
    brugEmne(linjer);
    if (medKategori)
        kategori = SLemne.first();
    return true;
}

void TavlixSpil::brugEmne(const QStringList& linjer) {
    SLemne = linjer;
    // Any type other than 0 counts as 1, the same choice nytOrd makes.
    antalOrd = Emnefil::antalOrd(SLemne, emneType == 0 ? 0 : 1);
}

// Participants

void TavlixSpil::AdeltagereExecute() {
    QString fil;
    if (!m_panel.vaelgDeltagerfilDialog(fil))
        return;
    indlaesDeltagere(Deltagerfil::sti(m_folders, fil));
}

void TavlixSpil::visSkemaHoved() {
    // Every scoreboard text is blanked and then the header row is set, field 0 empty and field 1
    // "Point", so player k's name and points go in fields 2k and 2k+1.
    deltagerSkema.felter.fill(QString());
    deltagerSkema.felter[0] = QString();
    deltagerSkema.felter[1] = QStringLiteral("Point");
}

bool TavlixSpil::indlaesDeltagere() {
    return indlaesDeltagere(deltagerfil);
}

// The file is read before the players change: a file that cannot be read leaves
// the game as it was.
bool TavlixSpil::indlaesDeltagere(const QString& sti) {
    QStringList linjer;
    const QString fejl = Deltagerfil::laes(sti, linjer);
    deltagerfil = sti;
    if (!fejl.isEmpty()) {
        // On failure the players and scoreboard are emptied and the new-word button is marked off;
        // deltagerfil already holds the path just tried.
        SpillerNavne.fill(QString());
        SLdeltagere.clear();
        visSkemaHoved();
        nytOrdKnap = false;
        m_panel.visInformation(fejl);
        return false;
    }
    brugDeltagere(linjer);
    return true;
}

void TavlixSpil::brugDeltagere(const QStringList& linjer) {
    // Names are blanked first so that a shorter list leaves no earlier player's name at a higher
    // number.
    SpillerNavne.fill(QString());
    SLdeltagere = Deltagerfil::deltagere(linjer);
    visSkemaHoved();
    // Player k counts from 1 and takes list entry k-1. With three players, fields 2..7 get the
    // names and the current points, which are not reset here, so the points of a loaded game show.
    for (int k = 1; k <= SLdeltagere.size(); ++k) {
        SpillerNavne[k] = Deltagerfil::kortNavn(SLdeltagere.at(k - 1));
        deltagerSkema.felter[2 * k] = SpillerNavne[k];
        deltagerSkema.felter[2 * k + 1] = QString::number(SpillerPoint[k]);
    }
    spillerAntal = SLdeltagere.size();
    // An empty message means the file had no surplus lines.
    const QString forMange = Deltagerfil::forMangeBesked(linjer);
    if (!forMange.isEmpty())
        m_panel.visInformation(forMange);
}

void TavlixSpil::FormShow() {
    // The body runs once: opstart is cleared at once, so the call from emneVedStart after the
    // first showing returns immediately.
    if (!opstart)
        return;
    opstart = false;
    setOrdFelter(maksOrdFelter);
    // With the option anything but '1', or no such file, m_emneVentes stays false and emneVedStart
    // asks for nothing.
    if (m_options.optHentDeltagere != u'1' || !FileOps::fileExists(m_options.optDeltagerfil))
        return;
    nulstilSpil();
    m_emneVentes = indlaesDeltagere(m_options.optDeltagerfil);
}

void TavlixSpil::emneVedStart() {
    // The participants come first, whatever order the two steps were asked in.
    FormShow();
    if (!m_emneVentes)
        return;
    m_emneVentes = false;
    if (vaelgEmnefil() && klarTilSpil())
        m_panel.setInfoBar(trykNytOrd);
}

void TavlixSpil::aGemHentDeltagereExecute() {
    // Any value other than '1' becomes '1'.
    m_options.optHentDeltagere = m_options.optHentDeltagere == u'1' ? u'0' : u'1';
}

QString TavlixSpil::aGemHentDeltagereCaption() const {
    return m_options.optHentDeltagere == u'1' ? QStringLiteral("Deltagere gemmes og hentes")
                                              : QStringLiteral("Deltagere gemmes og hentes ikke");
}

// The saved game

void TavlixSpil::gemSpil() {
    if (!spilKanGemmes)
        return;
    // Only the file paths and the numbers needed to rebuild the game are saved; the words and
    // names are reread from the two files on loading, and the points are saved in player order
    // 1..spillerAntal.
    GemtSpil g;
    g.deltagerfil = deltagerfil;
    g.emnefil = emnefil;
    g.emneType = emneType;
    g.antalOrdFundet = antalOrdFundet;
    g.Tur = Tur;
    g.pointSats = pointSats;
    g.kategori = kategori;
    for (int k = 1; k <= spillerAntal; ++k)
        g.point.append(SpillerPoint[k]);
    TextFile::write(gemHentFilnavn, g.linjer());
}

void TavlixSpil::hentSpil() {
    if (!FileOps::fileExists(gemHentFilnavn)) {
        m_panel.visInformation(QStringLiteral("Filen blev ikke fundet."));
        return;
    }
    // The saved game and both of its files are read and checked before the game in
    // progress changes.
    GemtSpil g;
    QStringList deltagere;
    QStringList emne;
    // Each later step runs only if the earlier ones succeeded, so fejl holds the first error
    // found.
    QString fejl = GemtSpil::fraLinjer(TextFile::read(gemHentFilnavn), g);
    if (fejl.isEmpty())
        fejl = Deltagerfil::laes(g.deltagerfil, deltagere);
    // A file emptied since the game was saved has no players to go on with.
    if (fejl.isEmpty() && deltagere.isEmpty())
        fejl = Deltagerfil::ingenDeltagere();
    if (fejl.isEmpty())
        fejl = Emnefil::laes(g.emnefil, g.emneType, emne);
    if (!fejl.isEmpty()) {
        m_panel.visInformation(fejl);
        return;
    }
    // The spin is stopped before the reset so that no tick of it acts on the loaded game.
    stopHjul();
    nulstilSpil();
    deltagerfil = g.deltagerfil;
    emnefil = g.emnefil;
    emneType = g.emneType;
    antalOrdFundet = g.antalOrdFundet;
    Tur = g.Tur;
    pointSats = g.pointSats;
    kategori = g.kategori;
    // Points are put back after nulstilSpil zeroed them and before brugDeltagere, which writes
    // each player's points into the scoreboard.
    for (int k = 1; k <= int(g.point.size()); ++k)
        SpillerPoint[k] = g.point.at(k - 1);
    brugDeltagere(deltagere);
    brugEmne(emne);
    genoptagSpil();
}

void TavlixSpil::genoptagSpil() {
    // A resumed game waits for a new word. If players or topic are still missing, klarTilSpil has
    // already asked for them and reported it.
    gameOn = false;
    if (!klarTilSpil())
        return;
    tekster.turEdit = deltagerNavn(Tur);
    m_panel.setInfoBar(trykNytOrd);
}
