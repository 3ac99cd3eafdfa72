/*
 * Tests the field grid TFelter and its TTekstFelter, TListe and TRammeFelt forms through their
 * layout, pixels, state changes, repaint regions and scroll bar hookup, using the shared helpers
 * in tst_felter_util.h. Layout is checked through each field's YR and IR rectangles, which come
 * straight from the settings and the size, before any paint. Pixel tests compare single colours at
 * known points of a rendered image. Repaint tests log the regions painted after the event loop
 * runs, to show which fields a change redraws and that several changes in a row give one paint.
 */
#include "canvas.h"
#include "compotekst.h"
#include "rulbar.h"
#include "tekstfelter.h"
#include "toolknabber.h"
#include "tst_felter_util.h"

#include <QPainter>
#include <QScreen>
#include <QTest>

namespace {

// The game's word board: 1184 × 73, ribbed outer frame, 30 letter fields.
void wordBoard(TFelter& g) {
    // The frame, field frame and counts below set up a 30 × 1 grid, whose layout numbers the board
    // tests check exactly.
    g.resize(1184, 73);
    g.SetColor(clMedGray);
    // A 6-pixel ribbed outer frame with 8 pixels of space inside it, in distinct light and shadow
    // colours, so pixel tests can tell its rings apart.
    TXCompoRamme* gr = g.GrundRamme();
    gr->SetBredde(6);
    gr->SetDybde(1);
    gr->SetArt(rtRiflet);
    gr->SetFarveSkygge(RGBColor(64, 64, 64));
    gr->SetFarveLys(RGBColor(240, 240, 240));
    gr->SetAfstandVandret(8);
    gr->SetAfstandLodret(8);
    // Each field has a 1-pixel white ring and a sky-blue fill, with 4-pixel gaps between fields.
    TXFeltRamme* f = g.FeltRamme();
    f->SetBredde(1);
    f->SetFarve(clWhite);
    f->SetFeltFarve(clSkyBlue);
    f->SetAfstandVandret(4);
    f->SetAfstandLodret(4);
    g.SetAntalVandret(30);
    g.SetAntalLodret(1);
    g.SetAntalFelter(30);
}

QColor c(TColor t) {
    return ColorToQColor(t);
}

// A grid of one 60 × 60 field in state sit.
void etFelt(TFelter& g, int sit) {
    // A single field filling a 60 × 60 grid, so its frame and fill sit at easily found pixels.
    g.resize(60, 60);
    g.SetAntalVandret(1);
    g.SetAntalLodret(1);
    g.SetAntalFelter(1);
    // InitFelt builds the field list, and setting FSit on a copy then SetFelt puts the chosen
    // state on it.
    g.InitFelt(1);
    QVector<TFelt> felt = g.Felt();
    felt[0].FSit = quint8(sit);
    g.SetFelt(felt);
}

} // namespace

class TstFelter : public QObject {
    Q_OBJECT
private slots:
    void wordBoardLayout_data();
    void wordBoardLayout();
    void wordBoardPixels();
    void fieldsAreCappedAndNumberedDownColumns();
    void startNrIsClamped_data();
    void startNrIsClamped();
    void startNrClearsActiveAndHover();
    void enabledAllRestoresActiveField();
    void frameStyleByState_data();
    void frameStyleByState();
    void scrollListColours_data();
    void scrollListColours();
    void tekstStoresAndPads();
    void tekstFeltPaintsOnlyItsField();
    void startNrPaintsOnlyTheFields();
    void tekstFeltPixelsMatchFullPaint_data();
    void tekstFeltPixelsMatchFullPaint();
    void tekstHojdeUsesControlFont();
    void laidOutBeforeAnyPaint();
    void childAreaFollowsContentRect_data();
    void childAreaFollowsContentRect();
    void rulBarTakesItsPlaceAndScrolls();
    void sharedStyleRepaintsLastGrid();
};

void TstFelter::wordBoardLayout_data() {
    QTest::addColumn<int>("i");
    QTest::newRow("first") << 0;
    QTest::newRow("second") << 1;
    QTest::newRow("last") << 29;
}

