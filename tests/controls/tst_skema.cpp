/*
 * Checks TSkema, a grid widget whose cells are placed by three frames (GrundRamme, FeltRamme,
 * SkemaRamme) and whose header cells and responding cells follow direction and click rules. Each
 * test configures a widget, renders it with Tegn and then reads the cell list Felt() or the
 * rendered pixels; the tests render before reading Felt(), so the cells reflect the latest
 * settings. Bits turns one flag of every cell into a bit mask for compact comparisons, Kolonner
 * finds where text ink lies inside a cell, and Maling records which rectangles a change repaints.
 * Pointtavle builds the fixed 2 × 11 scoreboard used by the first two tests.
 */
#include "canvas.h"
#include "compotekst.h"
#include "skema.h"

#include <QPaintEvent>
#include <QtTest>

namespace {

// Magenta marks any pixel the widget leaves unpainted, so an uncovered gap cannot match an
// expected colour.
QImage Tegn(QWidget& w) {
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    w.render(&img);
    return img;
}

// Gives a TColor as the 32-bit value QImage::pixel returns, for direct comparison.
QRgb Rgb(TColor c) {
    return ColorToQColor(c).rgb();
}

// The game's scoreboard: 11 rows of a name and its points.
void Pointtavle(TSkema& s, TCompoTekst& stil) {
    // A fixed size, so the cell rectangles checked in pointtavleLayout come out exactly.
    s.resize(307, 279);
    s.SetColor(clMoneyGreen);
    s.SetAntalVandret(2);
    s.SetAntalLodret(11);
    s.SetAntalFelter(22);
    TXCompoRamme* g = s.GrundRamme();
    g->SetBredde(1);
    g->SetArt(rtUd);
    g->SetAfstandVandret(8);
    g->SetAfstandLodret(8);
    g->SetTilpasAlign(true);
    TXFeltRamme* f = s.FeltRamme();
    f->SetBredde(1);
    f->SetFarve(clBlack);
    f->SetArt(rtIngen);
    f->SetFeltFarve(clBlack);
    f->SetAfstandVandret(2);
    f->SetAfstandLodret(4);
    f->SetTilpasAlign(true);
    TXListeRamme* k = s.SkemaRamme();
    k->SetBredde(1);
    k->SetFarve(clOlive);
    k->SetArt(rtIngen);
    // The header column is 160 wide; the other column gets what is left, 124 in pointtavleLayout.
    k->SetFeltBredde(160);
    // ktIngen makes no cell respond, which pointtavleLayout checks through NoRespons.
    k->SetKlikType(ktIngen);
    k->SetFeltFarve(clBtnFace);
    // reBegge makes the first row and the first column header cells.
    k->SetRetning(reBegge);
    s.SetFont(TFont("Tahoma", 16, clWhite));
    s.SetSkemaFont(TFont("Tahoma", 16, clBlue));
    s.SetDisplay(true);
    s.SetMusOver(false);
    s.setEnabled(false);
    stil.SetAlignVandret(tvVenstre);
    stil.SetMargenVenstre(4);
    stil.SetMargenHojre(4);
    s.SetCompoTekst(&stil);
    // Only cell 1 gets a text; cell 0 stays empty.
    s.SetTekstListe({QString(), "Point"});
}

// The first and last columns inside r (right and bottom excluded) with a pixel
// that is not the fill colour: where the text is.
QPair<int, int> Kolonner(const QImage& img, const TRect& r, TColor fill) {
    // Both stay -1 when every pixel equals the fill colour, which noNulFeltOgIndreFelt uses to
    // test for text.
    int forste = -1;
    int sidste = -1;
    // Scans column by column, so forste is the leftmost x with ink and sidste the rightmost.
    for (int x = r.Left; x < r.Right; ++x)
        for (int y = r.Top; y < r.Bottom; ++y)
            if (img.pixel(x, y) != Rgb(fill)) {
                if (forste < 0)
                    forste = x;
                sidste = x;
            }
    return {forste, sidste};
}

// Cell i sets bit i, cell 0 being the lowest; the lists here have at most 22 cells, well under the
// width of int.
int Bits(const QList<TXFelt>& felt, bool TXFelt::*flag) {
    int bits = 0;
    for (int i = 0; i < felt.size(); ++i)
        if (felt[i].*flag)
            bits |= 1 << i;
    return bits;
}

// Lets the first paint's follow-ups (child alignment, updates) run out.
void Roligt() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Records the rectangles of the paints a widget receives.
class Maling : public QObject {
public:
    // One QPaintEvent::rect per paint, in arrival order.
    QList<QRect> rekt;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            rekt.append(static_cast<QPaintEvent*>(e)->rect());
        // Returning false lets the widget still handle and paint the event.
        return false;
    }
};

} // namespace

