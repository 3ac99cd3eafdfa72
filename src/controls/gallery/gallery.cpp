#include "gallery.h"

#include "knabber.h"
#include "toolknabber.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace gallery {

namespace {
QLabel* logLabel = nullptr;
} // namespace

void setLog(QLabel* label) {
    logLabel = label;
}

void log(const QString& line) {
    if (logLabel)
        logLabel->setText(line);
}

TCompoTekst* compoTekst1(QObject* owner) {
    auto* stil = new TCompoTekst(owner);
    const TFont f(QStringLiteral("Tahoma"), 32, clWindowText);
    stil->SetFontAktiv(f);
    stil->SetFontOver(f);
    stil->SetFontInAktiv(f);
    stil->SetFontDybde(f);
    stil->SetAktivVandret(0);
    stil->SetAktivLodret(0);
    return stil;
}

TCompoTekst* nytTekst(QObject* owner) {
    auto* stil = new TCompoTekst(owner);
    const QString arial = QStringLiteral("Arial");
    stil->SetAlignVandret(tvVenstre);
    stil->SetMargenVenstre(12);
    stil->SetFontAktiv(TFont(arial, 21, clYellow, fsBold));
    stil->SetFontOver(TFont(arial, 21, clCream, fsBold));
    stil->SetFontInAktiv(TFont(arial, 21, clGray, fsBold));
    stil->SetFontDybde(TFont(arial, 21, clBlack, fsBold));
    stil->SetTypeTekst(true);
    stil->SetNormal(ttInd);
    stil->SetAktiv(ttInd);
    stil->SetOver(ttInd);
    stil->SetOverAktiv(ttInd);
    stil->SetInaktiv(ttInd);
    stil->SetDybdeLodret(1);
    stil->SetDybdeVandret(1);
    return stil;
}

namespace {

QImage headerPicture() {
    QImage img(64, 36, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 36);
    g.setColorAt(0, QColor(40, 70, 140));
    g.setColorAt(1, QColor(10, 25, 70));
    p.fillRect(img.rect(), g);
    return img;
}

// Settings the four lists of the board share.
void boardList(TListe* g, TCompoTekst* stil) {
    g->SetFont(TFont(QStringLiteral("Tahoma"), 32, clWindowText));
    g->SetCompoTekst(stil);
    g->SetMusOver(false);
    g->SetReaktion(rtIngen);
    g->SetOverReaktion(rtIngen);
    g->SetAlleOppe(true);
    g->SetEnFunktionel(false);
    g->FeltRamme()->SetFarveFelt(true);
    g->FeltRamme()->SetOverFarve(clWhite);
    g->FeltRamme()->SetAfstandVandret(4);
    g->FeltRamme()->SetAfstandLodret(4);
}

} // namespace

QStringList letters(const QString& s) {
    QStringList l;
    for (QChar c : s)
        l << QString(c);
    return l;
}

TListe* wordBoard(QWidget* parent, TCompoTekst* stil) {
    auto* g = new TListe(parent);
    boardList(g, stil);
    g->setFixedHeight(73);
    g->SetFont(TFont(QStringLiteral("Arial"), 32, clWindowText));
    g->SetColor(clMedGray);
    g->GrundRamme()->SetBredde(6);
    g->GrundRamme()->SetDybde(1);
    g->GrundRamme()->SetArt(rtRiflet);
    g->GrundRamme()->SetAfstandVandret(8);
    g->GrundRamme()->SetAfstandLodret(8);
    g->FeltRamme()->SetBredde(1);
    g->FeltRamme()->SetFarve(clWhite);
    g->FeltRamme()->SetFeltFarve(clSkyBlue);
    g->FeltRamme()->SetAktivFarve(clWhite);
    g->SetAntalVandret(30);
    g->SetAntalLodret(1);
    g->SetAntalFelter(30);
    g->SetAntalIalt(30);
    g->SetNumLodret(false);
    g->SetRulFunktion(false);
    QStringList tom;
    for (int i = 0; i < 30; ++i)
        tom << QString();
    g->SetTekstListe(tom);
    return g;
}