// Each row checks one field, the first, the second and the last, at the same layout.
void TstFelter::wordBoardLayout() {
    QFETCH(int, i);
    TFelter g;
    wordBoard(g);
    render(g);
    QCOMPARE(g.FeltBredde(), 34);
    QCOMPARE(g.FeltHojde(), 44);
    QCOMPARE(g.SlutNr(), 29);
    // The last item follows a scroll at once, before any paint.
    g.SetAntalIalt(40);
    g.SetStartNr(6);
    QCOMPARE(g.SlutNr(), 35);
    g.SetStartNr(0);
    render(g);
    // Back at StartNr 0, field i shows item i. Its YR spans 34 pixels with both ends inclusive,
    // and the pitch is 38, the width 34 plus the 4-pixel gap.
    const TFelt& f = g.Felt()[i];
    QCOMPARE(f.Nummer, i);
    QCOMPARE(f.YR, (TRect{23 + 38 * i, 14, 57 + 38 * i, 58}));
    // IR is YR moved in by the 1-pixel field ring on every side.
    QCOMPARE(f.IR, (TRect{24 + 38 * i, 15, 56 + 38 * i, 57}));
}

void TstFelter::wordBoardPixels() {
    TFelter g;
    wordBoard(g);
    const QImage img = render(g);
    // Outer frame: ribbed, raised ring outermost, sunken ring next.
    QCOMPARE(px(img, 0, 0), QColor(240, 240, 240));
    // The ribbed frame puts light at the outer top left, shadow at the outer bottom right, and
    // shadow again one pixel in.
    QCOMPARE(px(img, 1183, 72), QColor(64, 64, 64));
    QCOMPARE(px(img, 1, 1), QColor(64, 64, 64));
    // Background between the frame and the fields, and in the gaps.
    QCOMPARE(px(img, 10, 30), c(clMedGray));
    // x 58 to 60 is the gap between field 0, which ends at 57, and field 1, which starts at 61.
    for (int x = 58; x <= 60; ++x)
        QCOMPARE(px(img, x, 30), c(clMedGray));
    // A field: flat white ring including its right column and bottom row,
    // filled inside.
    for (int i : {0, 14, 29}) {
        const int l = 23 + 38 * i;
        // Both the ring's top-left pixel and its right column and bottom row, at l + 34 and 58,
        // are white, because the ring includes them.
        QCOMPARE(px(img, l, 14), c(clWhite));
        QCOMPARE(px(img, l + 34, 58), c(clWhite));
        QCOMPARE(px(img, l + 1, 15), c(clSkyBlue));
        QCOMPARE(px(img, l + 33, 57), c(clSkyBlue));
    }
    // The column just past the last field's ring is background again.
    QCOMPARE(px(img, 23 + 38 * 29 + 35, 30), c(clMedGray));
}

void TstFelter::fieldsAreCappedAndNumberedDownColumns() {
    TFelter g;
    g.resize(133, 538);
    g.SetAntalVandret(1);
    g.SetAntalLodret(8);
    g.SetAntalFelter(12);
    g.SetNumLodret(true);
    // Twelve fields are asked for, but one column of eight rows can hold only eight.
    g.FeltRamme()->SetAfstandVandret(4);
    // Capped at once, before any paint.
    QCOMPARE(g.AntalFelter(), 8);
    // The count and SlutNr are capped before any paint, when the settings are made.
    QCOMPARE(g.SlutNr(), 7);
    render(g);
    QCOMPARE(g.AntalFelter(), 8);
    QCOMPARE(g.Felt().size(), 8);
    // Numbered down the column, every field shares field 0's left edge and starts 4 pixels below
    // the one above it.
    for (int i = 1; i < 8; ++i) {
        QCOMPARE(g.Felt()[i].X1, g.Felt()[0].X1);
        QCOMPARE(g.Felt()[i].Y1, g.Felt()[i - 1].Y2 + 4);
    }
    // The twelve asked for come back in a grid with room for them, whatever the
    // order of the settings.
    g.SetAntalLodret(12);
    // The requested twelve are remembered, so enlarging the grid brings them back without asking
    // again.
    QCOMPARE(g.AntalFelter(), 12);
    // With the count set before the grid size, it reads 0 while there is no room, and 8 once eight
    // rows exist.
    TFelter h;
    h.SetAntalFelter(12);
    h.SetAntalVandret(1);
    QCOMPARE(h.AntalFelter(), 0);
    h.SetAntalLodret(8);
    QCOMPARE(h.AntalFelter(), 8);
}