class TstSkema : public QObject {
    Q_OBJECT
private slots:
    void pointtavleLayout();
    void pointtavlePixels();
    void hovedCeller_data();
    void hovedCeller();
    void numLodretOgFastHojde();
    void tilpasAlignFra();
    void enKolonneMedFastBredde();
    void noNulFeltOgIndreFelt();
    void tilstandeTegnes();
    void tekstFelt();
    void enabledAllOgInit();
    void tekstMaal();
};

void TstSkema::pointtavleLayout() {
    TSkema s;
    TCompoTekst stil;
    Pointtavle(s, stil);
    Tegn(s);
    const QList<TXFelt>& f = s.Felt();
    QCOMPARE(f.size(), 22);
    // FeltBredde is the width of the free column, f[1] spanning 173..297, and FeltHojde the height
    // of a row, 13..34.
    QCOMPARE(s.FeltBredde(), 124);
    QCOMPARE(s.FeltHojde(), 21);
    QCOMPARE(f[0].YR, Rect(9, 13, 169, 34));
    QCOMPARE(f[1].YR, Rect(173, 13, 297, 34));
    QCOMPARE(f[2].YR, Rect(9, 36, 169, 57));
    QCOMPARE(f[3].YR, Rect(173, 36, 297, 57));
    QCOMPARE(f[21].YR, Rect(173, 243, 297, 264));
    // f[3].IR and f[2].SIR each equal their YR shrunk by one pixel on each side, the width of the
    // cell frames.
    QCOMPARE(f[3].IR, Rect(174, 37, 296, 56));
    QCOMPARE(f[2].SIR, Rect(10, 37, 168, 56));
    int skema = 0b10; // the first row, then the whole first column
    for (int i = 0; i < 22; i += 2)
        skema |= 1 << i;
    QCOMPARE(Bits(f, &TXFelt::SkemaFelt), skema);
    // With ktIngen all 22 cells are marked NoRespons, (1 << 22) - 1.
    QCOMPARE(Bits(f, &TXFelt::NoRespons), (1 << 22) - 1);
}

