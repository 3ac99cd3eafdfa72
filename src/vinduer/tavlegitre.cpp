/*
 * Makes the board's text styles and its configured grid widgets, which the windows then place. The
 * list grids are built in layers: listeGrundlag gives flat fields that ignore the mouse,
 * tavleliste adds a background and an outer frame, and bogstavtavle adds one cached field per
 * letter. ordtavle, hjul, konsonanter and vokaler are built from these layers, while overskrift,
 * pointtavle and tastatur set up their widgets directly. Each style or widget is created with the
 * caller's owner or parent and handed back; the caller passes the styles on to the grids.
 */
#include "tavlegitre.h"

#include "billeder.h"
#include "compotekst.h"
#include "hintrouter.h"
#include "styles.h"
#include "tavlixfonts.h"
#include "tavlixregler.h"
#include "tavlixspil.h"

#include "knabber.h"
#include "skema.h"
#include "toolknabber.h"

namespace Tavlegitre {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
const QString arial = QStringLiteral("Arial");

// What the four list grids of the board share: flat fields that never react to the mouse.
void listeGrundlag(TListe* l, TCompoTekst* stil, int px, const QString& familie) {
    // The outer frame is black, with no ridge and no outline. tavleliste sets its width, depth,
    // kind and spacing afterwards.
    TXCompoRamme& g = *l->GrundRamme();
    g.SetRifleBredde(0);
    g.SetFarve(clBlack);
    g.SetOmrids(false);
    g.SetNytClientRekt(false);
    g.SetTilpasAlign(false);
    // Each field is flat, with no ridge, no depth and no kind, and the fields are 4 pixels apart
    // both ways.
    TXFeltRamme& f = *l->FeltRamme();
    f.SetRifleBredde(0);
    f.SetDybde(0);
    f.SetArt(rtIngen);
    f.SetFarveSkygge(clBtnShadow);
    f.SetFarveLys(clBtnHighlight);
    f.SetOmrids(false);
    f.SetFarveFelt(true);
    f.SetOverFarve(clWhite);
    f.SetAfstandVandret(4);
    f.SetAfstandLodret(4);
    f.SetTilpasAlign(false);
    // With no hover, no press reaction, no hover reaction and every field kept up, a click changes
    // nothing in these lists.
    l->SetMusOver(false);
    l->SetReaktion(rtIngen);
    l->SetOverReaktion(rtIngen);
    l->SetAlleOppe(true);
    l->SetEnFunktionel(false);
    // Framed fields numbered row by row; only the wheel differs.
    l->SetRulFunktion(false);
    l->SetNumLodret(false);
    l->SetFont(TavlixFonts::tfont(familie, px));
    l->SetCompoTekst(stil);
}

void feltRamme(TListe* l, int bredde, TColor farve, TColor feltFarve, TColor aktivFarve) {
    TXFeltRamme& f = *l->FeltRamme();
    f.SetBredde(bredde);
    f.SetFarve(farve);
    f.SetFeltFarve(feltFarve);
    f.SetAktivFarve(aktivFarve);
}

void felter(TListe* l, int rows, int cols, int antal, const QStringList& tekster) {
    l->SetAntalLodret(rows);
    l->SetAntalVandret(cols);
    l->SetAntalFelter(antal);
    l->SetTekstListe(tekster);
}

// A list of the board: listeGrundlag on a background colour, inside an outer frame
// of the given width, depth and kind, afstand from the fields all round.
TListe* tavleliste(QWidget* parent, TCompoTekst* stil, const QString& familie, TColor baggrund,
                   int bredde, int dybde, TRammeType art, int afstand, TColor skygge = clBtnShadow,
                   TColor lys = clBtnHighlight) {
    auto* l = new TListe(parent);
    // Every board list uses 32-pixel fonts. The outer frame's width, depth, kind, spacing and
    // colours are set after listeGrundlag.
    listeGrundlag(l, stil, 32, familie);
    l->SetColor(baggrund);
    TXCompoRamme& g = *l->GrundRamme();
    g.SetBredde(bredde);
    g.SetDybde(dybde);
    g.SetArt(art);
    g.SetAfstandVandret(afstand);
    g.SetAfstandLodret(afstand);
    g.SetFarveSkygge(skygge);
    g.SetFarveLys(lys);
    return l;
}

QStringList tegn(const QString& bogstaver) {
    QStringList l;
    // Gives one entry per QChar of the string.
    for (const QChar c : bogstaver)
        l << QString(c);
    return l;
}

// A letter board: one field per letter, cached like the other board grids.
TListe* bogstavtavle(QWidget* parent, TCompoTekst* stil, int hoejde, TColor ramme, TColor feltFarve,
                     int rows, const QString& bogstaver) {
    TListe* l = tavleliste(parent, stil, tahoma, clSkyBlue, 1, 1, rtUd, 4);
    l->setFixedHeight(hoejde);
    l->SetFeltCache(true);
    feltRamme(l, 1, ramme, feltFarve, clWhite);
    // The column count is the letter count divided by the rows, using integer division. Example: a
    // 20-letter string in 2 rows gives 10 columns.
    const int antal = int(bogstaver.size());
    felter(l, rows, antal / rows, antal, tegn(bogstaver));
    return l;
}

} // namespace