void TstFelter::startNrIsClamped_data() {
    QTest::addColumn<int>("antalIalt");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("past the end") << 40 << 35 << 32;
    QTest::newRow("last window") << 40 << 32 << 32;
    QTest::newRow("negative") << 40 << -3 << 0;
    QTest::newRow("fewer items than fields") << 5 << 3 << 0;
}

// Eight fields over antalIalt items: the highest start is antalIalt − 8, so 40 items allow at most
// 32, and anything below 0 becomes 0.
void TstFelter::startNrIsClamped() {
    QFETCH(int, antalIalt);
    QFETCH(int, value);
    QFETCH(int, stored);
    TFelter g;
    g.SetAntalVandret(1);
    g.SetAntalLodret(8);
    g.SetAntalFelter(8);
    g.SetAntalIalt(antalIalt);
    // Starting at 10 means a stored 0 comes from clamping, not from a value that was never
    // changed.
    g.SetStartNr(10);
    g.SetStartNr(value);
    QCOMPARE(g.StartNr(), stored);
}

// After a scroll the active and hovered fields are set back to siNormal and GetAktivNr reads −1,
// yet GetOverNr still reports 5.
void TstFelter::startNrClearsActiveAndHover() {
    TListe g;
    g.SetAntalLodret(8);
    g.SetAntalFelter(8);
    g.SetAntalIalt(40);
    render(g);
    g.AktivFelt(2, true);
    g.OverFelt(5, true);
    QCOMPARE(g.Felt()[2].FSit, siAktiv);
    g.SetStartNr(1);
    QCOMPARE(g.Felt()[2].FSit, siNormal);
    QCOMPARE(g.Felt()[5].FSit, siNormal);
    QCOMPARE(g.GetAktivNr(), -1);
    QCOMPARE(g.GetOverNr(), 5);
}

void TstFelter::enabledAllRestoresActiveField() {
    TFelter g;
    g.SetAntalVandret(4);
    g.SetAntalLodret(1);
    g.SetAntalFelter(4);
    render(g);
    QVector<TFelt> felt = g.Felt();
    felt[1].FSit = siAktiv;
    felt[2].FSit = siOverAktiv;
    felt[3].FSit = siOver;
    g.SetFelt(felt);
    // Disabling marks every field siInAktiv and clears the active number.
    g.EnabledAll(false);
    QVERIFY(!g.isEnabled());
    QCOMPARE(states(g), (QList<int>{siInAktiv, siInAktiv, siInAktiv, siInAktiv}));
    QCOMPARE(g.GetAktivNr(), -1);
    // Enabling restores only the field that was siAktiv; the siOverAktiv and siOver fields come
    // back as siNormal.
    g.EnabledAll(true);
    QCOMPARE(states(g), (QList<int>{siNormal, siAktiv, siNormal, siNormal}));
    QCOMPARE(g.GetAktivNr(), 1);
}

void TstFelter::frameStyleByState_data() {
    QTest::addColumn<int>("sit");
    QTest::addColumn<bool>("tool");
    QTest::addColumn<bool>("sunken");
    QTest::newRow("normal") << int(siNormal) << false << false;
    QTest::newRow("active") << int(siAktiv) << false << true;
    QTest::newRow("over") << int(siOver) << false << false;
    QTest::newRow("over active, plain grid") << int(siOverAktiv) << false << false;
    QTest::newRow("over active, tool grid") << int(siOverAktiv) << true << true;
    QTest::newRow("disabled") << int(siInAktiv) << true << false;
}