void TstSkema::pointtavlePixels() {
    TSkema s;
    TCompoTekst stil;
    Pointtavle(s, stil);
    s.TekstFelt(2, "Anna");
    s.TekstFelt(3, "120");
    const QImage img = Tegn(s);
    // Spare rows above the first row, the gap between the columns, and the
    // content rectangle filled exactly to its right edge.
    QCOMPARE(img.pixel(9, 12), Rgb(clMoneyGreen));
    // (9, 13) and (169, 34) are the corners of header cell 0 and show the olive header frame; (10,
    // 14) just inside shows the btnFace fill.
    QCOMPARE(img.pixel(9, 13), Rgb(clOlive));
    QCOMPARE(img.pixel(169, 34), Rgb(clOlive));
    QCOMPARE(img.pixel(10, 14), Rgb(clBtnFace));
    QCOMPARE(img.pixel(170, 20), Rgb(clMoneyGreen));
    QCOMPARE(img.pixel(172, 20), Rgb(clMoneyGreen));
    // Field cell 3 runs 173..297 by 36..57: its corners lie in the black field frame and the pixel
    // past its right edge is background.
    QCOMPARE(img.pixel(173, 36), Rgb(clBlack));
    QCOMPARE(img.pixel(297, 57), Rgb(clBlack));
    QCOMPARE(img.pixel(298, 57), Rgb(clMoneyGreen));
    // The background shows between the rows at y 35 and below the last row at y 265.
    QCOMPARE(img.pixel(200, 35), Rgb(clMoneyGreen));
    QCOMPARE(img.pixel(200, 265), Rgb(clMoneyGreen));

    // Points are right-aligned inside the margin, names left-aligned.
    const auto [pFra, pTil] = Kolonner(img, s.Felt()[3].IR, clBlack);
    // The points text starts more than 60 pixels into cell 3, as right alignment puts it, and ends
    // by 291, inside the 4-pixel margin of an area ending at 296.
    QVERIFY(pFra > 174 + 60);
    QVERIFY2(pTil < 292 && pTil >= 286, qPrintable(QString::number(pTil)));
    const auto [nFra, nTil] = Kolonner(img, s.Felt()[2].SIR, clBtnFace);
    // Name ink starts 4 to 7 pixels after SIR's left edge at 10: the left margin of 4 plus a
    // little slack.
    QVERIFY2(nFra >= 14 && nFra <= 17, qPrintable(QString::number(nFra)));
    QVERIFY(nTil < 100);
}

void TstSkema::hovedCeller_data() {
    QTest::addColumn<int>("retning");
    QTest::addColumn<int>("klik");
    QTest::addColumn<bool>("noNulMus");
    QTest::addColumn<int>("skema");
    QTest::addColumn<int>("reagerer");
    // A 3 × 3 grid: cells 0 1 2 / 3 4 5 / 6 7 8.
    QTest::newRow("begge, ingen") << int(reBegge) << int(ktIngen) << false << 0b001001111 << 0;
    QTest::newRow("vandret, indre")
        << int(reVandret) << int(ktIndre) << false << 0b000000111 << 0b111111000;
    QTest::newRow("lodret, lodret")
        << int(reLodret) << int(ktLodret) << false << 0b001001001 << 0b001001001;
    QTest::newRow("ingen, alle") << int(reIngen) << int(ktAlle) << false << 0 << 0b111111111;
    QTest::newRow("begge, indre, nul")
        << int(reBegge) << int(ktIndre) << true << 0b001001111 << 0b110110000;
    QTest::newRow("begge, alle, nul")
        << int(reBegge) << int(ktAlle) << true << 0b001001111 << 0b111111110;
    QTest::newRow("begge, vandret")
        << int(reBegge) << int(ktVandret) << false << 0b001001111 << 0b000000111;
    QTest::newRow("begge, begge") << int(reBegge) << int(ktBegge) << false << 0b001001111
                                  << 0b001001111;
}

void TstSkema::hovedCeller() {
    QFETCH(int, retning);
    QFETCH(int, klik);
    QFETCH(bool, noNulMus);
    QFETCH(int, skema);
    QFETCH(int, reagerer);
    TSkema s;
    s.SetAntalVandret(3);
    s.SetAntalLodret(3);
    s.SetAntalFelter(9);
    s.SkemaRamme()->SetRetning(TRetning(retning));
    s.SkemaRamme()->SetKlikType(TKlikType(klik));
    s.SkemaRamme()->SetNoNulMus(noNulMus);
    Tegn(s);
    QCOMPARE(Bits(s.Felt(), &TXFelt::SkemaFelt), skema);
    // reagerer lists the responding cells; NoRespons must be its complement within the nine cells.
    QCOMPARE(Bits(s.Felt(), &TXFelt::NoRespons), 0b111111111 & ~reagerer);
}