TCompoTekst* bogstavTekst(QObject* ejer) {
    auto* stil = new TCompoTekst(ejer);
    // alleFonte gives every state the same 32-pixel Tahoma; TypeTekst is off and both active
    // offsets are 0.
    TavlixFonts::alleFonte(*stil, TavlixFonts::tfont(tahoma, 32));
    stil->SetTypeTekst(false);
    stil->SetAktivVandret(0);
    stil->SetAktivLodret(0);
    return stil;
}

TCompoTekst* pointTekst(QObject* ejer) {
    auto* stil = new TCompoTekst(ejer);
    stil->SetAlignVandret(tvVenstre);
    stil->SetMargenVenstre(4);
    stil->SetMargenHojre(4);
    // The four fonts differ only in colour: blue when active, navy under the mouse, black when
    // inactive, and the window-text colour for depth.
    stil->SetFontAktiv(TavlixFonts::tfont(tahoma, 16, clBlue));
    stil->SetFontOver(TavlixFonts::tfont(tahoma, 16, clNavy));
    stil->SetFontInAktiv(TavlixFonts::tfont(tahoma, 16, clBlack));
    stil->SetFontDybde(TavlixFonts::tfont(tahoma, 16, clWindowText));
    stil->SetTypeTekst(false);
    return stil;
}

TCompoTekst* overskriftTekst(QObject* ejer) {
    auto* stil = new TCompoTekst(ejer);
    stil->SetAlignVandret(tvVenstre);
    stil->SetMargenVenstre(12);
    stil->SetFontAktiv(TavlixFonts::tfont(arial, 21, clYellow, true));
    stil->SetFontOver(TavlixFonts::tfont(arial, 21, clCream, true));
    stil->SetFontInAktiv(TavlixFonts::tfont(arial, 21, clGray, true));
    stil->SetFontDybde(TavlixFonts::tfont(arial, 21, clBlack, true));
    stil->SetTypeTekst(true);
    // Each of the five states is set to ttInd through a member-function pointer, so the same call
    // runs for each.
    for (auto set : {&TCompoTekst::SetNormal, &TCompoTekst::SetAktiv, &TCompoTekst::SetOver,
                     &TCompoTekst::SetOverAktiv, &TCompoTekst::SetInaktiv})
        (stil->*set)(ttInd);
    stil->SetDybdeLodret(1);
    stil->SetDybdeVandret(1);
    return stil;
}

TListe* ordtavle(QWidget* parent, TCompoTekst* stil) {
    TListe* l = tavleliste(parent, stil, arial, clMedGray, 6, 1, rtRiflet, 8);
    // The board starts with 30 empty fields in one row; Tmainform::setAntalFelter later sets the
    // count to the word's length.
    l->setFixedHeight(73);
    l->SetFeltCache(true);
    feltRamme(l, 1, clWhite, clSkyBlue, clWhite);
    l->SetAntalIalt(30);
    felter(l, 1, 30, 30, QStringList(30, QString()));
    return l;
}

