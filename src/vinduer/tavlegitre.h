#pragma once

#include <QString>

class QObject;
class QWidget;
class TCompoTekst;
class TKnabber;
class TListe;
class TSkema;
class TToolKnabber;

// The game's grids as it sets them up (the board's and the control panel's letter
// keyboard), in one place for the windows, the controls gallery and the benchmarks. Texts the game
// fills in later (the word, the wheel's entries, the players) start empty.
namespace Tavlegitre {

// The text styles: the letters and the wheel's entries; the scoreboard; the
// section headers.
TCompoTekst* bogstavTekst(QObject* ejer);
TCompoTekst* pointTekst(QObject* ejer);
TCompoTekst* overskriftTekst(QObject* ejer);

// The word board: a row of 30 empty fields.
TListe* ordtavle(QWidget* parent, TCompoTekst* stil);
// The points wheel: a column of fields over the wheel's entries, each drawn once and
// then copied as the entries move through the fields.
TListe* hjul(QWidget* parent, TCompoTekst* stil);
// The consonant and vowel boards, holding the alphabet's letters.
TListe* konsonanter(QWidget* parent, TCompoTekst* stil);
TListe* vokaler(QWidget* parent, TCompoTekst* stil);
// A section header ("Tur", "Konsonanter", …): one field on the header band that
// lights under the pointer.
TKnabber* overskrift(QWidget* parent, TCompoTekst* stil, const QString& tekst);
// The scoreboard: a header row ("Point") and a name and a score for each of ten
// players; it only shows.
TSkema* pointtavle(QWidget* parent, TCompoTekst* stil);

// The control panel's letter keyboard: push buttons for the consonants and vowels,
// and its text style.
TCompoTekst* tastaturTekst(QObject* ejer);
TToolKnabber* tastatur(QWidget* parent, TCompoTekst* stil);

} // namespace Tavlegitre