void TstSkema::numLodretOgFastHojde() {
    // 200 × 100, content (5, 5, 194, 94): 2 columns of 92, the first row 20
    // high and the other three (89 - 20 - 6) div 3 = 21, 0 spare.
    TSkema s;
    s.SetNumLodret(true);
    s.SkemaRamme()->SetRetning(reVandret);
    s.SkemaRamme()->SetFeltHojde(20);
    Tegn(s);
    const QList<TXFelt>& f = s.Felt();
    // FeltHojde reports the height of the three free rows, 21, not the fixed 20 of the header row.
    QCOMPARE(s.FeltHojde(), 21);
    // The header rules keep the row-by-row positions: cell 1 counts as the
    // first row, though it is placed below cell 0.
    QCOMPARE(f[0].YR, Rect(5, 5, 97, 25));
    // Cells go down the first column: cell 1 starts at 27, two pixels below the end of cell 0.
    QCOMPARE(f[1].YR, Rect(5, 27, 97, 47));
    QCOMPARE(f[3].YR, Rect(5, 72, 97, 93));
    QCOMPARE(f[4].YR, Rect(101, 5, 193, 26));
    QVERIFY(f[1].SkemaFelt);
    // Cell 4 heads the second column on screen yet is no header cell, since its row-by-row
    // position is not in the first row.
    QVERIFY(!f[4].SkemaFelt);
}

void TstSkema::tilpasAlignFra() {
    TSkema s;
    Tegn(s);
    // Without TilpasAlign a resize alone leaves the cells where they were; only a change of the
    // cell count lays them out again at the new size.
    const TRect foer = s.Felt()[7].YR;
    s.resize(300, 150);
    Tegn(s);
    QCOMPARE(s.Felt()[7].YR, foer);
    s.SetAntalFelter(6);
    Tegn(s);
    QCOMPARE(s.Felt().size(), 6);
    // Cell 5 now reaches further right than the old cell 7, as the six cells spread over the wider
    // widget.
    QVERIFY(s.Felt()[5].YR.Right > foer.Right);

    // With TilpasAlign on the field frame the layout follows a resize, and the count is capped by
    // the columns and rows.
    s.FeltRamme()->SetTilpasAlign(true);
    s.SetAntalFelter(20); // lowered to 2 × 4 at once
    Tegn(s);
    QCOMPARE(s.AntalFelter(), 8);
    const TRect nu = s.Felt()[7].YR;
    s.resize(200, 100);
    Tegn(s);
    // Shrinking the widget now shrinks the cells with it.
    QVERIFY(s.Felt()[7].YR.Right < nu.Right);
}

void TstSkema::enKolonneMedFastBredde() {
    TSkema s;
    s.SetAntalVandret(1);
    s.SetAntalFelter(4);
    s.SkemaRamme()->SetFeltBredde(50);
    Tegn(s);
    // The one column is the fixed one; the 3 spare rows put 1 above.
    QCOMPARE(s.Felt()[0].YR, Rect(5, 6, 55, 26));
    // Rows are 20 high at a pitch of 22: cells 0 and 3 start at 6 and 72.
    QCOMPARE(s.Felt()[3].YR, Rect(5, 72, 55, 92));
}

void TstSkema::noNulFeltOgIndreFelt() {
    TCompoTekst stil;
    TSkema s;
    s.SetColor(clWhite);
    s.SetSkemaFont(TFont("Tahoma", 12, clBlue));
    s.SetCompoTekst(&stil);
    s.SetTekstListe({"X", "Y"});
    TXListeRamme* k = s.SkemaRamme();
    k->SetRetning(reVandret);
    k->SetFarve(clRed);
    k->SetNoNulFelt(true);
    QImage img = Tegn(s);
    // With NoNulFelt cell 0 gets no header frame: its corner pixel is the white background, yet
    // its text is still drawn, as Kolonner finds.
    const TXFelt c0 = s.Felt()[0];
    QCOMPARE(img.pixel(c0.X1, c0.Y1), Rgb(clWhite));
    QVERIFY(Kolonner(img, c0.SIR, clWhite).first >= 0);

    // The header frame sits in IR, its text area is inset by both frames.
    k->SetNoNulFelt(false);
    k->SetIndreFelt(true);
    s.FeltRamme()->SetBredde(2);
    s.SetAntalFelter(7); // a frame change alone keeps the layout
    img = Tegn(s);
    const TXFelt c1 = s.Felt()[1];
    // SIR lies 3 pixels in from YR: 2 for the field frame, leaving 1 for the header frame inside
    // it.
    QCOMPARE(c1.SIR, c1.YR.Shrunk(3));
    QCOMPARE(img.pixel(c1.X1, c1.Y1), Rgb(clWhite));
    // The red header frame starts 2 pixels in, right after the field frame, both at the top-left
    // and at the bottom-right.
    QCOMPARE(img.pixel(c1.X1 + 2, c1.Y1 + 2), Rgb(clRed));
    QCOMPARE(img.pixel(c1.X2 - 2, c1.Y2 - 2), Rgb(clRed));
}

