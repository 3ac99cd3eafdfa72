#include "gallery.h"

#include "knabber.h"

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

} // namespace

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
