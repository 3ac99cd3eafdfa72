/*
 * TGrundFelt fills its whole area with Color on every paint, through a canvas wrapped around a
 * QPainter. TRammeFelt then paints the outer frame and a stretched background picture over that
 * fill. On construction, on every resize and on every change of the frame, BeregnGrund recomputes
 * the frame, inside and content rectangles and passes the client area on as the widget's contents
 * margins. Paint only reads these rectangles.
 */
#include "grundfelt.h"

#include "canvas.h"

#include <QPaintEvent>
#include <QPainter>

TGrundFelt::TGrundFelt(QWidget* parent) : QWidget(parent) {
    // Every paint covers its region itself, so nothing underneath is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(64, 64);
}

void TGrundFelt::SetColor(TColor v) {
    if (FColor == v)
        return;
    FColor = v;
    update();
}

void TGrundFelt::SetFont(const TFont& v) {
    if (FFont == v)
        return;
    FFont = v;
    update();
}

void TGrundFelt::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas can(&painter);
    Paint(can);
}

void TGrundFelt::Paint(TCanvas& Can) {
    Can.SetBrushColor(FColor);
    Can.SetBrushStyle(bsSolid);
    Can.FillRect(TRect{0, 0, width(), height()});
}

TRammeFelt::TRammeFelt(QWidget* parent)
    : TGrundFelt(parent), FGrundRamme(std::make_unique<TXCompoRamme>()) {
    // These settings are made before the listener is installed, so they trigger no recomputation;
    // the BeregnGrund call below does it once.
    FGrundRamme->SetBredde(1);
    FGrundRamme->SetArt(rtUd);
    // The frame is owned by this control, so the captured this lives as long as the frame that
    // calls it.
    FGrundRamme->SetOnChange([this](TXRamme*) { GrundRammeChange(); });
    BeregnGrund();
}

TRammeFelt::~TRammeFelt() = default;

void TRammeFelt::SetGrundBitmap(const QImage& v) {
    FGrundBitmap = v;
    update();
}

TRect TRammeFelt::AdjustClientRect() const {
    if (FGrundRamme->TilpasAlign() && !FGrundRamme->NytClientRekt())
        return TRect{0, 0, width(), height()}.Shrunk(FGrundRamme->Bredde());
    return CompoRekt;
}

void TRammeFelt::resizeEvent(QResizeEvent* event) {
    TGrundFelt::resizeEvent(event);
    // Beregn is virtual, so a grid lays out its fields here as well as the frame.
    Beregn();
}

void TRammeFelt::Beregn() {
    BeregnGrund();
}

void TRammeFelt::BeregnGrund() {
    const TXCompoRamme& g = *FGrundRamme;
    // Example: width 100, Bredde 1, AfstandLodret 4 and no extras give cx1 = 5 and cx2 = 100 - 5 -
    // 1 = 94, with the right column included.
    const int cx1 = g.Bredde() + g.AfstandLodret() + g.EkstraVenstre();
    const int cy1 = g.Bredde() + g.AfstandVandret() + g.EkstraOppe();
    const int cx2 = width() - (g.Bredde() + g.AfstandLodret() + g.EkstraHojre()) - 1;
    const int cy2 = height() - (g.Bredde() + g.AfstandVandret() + g.EkstraNede()) - 1;
    CompoRekt = TRect{cx1, cy1, cx2, cy2};
    const int b = g.Bredde();
    // Just inside the frame: with b = 1 on a 100 by 100 control this is {1, 1, 99, 99}.
    IndreRekt = TRect{b, b, width() - b, height() - b};
    // Frame rectangles include their last column and row, hence the minus one.
    GrundRekt = TRect{0, 0, width() - 1, height() - 1};
    // The child controls follow the client area at once.
    const TRect r = AdjustClientRect();
    // In the example above the margins come out as 5, 5, 6, 6.
    const QMargins m(r.Left, r.Top, width() - r.Right, height() - r.Bottom);
    // The margins are set only when they differ, so an unchanged layout does not make the child
    // layout redo its work.
    if (m != FBoernMargins) {
        FBoernMargins = m;
        setContentsMargins(m);
    }
}

void TRammeFelt::TegnGrund(TCanvas& Can) {
    FGrundRamme->MakeRamme(Can, GrundRekt);
    // The picture is drawn after the frame, stretched over the area inside it.
    if (!FGrundBitmap.isNull())
        Can.StretchDraw(IndreRekt, FGrundBitmap);
}

void TRammeFelt::Paint(TCanvas& Can) {
    // The flat fill comes first, and the frame and picture are painted over it.
    TGrundFelt::Paint(Can);
    TegnGrund(Can);
}

void TRammeFelt::GrundRammeChange() {
    Beregn();
    update();
}