void TstSkema::tilstandeTegnes() {
    TSkema s;
    s.SetColor(clWhite);
    s.SkemaRamme()->SetRetning(reIngen);
    TXFeltRamme* f = s.FeltRamme();
    f->SetFarve(clBlack);
    f->SetAktivFarve(clRed);
    f->SetOverFarve(clBlue);
    s.SetBrugOverFarve(true);
    Tegn(s);
    // States are written into a copy of the cells and handed back with SetFelt; the rectangles
    // stay those of the first paint.
    QList<TXFelt> c = s.Felt();
    c[1].FSit = siAktiv;
    c[2].FSit = siOver;
    c[3].FSit = siInAktiv;
    c[4].FSit = siOverAktiv;
    s.SetFelt(c);
    QImage img = Tegn(s);
    // Active: sunken (shadow at the top left); hovered: raised; a hovered
    // active cell always in the active style.
    QCOMPARE(img.pixel(c[0].X1, c[0].Y1), Rgb(clBlack));
    QCOMPARE(img.pixel(c[1].X1, c[1].Y1), Rgb(clBtnShadow));
    QCOMPARE(img.pixel(c[2].X1, c[2].Y1), Rgb(clBtnHighlight));
    QCOMPARE(img.pixel(c[3].X1, c[3].Y1), Rgb(clBlack));
    QCOMPARE(img.pixel(c[4].X1, c[4].Y1), Rgb(clBtnShadow));

    // The scroll-list look: plain filled rectangles, the disabled one in OverFarve.
    s.SetRulFunktion(true);
    img = Tegn(s);
    QCOMPARE(img.pixel(c[0].X1 + 3, c[0].Y1 + 3), Rgb(clWhite));
    QCOMPARE(img.pixel(c[1].X1 + 3, c[1].Y1 + 3), Rgb(clRed));
    QCOMPARE(img.pixel(c[3].X1 + 3, c[3].Y1 + 3), Rgb(clBlue));
    // A hovered cell keeps white inside and shows OverFarve only on its edge.
    QCOMPARE(img.pixel(c[2].X1 + 3, c[2].Y1 + 3), Rgb(clWhite));
    QCOMPARE(img.pixel(c[2].X1, c[2].Y1), Rgb(clBlue));
    // The active fill leaves the far corner (X2, Y2) in the background white.
    QCOMPARE(img.pixel(c[1].X2, c[1].Y2), Rgb(clWhite));
}