TListe* wheel(QWidget* parent, TCompoTekst* stil) {
    auto* g = new TListe(parent);
    boardList(g, stil);
    g->setFixedWidth(133);
    g->SetColor(clMedGray);
    g->GrundRamme()->SetBredde(4);
    g->GrundRamme()->SetDybde(0);
    g->GrundRamme()->SetArt(rtUd);
    g->GrundRamme()->SetFarveSkygge(clSkyBlue);
    g->GrundRamme()->SetFarveLys(clSkyBlue);
    g->GrundRamme()->SetAfstandVandret(8);
    g->GrundRamme()->SetAfstandLodret(8);
    g->FeltRamme()->SetBredde(0);
    g->FeltRamme()->SetFarve(clNavy);
    g->FeltRamme()->SetFeltFarve(clMedGray);
    g->FeltRamme()->SetAktivFarve(clYellow);
    g->SetAntalVandret(1);
    g->SetAntalLodret(8);
    g->SetAntalFelter(8);
    g->SetBrugAktivFarve(true);
    g->SetRulFunktion(true);
    g->SetNumLodret(true);
    const QStringList udfald = {"100",   "200",  "X-Tur", "300", "500",
                                "U-Tur", "1000", "Gæt",   "250", "Falit"};
    QStringList items;
    for (int i = 0; i < 40; ++i)
        items << udfald[i % udfald.size()];
    g->SetTekstListe(items);
    g->SetAntalIalt(40);
    return g;
}

TListe* letterBoard(QWidget* parent, TCompoTekst* stil, const QString& s, int rows, int cols,
                    TColor ramme, TColor felt) {
    auto* g = new TListe(parent);
    boardList(g, stil);
    g->setFixedHeight(rows == 1 ? 54 : 125);
    g->SetColor(clSkyBlue);
    g->GrundRamme()->SetBredde(1);
    g->GrundRamme()->SetDybde(1);
    g->GrundRamme()->SetArt(rtUd);
    g->GrundRamme()->SetAfstandVandret(4);
    g->GrundRamme()->SetAfstandLodret(4);
    g->FeltRamme()->SetBredde(1);
    g->FeltRamme()->SetFarve(ramme);
    g->FeltRamme()->SetFeltFarve(felt);
    g->FeltRamme()->SetAktivFarve(clWhite);
    g->SetAntalVandret(cols);
    g->SetAntalLodret(rows);
    g->SetAntalFelter(rows * cols);
    g->SetNumLodret(false);
    g->SetRulFunktion(false);
    g->SetTekstListe(letters(s));
    g->SetAntalIalt(s.size());
    return g;
}

QWidget* header(const QString& text, QWidget* parent) {
    auto* k = new TKnabber(parent);
    k->setFixedHeight(36);
    k->setToolTip(QStringLiteral("Vis meldings information"));
    k->GrundRamme()->SetArt(rtIngen);
    k->GrundRamme()->SetBredde(0);
    k->FeltRamme()->SetArt(rtIngen);
    k->FeltRamme()->SetBredde(0);
    k->FeltRamme()->SetFeltFarve(clBtnFace);
    k->FeltRamme()->SetFarveFelt(false);
    k->SetGrundBitmap(headerPicture());
    k->SetCursorOver(Qt::PointingHandCursor);
    k->SetNoFoNoOver(true);
    k->SetFont(TFont(QStringLiteral("Arial"), 21, clCream, fsBold));
    k->SetCompoTekst(nytTekst(k));
    k->SetTekstListe({text});
    k->SetOnMusOver([text](QObject*, int) { gallery::log(QStringLiteral("%1: hover").arg(text)); });
    return k;
}

} // namespace gallery