TListe* hjul(QWidget* parent, TCompoTekst* stil) {
    TListe* l = tavleliste(parent, stil, tahoma, clMedGray, 4, 0, rtUd, 8, clSkyBlue, clSkyBlue);
    l->setFixedWidth(133);
    feltRamme(l, 0, clNavy, clMedGray, clYellow);
    // AntalIalt takes the wheel's full entry count, while only pointlisteFelter fields show,
    // stacked in one column. The entries arrive later through setPointliste.
    l->SetAntalIalt(TavlixSpil::pointlisteIalt);
    felter(l, TavlixSpil::pointlisteFelter, 1, TavlixSpil::pointlisteFelter, {});
    // The active field uses the yellow active colour that feltRamme set just above.
    l->SetBrugAktivFarve(true);
    l->SetRulFunktion(true);
    l->SetNumLodret(true);
    // The wheel moves its items through its fields at every step.
    l->SetFeltCache(true);
    return l;
}

TListe* konsonanter(QWidget* parent, TCompoTekst* stil) {
    // Two rows, 125 pixels high, with white field frames on cream fields.
    return bogstavtavle(parent, stil, 125, clWhite, clCream, 2, Regler::konsonanter);
}

TListe* vokaler(QWidget* parent, TCompoTekst* stil) {
    // One row, 54 pixels high, with cream field frames on money-green fields.
    return bogstavtavle(parent, stil, 54, clCream, clMoneyGreen, 1, Regler::vokaler);
}

TKnabber* overskrift(QWidget* parent, TCompoTekst* stil, const QString& tekst) {
    auto* k = new TKnabber(parent);
    // A header is a grid with a single field that holds its caption.
    k->SetAntalLodret(1);
    k->SetAntalVandret(1);
    k->SetAntalFelter(1);
    k->SetTekstListe({tekst});
    HintRouter::setHint(k, QStringLiteral("Vis meldings information"));
    for (TXRamme* r :
         {static_cast<TXRamme*>(k->GrundRamme()), static_cast<TXRamme*>(k->FeltRamme())}) {
        r->SetArt(rtIngen);
        r->SetBredde(0);
        r->SetFeltFarve(clBtnFace);
        r->SetFarveFelt(false);
    }
    // The band image comes from the current header style; Tmainform::changeEvent replaces it when
    // the palette changes.
    k->SetGrundBitmap(Billeder::overskriftBaggrund(Styles::overskrift()));
    k->SetMusOver(true);
    k->SetCursorOver(Qt::PointingHandCursor);
    k->SetNoFoNoOver(true);
    k->SetFont(TavlixFonts::tfont(arial, 21, clCream, true));
    k->SetCompoTekst(stil);
    k->setFixedHeight(36);
    k->SetFeltCache(true);
    // A screen reader reads a header as its caption.
    k->SetFeltArt(faOverskrift);
    return k;
}