// Art and OverReaktion raised, Reaktion sunken: the top-left pixel tells.
void TstFelter::frameStyleByState() {
    // The field frame is raised and the outer frame width is 0. The test expects a sunken frame
    // only for siAktiv, and for siOverAktiv only when ToolFunktion is on.
    QFETCH(int, sit);
    QFETCH(bool, tool);
    QFETCH(bool, sunken);
    const TColor lys = RGBColor(250, 250, 0);
    const TColor skygge = RGBColor(100, 0, 0);
    TFelter g;
    etFelt(g, sit);
    g.GrundRamme()->SetBredde(0);
    g.SetReaktion(rtInd);
    g.SetOverReaktion(rtUd);
    g.SetToolFunktion(tool);
    g.FeltRamme()->SetArt(rtUd);
    g.FeltRamme()->SetBredde(1);
    g.FeltRamme()->SetFarveLys(lys);
    g.FeltRamme()->SetFarveSkygge(skygge);
    const QImage img = render(g);
    const TRect yr = g.Felt()[0].YR;
    // A raised frame shows the light colour at the top left and shadow at the bottom right; a
    // sunken one swaps them.
    QCOMPARE(px(img, yr.Left, yr.Top), c(sunken ? skygge : lys));
    QCOMPARE(px(img, yr.Right, yr.Bottom), c(sunken ? lys : skygge));
}

// In scroll list mode the test expects FeltFarve for normal and hovered fields, AktivFarve for
// active, hovered-active, and hovered with EnFunktionel on, and OverFarve for a disabled field.
void TstFelter::scrollListColours_data() {
    QTest::addColumn<int>("sit");
    QTest::addColumn<bool>("enFunktionel");
    QTest::addColumn<QColor>("fill");
    const QColor felt(10, 20, 30), aktiv(200, 200, 0), over(90, 90, 90);
    QTest::newRow("normal") << int(siNormal) << false << felt;
    QTest::newRow("active") << int(siAktiv) << false << aktiv;
    QTest::newRow("over") << int(siOver) << false << felt;
    QTest::newRow("over, single highlight") << int(siOver) << true << aktiv;
    QTest::newRow("over active") << int(siOverAktiv) << false << aktiv;
    QTest::newRow("disabled") << int(siInAktiv) << false << over;
}

void TstFelter::scrollListColours() {
    QFETCH(int, sit);
    QFETCH(bool, enFunktionel);
    QFETCH(QColor, fill);
    TFelter g;
    etFelt(g, sit);
    g.SetColor(clBlack);
    g.SetRulFunktion(true);
    g.SetEnFunktionel(enFunktionel);
    g.FeltRamme()->SetFeltFarve(RGBColor(10, 20, 30));
    g.FeltRamme()->SetAktivFarve(RGBColor(200, 200, 0));
    g.FeltRamme()->SetOverFarve(RGBColor(90, 90, 90));
    const QImage img = render(g);
    const TRect yr = g.Felt()[0].YR;
    // A platform rectangle: the frame's right column and bottom row stay
    // background.
    QCOMPARE(px(img, yr.Left, yr.Top), fill);
    // The fill reaches the pixel one in from the bottom right corner of YR.
    QCOMPARE(px(img, yr.Right - 1, yr.Bottom - 1), fill);
    // The right column and the bottom row of YR stay in the black background.
    QCOMPARE(px(img, yr.Right, yr.Top), c(clBlack));
    QCOMPARE(px(img, yr.Left, yr.Bottom), c(clBlack));
}

// Before the first layout, Tekst appends at the end of the list whatever index it is given.
void TstFelter::tekstStoresAndPads() {
    TTekstFelter g;
    g.SetTekstListe({QStringLiteral("x")});
    // Before the first layout Tekst appends whatever the index.
    g.Tekst(5, QStringLiteral("a"));
    g.Tekst(0, QStringLiteral("b"));
    g.Tekst(9, QStringLiteral("c"));
    QCOMPARE(g.TekstListe(), (QStringList{"x", "a", "b", "c"}));
    // TekstFelt pads with empty strings up to its index: 6 gives two blanks after "c".
    g.TekstFelt(6, QStringLiteral("d"));
    QCOMPARE(g.TekstListe(), (QStringList{"x", "a", "b", "c", "", "", "d"}));

    g.SetAntalVandret(30);
    g.SetAntalLodret(1);
    g.SetAntalFelter(30);
    QStringList tredive;
    for (int i = 0; i < 30; ++i)
        tredive << QString::number(i);
    g.SetTekstListe(tredive);
    render(g);
    // After the layout, Tekst(32) on a 30-entry list grows it to 33, so the index is now used.
    g.Tekst(32, QStringLiteral("e"));
    QCOMPARE(g.TekstListe().size(), 33);
    // TekstFelt(35) leaves 33 and 34 blank and puts "f" at 35.
    g.TekstFelt(35, QStringLiteral("f"));
    QCOMPARE(g.TekstListe().size(), 36);
    QCOMPARE(g.TekstListe().mid(33, 2), (QStringList{"", ""}));
    QCOMPARE(g.TekstListe()[35], QStringLiteral("f"));
}