void TstSkema::tekstFelt() {
    TCompoTekst stil;
    TSkema s;
    s.SetCompoTekst(&stil);
    s.SetTekstListe({"a", "b"});
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // Waits until the first layout has made the cells.
    QTRY_VERIFY(!s.Felt().isEmpty());
    // The filter goes on only after the start-up paints have run out, so it sees just the paints
    // TekstFelt causes.
    Roligt();
    Maling m;
    s.installEventFilter(&m);
    s.TekstFelt(5, "Ny");
    // Setting cell 5 pads the list with empty strings up to index 5.
    QCOMPARE(s.TekstListe(), QStringList({"a", "b", "", "", "", "Ny"}));
    QVERIFY(m.rekt.isEmpty()); // painted with the next frame
    QCoreApplication::processEvents();
    // Then exactly one paint follows, limited to cell 5's rectangle.
    QCOMPARE(m.rekt, QList<QRect>{s.Felt()[5].YR.ToQRectInclusive()});

    // What the cell repaint left on screen is what a full paint gives.
    const QImage skaerm = s.screen()->grabWindow(s.winId()).toImage();
    QCOMPARE(skaerm.convertToFormat(QImage::Format_RGB32), Tegn(s));

    // Beyond the cells the text is only stored; a short string keeps 255 characters.
    m.rekt.clear();
    s.TekstFelt(8, "uden for");
    // A negative index changes nothing: the list stays 9 long.
    s.TekstFelt(-1, "ingen");
    s.TekstFelt(0, QString(300, 'x'));
    QCoreApplication::processEvents();
    s.removeEventFilter(&m);
    QCOMPARE(s.TekstListe().size(), 9);
    QCOMPARE(s.TekstListe()[8], "uden for");
    QCOMPARE(s.TekstListe()[0].size(), 255);
    // Of the three calls only the one on cell 0 repaints, and only that cell.
    QCOMPARE(m.rekt, QList<QRect>{s.Felt()[0].YR.ToQRectInclusive()});
}

void TstSkema::enabledAllOgInit() {
    TSkema s;
    s.SetAntalVandret(2);
    s.SetAntalLodret(11);
    s.SetAntalFelter(22);
    s.InitAktiv(4);
    // InitAktiv makes cell 4 the active one, and InitNormal on the same cell clears the number to
    // -1.
    QCOMPARE(s.GetAktivNr(), 4);
    s.InitNormal(4);
    QCOMPARE(s.GetAktivNr(), -1);
    s.InitAktiv(3);
    // EnabledAll(false) marks every cell siInAktiv but keeps the widget itself enabled and the
    // active number at 3.
    s.EnabledAll(false);
    QCOMPARE(s.Felt().size(), 22);
    for (const TXFelt& f : s.Felt())
        QCOMPARE(f.FSit, quint8(siInAktiv));
    QVERIFY(s.isEnabled());
    QCOMPARE(s.GetAktivNr(), 3);
    // EnabledAll(true) returns every cell, the active one included, to siNormal.
    s.EnabledAll(true);
    for (const TXFelt& f : s.Felt())
        QCOMPARE(f.FSit, quint8(siNormal));
}

void TstSkema::tekstMaal() {
    TSkema s;
    // With no texts both measures are 0.
    QCOMPARE(s.TekstHojde(), 0);
    QCOMPARE(s.SkemaTekstBredde(), 0);
    s.SetSkemaFont(TFont("Tahoma", 12));
    s.SetTekstListe({"A", "BBBB", "WWWWWWWWWW", "C"});
    // Measured with the same font on the widget, so the widths compare exactly.
    const QFontMetrics fm(TFont("Tahoma", 12).ToQFont(), &s);
    // Row by row with 2 columns: cells 0, 1 and 2 are header positions, 3 is not.
    s.SkemaRamme()->SetRetning(reVandret);
    // Only header cells count: with reVandret the widest is BBBB, so cell 2 is left out; with
    // reBegge cell 2's ten W win.
    QCOMPARE(s.SkemaTekstBredde(), fm.horizontalAdvance("BBBB"));
    s.SkemaRamme()->SetRetning(reBegge);
    QCOMPARE(s.SkemaTekstBredde(), fm.horizontalAdvance("WWWWWWWWWW"));
    s.SkemaRamme()->SetRetning(reIngen);
    QCOMPARE(s.SkemaTekstBredde(), 0);
    // SkemaTekstHojde stays the font's line height even when no cell is a header.
    QCOMPARE(s.SkemaTekstHojde(), fm.height());
}

QTEST_MAIN(TstSkema)
#include "tst_skema.moc"