TSkema* pointtavle(QWidget* parent, TCompoTekst* stil) {
    auto* s = new TSkema(parent);
    // 11 rows by 2 columns give 22 fields in a fixed area of 307 by 279 pixels.
    s->setFixedSize(307, 279);
    s->SetColor(clMoneyGreen);
    s->SetAntalLodret(11);
    s->SetAntalVandret(2);
    s->SetAntalFelter(22);
    TXCompoRamme& g = *s->GrundRamme();
    g.SetBredde(1);
    g.SetDybde(0);
    g.SetArt(rtUd);
    g.SetAfstandVandret(8);
    g.SetAfstandLodret(8);
    g.SetTilpasAlign(true);
    TXFeltRamme& f = *s->FeltRamme();
    f.SetBredde(1);
    f.SetFarve(clBlack);
    f.SetArt(rtIngen);
    f.SetFeltFarve(clBlack);
    f.SetAktivFarve(clBlack);
    f.SetOverFarve(clBlack);
    f.SetAfstandVandret(2);
    f.SetAfstandLodret(4);
    f.SetTilpasAlign(true);
    TXListeRamme& r = *s->SkemaRamme();
    r.SetBredde(1);
    r.SetFarve(clOlive);
    r.SetArt(rtIngen);
    r.SetFeltBredde(160);
    r.SetFeltHojde(0);
    r.SetSkemaBitType(sbIngen);
    r.SetKlikType(ktIngen);
    r.SetIndreFelt(false);
    r.SetFeltFarve(clBtnFace);
    r.SetFarveFelt(true);
    r.SetAktivFarve(clBlack);
    r.SetOverFarve(clBlack);
    r.SetRetning(reBegge);
    r.SetNoNulFelt(false);
    r.SetNoNulMus(false);
    s->SetFont(TavlixFonts::tfont(tahoma, 16, clWhite));
    s->SetSkemaFont(TavlixFonts::tfont(tahoma, 16, clBlue));
    s->SetDisplay(true);
    s->SetMusOver(false);
    s->SetCompoTekst(stil);
    // Only the first two texts are given: an empty one and the caption "Point".
    s->SetTekstListe({QString(), QStringLiteral("Point")});
    // Disabled, so the scoreboard only displays and takes no mouse or keyboard input.
    s->setEnabled(false);
    return s;
}

TCompoTekst* tastaturTekst(QObject* ejer) {
    auto* stil = new TCompoTekst(ejer);
    // 21-pixel Tahoma in every state. The normal state is drawn ttNormal and every other state
    // ttInd, with a 1-pixel active offset both ways.
    TavlixFonts::alleFonte(*stil, TavlixFonts::tfont(tahoma, 21));
    stil->SetTypeTekst(true);
    stil->SetNormal(ttNormal);
    stil->SetAktiv(ttInd);
    stil->SetOver(ttInd);
    stil->SetOverAktiv(ttInd);
    stil->SetInaktiv(ttInd);
    stil->SetAktivVandret(1);
    stil->SetAktivLodret(1);
    return stil;
}

TToolKnabber* tastatur(QWidget* parent, TCompoTekst* stil) {
    auto* t = new TToolKnabber(parent);
    t->setFixedSize(516, 169);
    t->SetColor(clSkyBlue);
    TXCompoRamme& g = *t->GrundRamme();
    g.SetBredde(6);
    g.SetDybde(1);
    g.SetArt(rtRiflet);
    g.SetAfstandVandret(8);
    g.SetAfstandLodret(8);
    g.SetTilpasAlign(false);
    TXFeltRamme& f = *t->FeltRamme();
    f.SetBredde(2);
    f.SetFarve(clWhite);
    f.SetArt(rtIngen);
    f.SetFarveSkygge(clRed);
    f.SetFarveLys(clYellow);
    f.SetFeltFarve(clMoneyGreen);
    f.SetFarveFelt(true);
    f.SetAktivFarve(clYellow);
    f.SetOverFarve(clCream);
    f.SetAfstandVandret(4);
    f.SetAfstandLodret(4);
    // 3 rows by 10 columns give 30 keys, matching the AntalIalt of 30.
    t->SetAntalLodret(3);
    t->SetAntalVandret(10);
    t->SetAntalFelter(30);
    t->SetAntalIalt(30);
    // The key texts are the consonants followed by the vowels, one letter per key, and then one
    // empty text.
    t->SetTekstListe(tegn(Regler::konsonanter + Regler::vokaler) << QString());
    t->SetMusOver(true);
    // Pressing sinks a key (rtInd) and hovering raises it (rtUd), and both the active and the
    // hover colours are in use.
    t->SetReaktion(rtInd);
    t->SetOverReaktion(rtUd);
    t->SetBrugAktivFarve(true);
    t->SetBrugOverFarve(true);
    t->SetCursorOver(Qt::PointingHandCursor);
    t->SetAlleOppe(false);
    t->SetToolFunktion(false);
    t->SetFont(TavlixFonts::tfont(tahoma, 21));
    t->SetCompoTekst(stil);
    // The key after the letters shows nothing and never reacts.
    t->InAktivFelt(TavlixSpil::tomTast, true);
    return t;
}

} // namespace Tavlegitre