void TstFelter::tekstFeltPaintsOnlyItsField() {
    TCompoTekst stil;
    TTekstFelter g;
    g.resize(133, 538);
    g.SetAntalVandret(1);
    g.SetAntalLodret(8);
    g.SetAntalFelter(8);
    g.SetNumLodret(true);
    g.SetAntalIalt(20);
    g.SetCompoTekst(&stil);
    // With StartNr 3 the eight fields show items 3 to 10 down the column.
    g.SetStartNr(3);
    QVERIFY(visFaerdig(g));
    PaintLog log(&g);
    // Item 10 is field 10 − 3 = 7, and the repaint waits for the event loop.
    g.TekstFelt(10, QStringLiteral("A"));
    // In the next frame, and only field 7 (item 10).
    QCOMPARE(log.regions.size(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(log.regions.size(), 1);
    QCOMPARE(log.regions[0], feltRegion(g, 7));
    QCOMPARE(g.TekstListe()[10], QStringLiteral("A"));
    // Outside the window: only stored.
    g.TekstFelt(15, QStringLiteral("B"));
    // Items 15 and 2 lie outside 3 to 10: the texts are stored, but nothing is repainted.
    g.TekstFelt(2, QStringLiteral("C"));
    QCoreApplication::processEvents();
    QCOMPARE(log.regions.size(), 1);
    // Several fields written in one go reach the screen in one paint.
    g.TekstFelt(3, QStringLiteral("D"));
    // Items 3 and 5 are fields 0 and 2, merged into a single paint of both regions.
    g.TekstFelt(5, QStringLiteral("E"));
    QCoreApplication::processEvents();
    QCOMPARE(log.regions.size(), 2);
    QCOMPARE(log.regions[1], feltRegion(g, 0) + feltRegion(g, 2));
}

// One scroll must give exactly one paint, of the union of all eight field regions, and one
// NytStartNr call.
void TstFelter::startNrPaintsOnlyTheFields() {
    TListe g;
    g.resize(133, 538);
    g.SetAntalLodret(8);
    g.SetAntalFelter(8);
    g.SetAntalIalt(40);
    int nyt = 0;
    g.SetNytStartNr([&](QObject*) { ++nyt; });
    QVERIFY(visFaerdig(g));
    PaintLog log(&g);
    g.SetStartNr(1);
    QRegion alle;
    for (int i = 0; i < 8; ++i)
        alle += feltRegion(g, i);
    QCoreApplication::processEvents();
    QCOMPARE(log.regions.size(), 1);
    QCOMPARE(log.regions[0], alle);
    QCOMPARE(nyt, 1);
    // A further pass of the event loop must not paint again.
    QCoreApplication::processEvents();
    QCOMPARE(log.regions.size(), 1);
}

void TstFelter::tekstFeltPixelsMatchFullPaint_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("letter shown") << QString() << QStringLiteral("Æ");
    QTest::newRow("letter cleared") << QStringLiteral("W") << QString();
}

// What TekstFelt draws on screen equals a full paint of the same board.
void TstFelter::tekstFeltPixelsMatchFullPaint() {
    // before fills all 30 fields and after goes into field 4 only, so fields 4 and 5 differ.
    QFETCH(QString, before);
    QFETCH(QString, after);
    TCompoTekst stil;
    stil.SetFontAktiv(TFont(QStringLiteral("DejaVu Sans"), 32, clBlack));
    TTekstFelter g;
    wordBoard(g);
    g.SetFont(TFont(QStringLiteral("DejaVu Sans"), 32, clBlack));
    g.SetCompoTekst(&stil);
    g.SetTekstListe(QStringList(30, before));
    QVERIFY(visFaerdig(g));
    g.TekstFelt(4, after);
    QCoreApplication::processEvents();
    // The window's screen pixels after TekstFelt are compared with a full render of the same
    // board, over field 4 only.
    const QImage skaerm =
        g.screen()->grabWindow(g.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fuld = render(g);
    const QRect felt = g.Felt()[4].YR.ToQRectInclusive();
    QCOMPARE(skaerm.copy(felt), fuld.copy(felt));
    // Field 5 must look different from field 4, so that the match above is not between two blank
    // fields.
    QVERIFY(skaerm.copy(felt) != skaerm.copy(g.Felt()[5].YR.ToQRectInclusive()));
}

void TstFelter::tekstHojdeUsesControlFont() {
    TTekstFelter g;
    g.SetFont(TFont(QStringLiteral("DejaVu Sans"), 32));
    // With no texts, both measures are 0.
    QCOMPARE(g.TekstHojde(), 0);
    QCOMPARE(g.TekstBredde(), 0);
    g.SetTekstListe({QStringLiteral("I"), QStringLiteral("WWW")});
    QImage img(1, 1, QImage::Format_RGB32);
    QPainter p(&img);
    TCanvas can(&p);
    can.SetFont(g.Font());
    // The height is the control font's height for "Aykj"; the width is that of the widest entry,
    // "WWW".
    QCOMPARE(g.TekstHojde(), can.TextHeight(QStringLiteral("Aykj")));
    QCOMPARE(g.TekstBredde(), can.TextWidth(QStringLiteral("WWW")));
}

// Two grids share one style, and b is set last.
void TstFelter::sharedStyleRepaintsLastGrid() {
    TCompoTekst stil;
    QWidget form;
    form.resize(300, 100);
    auto* a = new TTekstFelter(&form);
    auto* b = new TTekstFelter(&form);
    b->move(100, 0);
    a->SetCompoTekst(&stil);
    b->SetCompoTekst(&stil);
    QVERIFY(visFaerdig(form));
    PaintLog la(a);
    PaintLog lb(b);
    stil.SetMargenVenstre(3);
    QCoreApplication::processEvents();
    QCOMPARE(la.regions.size(), 0);
    // A style change repaints only b, the grid that set the style last.
    QCOMPARE(lb.regions.size(), 1);
    // The style outlives the grid that listened to it.
    delete b;
    // Changing the style after b is deleted must not reach the deleted grid.
    stil.SetMargenVenstre(4);
}

// Layout is made by the settings and the size, never by a paint: a click or a text
// that comes before the next paint finds the fields where they are shown.
void TstFelter::laidOutBeforeAnyPaint() {
    TTekstFelter g;
    wordBoard(g);
    // The fields exist with their shown rectangles straight after the settings, with no paint.
    QCOMPARE(g.Felt().size(), 30);
    QCOMPARE(g.Felt()[29].YR, (TRect{23 + 38 * 29, 14, 57 + 38 * 29, 58}));

    TCompoTekst stil;
    QWidget form;
    form.resize(133, 538);
    auto& l = *new TListe(&form);
    l.resize(133, 538);
    l.SetAntalLodret(8);
    l.SetAntalFelter(3);
    l.SetAntalIalt(3);
    l.SetCompoTekst(&stil);
    QList<int> klik;
    l.SetOnMus([&](QObject*, Qt::MouseButton, int nr) { klik << nr; });
    QVERIFY(visFaerdig(form));
    // A resize moves the fields at once, and a paint does not move them again:
    // a click before the next paint hits the field drawn there.
    l.resize(133, 269);
    // The resize moves field 2 at once, so its bottom is already above 269.
    const TRect felt = l.Felt()[2].YR;
    QVERIFY(felt.Bottom < 269);
    render(l);
    // A render afterwards leaves the field where it was.
    QCOMPARE(l.Felt()[2].YR, felt);
    // A click at the centre of field 2 reports number 2 through OnMus.
    QTest::mouseClick(&l, Qt::LeftButton, {}, midt(l, 2));
    QCOMPARE(klik, QList<int>{2});
    // An item added and written at once is drawn in the next frame, in its own field.
    PaintLog log(&l);
    // NytFelt adds a field, and text written to it straight away appears in a single paint that
    // covers field 3.
    l.NytFelt(false);
    l.TekstFelt(3, QStringLiteral("Ny"));
    QCoreApplication::processEvents();
    QCOMPARE(log.regions.size(), 1);
    QVERIFY(log.regions[0].contains(l.Felt()[3].YR.ToQRectInclusive()));
}

void TstFelter::childAreaFollowsContentRect_data() {
    QTest::addColumn<bool>("nytClientRekt");
    QTest::addColumn<bool>("tilpasAlign");
    QTest::addColumn<QMargins>("margins");
    const QMargins frame(2, 2, 2, 2), compo(7, 5, 8, 6);
    QTest::newRow("content rectangle") << false << false << compo;
    QTest::newRow("own client area") << true << false << compo;
    // With TilpasAlign on and NytClientRekt off, the margins are just the 2-pixel frame; every
    // other combination uses the content rectangle's margins.
    QTest::newRow("while designing") << false << true << frame;
    QTest::newRow("own client area while designing") << true << true << compo;
}

void TstFelter::childAreaFollowsContentRect() {
    QFETCH(bool, nytClientRekt);
    QFETCH(bool, tilpasAlign);
    QFETCH(QMargins, margins);
    TRammeFelt g;
    g.resize(200, 100);
    g.GrundRamme()->SetBredde(2);
    g.GrundRamme()->SetAfstandLodret(5);
    g.GrundRamme()->SetAfstandVandret(3);
    g.GrundRamme()->SetNytClientRekt(nytClientRekt);
    g.GrundRamme()->SetTilpasAlign(tilpasAlign);
    // At once, before any paint, and a paint changes nothing.
    QCOMPARE(g.contentsMargins(), margins);
    // The margins are checked both before and after a paint, and must be the same.
    render(g);
    QCoreApplication::processEvents();
    QCOMPARE(g.contentsMargins(), margins);
}

namespace {

// A scroll bar standing beside the fields that remembers what the grid asks.
class FakeRulBar : public TRulBar {
public:
    // positioner, position and presses keep the last values the grid passed to the bar, or −1 and
    // empty when nothing came.
    int positioner = -1;
    int position = -1;
    QList<QPoint> presses;
    void Beregn(const TRect&, int antal) override { positioner = antal; }
    int Bredde() const override { return 10; }
    int Afstand() const override { return 3; }
    bool Lodret() const override { return true; }
    void SetPosition(int v) override { position = v; }
    void Paint(TCanvas&) override {}
    void MouseDown(Qt::MouseButton, int x, int y) override { presses << QPoint(x, y); }
    void MouseMove(int, int) override {}
    void MouseUp(Qt::MouseButton, int, int) override {}
    // Flyt calls FOnPosition as if the user had moved the bar to v.
    void Flyt(int v) { FOnPosition(v); }
};

} // namespace

void TstFelter::rulBarTakesItsPlaceAndScrolls() {
    FakeRulBar bar;
    TListe g;
    g.resize(100, 200);
    g.GrundRamme()->SetBredde(0);
    g.GrundRamme()->SetAfstandLodret(0);
    g.GrundRamme()->SetAfstandVandret(0);
    g.FeltRamme()->SetAfstandVandret(1);
    g.SetAntalLodret(4);
    g.SetAntalFelter(4);
    g.SetAntalIalt(2);
    // Fewer items than fields were set; once the bar is attached, AntalIalt reads as the field
    // count 4.
    g.SetRulBar(&bar);
    QCOMPARE(g.AntalIalt(), 4);
    g.SetAntalIalt(10);
    render(g);
    // With 10 items and 4 fields the bar is given 10 − 4 = 6 positions.
    QCOMPARE(bar.positioner, 6);
    // 99 wide less 10 + 3 + 1 for the bar.
    QCOMPARE(g.FeltBredde(), 85);
    // Moving the bar scrolls the grid to 5, and the grid passes 5 back to the bar.
    bar.Flyt(5);
    QCOMPARE(g.StartNr(), 5);
    QCOMPARE(bar.position, 5);
    // x 95 lies beyond the fields, so the press goes to the bar's MouseDown with its coordinates
    // unchanged.
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(95, 50));
    QCOMPARE(bar.presses, QList<QPoint>{QPoint(95, 50)});
}

QTEST_MAIN(TstFelter)
#include "tst_felter.moc"
