/*
 * Checks how TXRamme paints its frames and when it reports changes. Each painting test gives the
 * frame four distinct colours through colours(), lets it draw through a TCanvas onto a 40 × 36
 * image filled with kBack, and compares the result pixel by pixel with an image built
 * independently: expectRings lays down one ring per letter from the outside in, and expectFill and
 * further expectRing calls add the fill and outline. firstDifference and COMPARE_IMAGES report the
 * first pixel that differs. The notification rows drive each setter twice and count OnChange
 * calls, and the palette tests set the application palette and reset it before comparing.
 */
#include "canvas.h"
#include "ramme.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <functional>

namespace {

// Five colours that differ from each other, so each pixel of a rendered image shows which role
// painted it; kBack is the untouched background.
constexpr TColor kBack = RGBColor(1, 2, 3);
constexpr TColor kLys = RGBColor(250, 250, 10);
constexpr TColor kSkygge = RGBColor(90, 0, 0);
constexpr TColor kFlad = RGBColor(0, 0, 200);
constexpr TColor kFelt = RGBColor(0, 180, 0);

// The default size leaves a margin around kRekt (x 2..35, y 3..31) on every side, so a pixel
// painted outside the frame shows up as a difference.
QImage blank(int w = 40, int h = 36) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ColorToQColor(kBack));
    return img;
}

// Runs draw on a fresh blank image through a TCanvas wrapping a QPainter on it; w and h must match
// the expected image, since firstDifference walks the expected image's size.
QImage paint(const std::function<void(TCanvas&)>& draw, int w = 40, int h = 36) {
    QImage img = blank(w, h);
    QPainter p(&img);
    TCanvas can(&p);
    draw(can);
    return img;
}

// Coordinates outside the image are skipped, so an expected ring may run past the edges without
// harm.
void setPixel(QImage& img, int x, int y, TColor c) {
    if (img.rect().contains(x, y))
        img.setPixelColor(x, y, ColorToQColor(c));
}

// The expected pixels of one ring, taken from the ownership rule rather than
// from the line sequence the painter uses.
void expectRing(QImage& img, const TRect& r, TColor a, TColor b) {
    // Colour a owns the whole left column and the top row up to, but not including, its right end.
    for (int y = r.Top; y <= r.Bottom; ++y)
        setPixel(img, r.Left, y, a);
    for (int x = r.Left; x < r.Right; ++x)
        setPixel(img, x, r.Top, a);
    // Colour b owns the right column except its bottom end and the bottom row except its left end;
    // for kRekt the corner (35, 3) goes to b and (2, 31) to a.
    for (int y = r.Top; y < r.Bottom; ++y)
        setPixel(img, r.Right, y, b);
    for (int x = r.Left + 1; x <= r.Right; ++x)
        setPixel(img, x, r.Bottom, b);
}

// Inclusive on both ends, so expectFill(img, 5, 6, 30, 25, c) sets 26 × 20 pixels.
void expectFill(QImage& img, int l, int t, int rIncl, int bIncl, TColor c) {
    for (int y = t; y <= bIncl; ++y)
        for (int x = l; x <= rIncl; ++x)
            setPixel(img, x, y, c);
}

// 'U' raised, 'I' sunken, 'F' flat, one letter per ring from the outside in.
QImage expectRings(const TRect& rekt, const QString& rings, TColor flad) {
    QImage img = blank();
    TRect r = rekt;
    // An empty string leaves the blank image, which the fill rows without rings rely on.
    for (QChar s : rings) {
        if (s == 'U')
            expectRing(img, r, kLys, kSkygge);
        else if (s == 'I')
            expectRing(img, r, kSkygge, kLys);
        else
            expectRing(img, r, flad, flad);
        // Each next ring lies one pixel further in on every side; the second ring of kRekt runs
        // from (3, 4) to (34, 30).
        r = r.Shrunk(1);
    }
    return img;
}

// Reads row by row and names the first mismatch with both colours as six hex digits, alpha masked
// off; an empty result means the images agree over the expected image's size.
QString firstDifference(const QImage& got, const QImage& want) {
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return QStringLiteral("(%1,%2): got %3, want %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                    .arg(want.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'));
    return {};
}

// The rendered image is saved under the current data tag before the failure, so a failing row
// leaves its picture to inspect; QVERIFY2 returns from the test function, so code after the macro
// runs only on success.
#define COMPARE_IMAGES(got, want)                                                                  \
    do {                                                                                           \
        const QString diff = firstDifference(got, want);                                           \
        if (!diff.isEmpty())                                                                       \
            (got).save(QStringLiteral("/tmp/tst_ramme_%1.png").arg(QTest::currentDataTag()));      \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                                \
    } while (0)

// Sets light, shadow, flat and fill colour to the distinct constants, so every expected pixel can
// be traced to its role.
void colours(TXRamme& f) {
    f.SetFarveLys(kLys);
    f.SetFarveSkygge(kSkygge);
    f.SetFarve(kFlad);
    f.SetFeltFarve(kFelt);
}

// Right and Bottom are painted pixels: a ring drawn on kRekt covers x 2..35 and y 3..31.
const TRect kRekt{2, 3, 35, 31};

using RammeSetter = std::function<void(TXRamme&, bool other)>;

} // namespace

Q_DECLARE_METATYPE(TRammeType)
Q_DECLARE_METATYPE(RammeSetter)

class TstRamme : public QObject {
    Q_OBJECT
private slots:
    void rings_data();
    void rings();
    void fills_data();
    void fills();
    void outline();
    void flatColourPrecedence_data();
    void flatColourPrecedence();
    void rammeArtWithOutline();
    void standard();
    void tempRammeRestoresSilently();
    void notifications_data();
    void notifications();
    void systemColoursFollowPalette();
};

void TstRamme::rings_data() {
    // Columns: ring width, depth, ribbing width, frame type and the expected rings from the
    // outside in.
    QTest::addColumn<int>("bredde");
    QTest::addColumn<int>("dybde");
    QTest::addColumn<int>("rifle");
    QTest::addColumn<TRammeType>("art");
    QTest::addColumn<QString>("rings");
    // Read off the rows: ribbing repeats depth raised rings, ribbing flat rings and depth sunken
    // rings until the width is used, so 8/1/2 gives UFFI twice and 10/2/1 gives UUFII twice.
    QTest::newRow("ribbed six") << 6 << 1 << 0 << rtRiflet << "UIUIUI";
    QTest::newRow("ribbed with bands") << 8 << 1 << 2 << rtRiflet << "UFFIUFFI";
    QTest::newRow("ribbed deep") << 10 << 2 << 1 << rtRiflet << "UUFIIUUFII";
    QTest::newRow("ribbed depth 0") << 3 << 0 << 1 << rtRiflet << "UUU";
    // A raised frame puts depth raised rings outside, depth sunken rings inside and flat rings
    // between them; a sunken frame mirrors this.
    QTest::newRow("raised 4/1") << 4 << 1 << 0 << rtUd << "UFFI";
    // Depth 0 makes every ring raised rather than flat, here and in a ribbed frame.
    QTest::newRow("raised 4/0") << 4 << 0 << 0 << rtUd << "UUUU";
    QTest::newRow("raised 2/1") << 2 << 1 << 0 << rtUd << "UI";
    // A depth larger than the width still yields one raised ring.
    QTest::newRow("raised 1/3") << 1 << 3 << 0 << rtUd << "U";
    QTest::newRow("sunken 4/1") << 4 << 1 << 0 << rtInd << "IFFU";
    QTest::newRow("sunken depth 0") << 3 << 0 << 0 << rtInd << "III";
    QTest::newRow("flat 1") << 1 << 0 << 0 << rtIngen << "F";
    // A flat frame ignores the depth and paints every ring in the flat colour.
    QTest::newRow("flat 3 with depth") << 3 << 1 << 0 << rtIngen << "FFF";
}

void TstRamme::rings() {
    QFETCH(int, bredde);
    QFETCH(int, dybde);
    QFETCH(int, rifle);
    QFETCH(TRammeType, art);
    QFETCH(QString, rings);
    TXRamme f;
    colours(f);
    f.SetBredde(bredde);
    f.SetDybde(dybde);
    f.SetRifleBredde(rifle);
    f.SetArt(art);
    // Neither the active nor the hover colour is switched on, so the flat rings are expected in
    // kFlad.
    const QImage got = paint([&](TCanvas& can) { f.MakeRamme(can, kRekt); });
    COMPARE_IMAGES(got, expectRings(kRekt, rings, kFlad));
}

void TstRamme::fills_data() {
    QTest::addColumn<int>("bredde");
    QTest::addColumn<QString>("rings");
    QTest::addColumn<QRect>("fill"); // inclusive pixels
    const TRect r = kRekt;
    // With no rings the fill stops one pixel short of the right column and bottom row: 2..34 ×
    // 3..30.
    QTest::newRow("no rings: right and bottom left out")
        << 0 << "" << QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
    // With n rings the fill starts n pixels in from each side; three rings leave 5..32 × 6..28.
    QTest::newRow("one ring") << 1 << "U"
                              << QRect(QPoint(r.Left + 1, r.Top + 1),
                                       QPoint(r.Right - 1, r.Bottom - 1));
    QTest::newRow("three rings") << 3 << "UUU"
                                 << QRect(QPoint(r.Left + 3, r.Top + 3),
                                          QPoint(r.Right - 3, r.Bottom - 3));
    // A negative width fills the whole rectangle, 2..35 × 3..31, right column and bottom row
    // included.
    QTest::newRow("negative width: right and bottom included")
        << -2 << "" << QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
}

void TstRamme::fills() {
    QFETCH(int, bredde);
    QFETCH(QString, rings);
    QFETCH(QRect, fill);
    TXRamme f;
    colours(f);
    f.SetArt(rtUd);
    f.SetBredde(bredde);
    // FarveFelt switches on the kFelt fill inside the rings.
    f.SetFarveFelt(true);
    const QImage got = paint([&](TCanvas& can) { f.MakeRamme(can, kRekt); });
    QImage want = expectRings(kRekt, rings, kFlad);
    expectFill(want, fill.left(), fill.top(), fill.right(), fill.bottom(), kFelt);
    COMPARE_IMAGES(got, want);
}

void TstRamme::outline() {
    TXRamme f;
    colours(f);
    f.SetArt(rtUd);
    f.SetBredde(2);
    f.SetOmrids(true);
    // The brush style is checked after MakeRamme against the one set before it, so drawing the
    // outline must leave the canvas brush as it found it.
    const QImage got = paint([&](TCanvas& can) {
        can.SetBrushStyle(bsSolid);
        f.MakeRamme(can, kRekt);
        QCOMPARE(can.BrushStyle(), bsSolid);
    });
    // With Omrids both rings of width 2 are still raised; the outline is drawn over them rather
    // than taking one of them.
    QImage want = expectRings(kRekt, "UU", kFlad);
    // One pixel inside the frame's right column and bottom row.
    expectRing(want, TRect{kRekt.Left, kRekt.Top, kRekt.Right - 1, kRekt.Bottom - 1}, kFlad, kFlad);
    COMPARE_IMAGES(got, want);
}

void TstRamme::flatColourPrecedence_data() {
    QTest::addColumn<bool>("aktiv");
    QTest::addColumn<bool>("over");
    QTest::addColumn<TColor>("colour");
    // Flat rings take AktivFarve when FarveAktiv is on, else OverFarve when FarveOver is on, else
    // Farve.
    QTest::newRow("neither") << false << false << kFlad;
    QTest::newRow("over") << false << true << RGBColor(0, 90, 90);
    QTest::newRow("active") << true << false << RGBColor(200, 0, 200);
    QTest::newRow("both: active wins") << true << true << RGBColor(200, 0, 200);
}

void TstRamme::flatColourPrecedence() {
    QFETCH(bool, aktiv);
    QFETCH(bool, over);
    QFETCH(TColor, colour);
    TXRamme f;
    colours(f);
    // Both colours differ from kFlad and from each other, so the colour picked by each row is
    // unambiguous.
    f.SetAktivFarve(RGBColor(200, 0, 200));
    f.SetOverFarve(RGBColor(0, 90, 90));
    f.SetBredde(2);
    f.SetArt(rtIngen);
    f.SetFarveAktiv(aktiv);
    f.SetFarveOver(over);
    const QImage got = paint([&](TCanvas& can) { f.MakeRamme(can, kRekt); });
    COMPARE_IMAGES(got, expectRings(kRekt, "FF", colour));
}

void TstRamme::rammeArtWithOutline() {
    TXRamme f;
    colours(f);
    // The rtIngen set here is overridden by the rtInd passed to MakeRammeArt, so the rings come
    // out sunken outside, flat, raised inside.
    f.SetArt(rtIngen);
    f.SetBredde(2);
    f.SetDybde(1);
    f.SetFarveFelt(true);
    f.SetAnvendOmrids(true);
    // Three rings: the n - d limit uses the enlarged count.
    const QImage got = paint([&](TCanvas& can) { f.MakeRammeArt(can, kRekt, rtInd); });
    QImage want = expectRings(kRekt, "IFU", kFlad);
    // The fill starts three pixels in, inside the third ring, though Bredde is 2.
    expectFill(want, kRekt.Left + 3, kRekt.Top + 3, kRekt.Right - 3, kRekt.Bottom - 3, kFelt);
    expectRing(want, TRect{kRekt.Left, kRekt.Top, kRekt.Right - 1, kRekt.Bottom - 1}, kFlad, kFlad);
    COMPARE_IMAGES(got, want);
}

void TstRamme::standard() {
    // MakeStandard fills with the palette's Button colour instead of kFelt, so the test gives
    // Button a known value.
    QPalette pal = QGuiApplication::palette();
    pal.setColor(QPalette::Button, QColor(10, 20, 30));
    QGuiApplication::setPalette(pal);
    TXRamme f;
    colours(f);
    f.SetBredde(5);
    f.SetFarveFelt(true);
    f.SetOmrids(true);
    // With rrInd and Bredde 5 the expected picture holds two sunken rings one and two pixels in,
    // the Button fill from three pixels in and a black outline; kRekt's own right column and
    // bottom row stay background.
    const QImage got = paint([&](TCanvas& can) { f.MakeStandard(can, kRekt, rrInd); });
    QImage want = blank();
    expectRing(want, kRekt.Shrunk(1), kSkygge, kLys);
    expectRing(want, kRekt.Shrunk(2), kSkygge, kLys);
    expectFill(want, kRekt.Left + 3, kRekt.Top + 3, kRekt.Right - 3, kRekt.Bottom - 3,
               RGBColor(10, 20, 30));
    expectRing(want, TRect{kRekt.Left, kRekt.Top, kRekt.Right - 1, kRekt.Bottom - 1}, clBlack,
               clBlack);
    // The palette goes back to default before the comparison, since a failing COMPARE_IMAGES
    // leaves the test at once and would keep the Button colour for later tests.
    QGuiApplication::setPalette(QPalette());
    COMPARE_IMAGES(got, want);
}

void TstRamme::tempRammeRestoresSilently() {
    TXRamme f;
    colours(f);
    f.SetBredde(1);
    f.SetArt(rtUd);
    int changes = 0;
    // Counts OnChange calls and checks that each one names this frame as sender.
    f.SetOnChange([&](TXRamme* sender) {
        QCOMPARE(sender, &f);
        ++changes;
    });
    const QImage got = paint([&](TCanvas& can) {
        // TempRammeCol draws with a passed type and flat colour, TempRamme with a passed type;
        // afterwards the frame's own type, colour and change count must be as before.
        f.TempRammeCol(can, kRekt, rtIngen, RGBColor(7, 7, 7));
        f.TempRamme(can, kRekt.Shrunk(1), rtInd);
    });
    // The first draw gives one flat ring on kRekt in the passed colour, the second one sunken ring
    // one pixel in.
    QImage want = expectRings(kRekt, "F", RGBColor(7, 7, 7));
    expectRing(want, kRekt.Shrunk(1), kSkygge, kLys);
    COMPARE_IMAGES(got, want);
    QCOMPARE(f.Art(), rtUd);
    QCOMPARE(f.Farve(), kFlad);
    QCOMPARE(changes, 0);
}

void TstRamme::notifications_data() {
    // Each row holds a setter taking a bool, and the OnChange counts expected after the false
    // write and after the true write; integer setters get the bool as 0 or 1, so SetDybde(o)
    // writes 0, then 1.
    QTest::addColumn<RammeSetter>("set");
    QTest::addColumn<int>("onSame");
    QTest::addColumn<int>("onOther");
    auto row = [](const char* name, RammeSetter s, int same, int other) {
        QTest::newRow(name) << s << same << other;
    };
    // Writing the default value, then another value.
    row(
        "Bredde", [](TXRamme& f, bool o) { f.SetBredde(o ? 3 : 0); }, 0, 1);
    row(
        "RifleBredde", [](TXRamme& f, bool o) { f.SetRifleBredde(o); }, 0, 1);
    row(
        "Dybde", [](TXRamme& f, bool o) { f.SetDybde(o); }, 0, 1);
    row(
        "Farve", [](TXRamme& f, bool o) { f.SetFarve(o ? clRed : clBlack); }, 0, 1);
    row(
        "Art", [](TXRamme& f, bool o) { f.SetArt(o ? rtRiflet : rtIngen); }, 0, 1);
    row(
        "FarveSkygge", [](TXRamme& f, bool o) { f.SetFarveSkygge(o ? clRed : clBtnShadow); }, 0, 1);
    row(
        "FarveLys", [](TXRamme& f, bool o) { f.SetFarveLys(o ? clRed : clBtnHighlight); }, 0, 1);
    row(
        "Omrids", [](TXRamme& f, bool o) { f.SetOmrids(o); }, 0, 1);
    row(
        "FarveFelt", [](TXRamme& f, bool o) { f.SetFarveFelt(o); }, 0, 1);
    row(
        "FeltFarve", [](TXRamme& f, bool o) { f.SetFeltFarve(o ? clRed : clBlack); }, 0, 1);
    row(
        "Retning", [](TXRamme& f, bool o) { f.SetRetning(o ? reBegge : reLodret); }, 0, 1);
    row(
        "AfstandVandret", [](TXRamme& f, bool o) { f.SetAfstandVandret(o); }, 0, 1);
    row(
        "AfstandLodret", [](TXRamme& f, bool o) { f.SetAfstandLodret(o); }, 0, 1);
    row(
        "KlikType", [](TXRamme& f, bool o) { f.SetKlikType(o ? ktIngen : ktLodret); }, 0, 1);
    // IndreFelt reports a change even when the written value equals the current one.
    row(
        "IndreFelt", [](TXRamme& f, bool o) { f.SetIndreFelt(o); }, 1, 1);
    row(
        "EkstraHojre", [](TXRamme& f, bool o) { f.SetEkstraHojre(o); }, 0, 1);
    row(
        "EkstraNede", [](TXRamme& f, bool o) { f.SetEkstraNede(o); }, 0, 1);
    row(
        "EkstraVenstre", [](TXRamme& f, bool o) { f.SetEkstraVenstre(o); }, 0, 1);
    row(
        "EkstraOppe", [](TXRamme& f, bool o) { f.SetEkstraOppe(o); }, 0, 1);
    // FarveAktiv never reports a change, even for a new value.
    row(
        "FarveAktiv", [](TXRamme& f, bool o) { f.SetFarveAktiv(o); }, 0, 0);
    row(
        "AktivFarve", [](TXRamme& f, bool o) { f.SetAktivFarve(o ? clRed : clBlack); }, 0, 1);
    // FarveOver never reports a change, even for a new value.
    row(
        "FarveOver", [](TXRamme& f, bool o) { f.SetFarveOver(o); }, 0, 0);
    row(
        "OverFarve", [](TXRamme& f, bool o) { f.SetOverFarve(o ? clRed : clBlack); }, 0, 1);
    // AnvendOmrids never reports a change, even for a new value.
    row(
        "AnvendOmrids", [](TXRamme& f, bool o) { f.SetAnvendOmrids(o); }, 0, 0);
    // TilpasAlign, like IndreFelt, reports on every write.
    row(
        "TilpasAlign", [](TXRamme& f, bool o) { f.SetTilpasAlign(o); }, 1, 1);
    // Setters of the derived frames are reached by static_cast; notifications builds a
    // TXCompoRamme for this row and a TXListeRamme for every other row, so each cast matches the
    // object.
    row(
        "NytClientRekt",
        [](TXRamme& f, bool o) { static_cast<TXCompoRamme&>(f).SetNytClientRekt(o); }, 0, 1);
    row(
        "NoNulMus", [](TXRamme& f, bool o) { static_cast<TXListeRamme&>(f).SetNoNulMus(o); }, 0, 1);
    row(
        "NoNulFelt", [](TXRamme& f, bool o) { static_cast<TXListeRamme&>(f).SetNoNulFelt(o); }, 0,
        1);
    row(
        "FeltBredde",
        [](TXRamme& f, bool o) { static_cast<TXListeRamme&>(f).SetFeltBredde(o ? 160 : 0); }, 0, 1);
    row(
        "FeltHojde", [](TXRamme& f, bool o) { static_cast<TXListeRamme&>(f).SetFeltHojde(o); }, 0,
        1);
    row(
        "SkemaBitType",
        [](TXRamme& f, bool o) {
            static_cast<TXListeRamme&>(f).SetSkemaBitType(o ? sbKun : sbIngen);
        },
        0, 1);
}

void TstRamme::notifications() {
    QFETCH(RammeSetter, set);
    QFETCH(int, onSame);
    QFETCH(int, onOther);
    const QByteArray tag = QTest::currentDataTag();
    // The object type follows the row tag: only NytClientRekt needs TXCompoRamme, the other
    // setters are all present on TXListeRamme.
    std::unique_ptr<TXRamme> f;
    if (tag == "NytClientRekt")
        f = std::make_unique<TXCompoRamme>();
    else
        f = std::make_unique<TXListeRamme>();
    int changes = 0;
    f->SetOnChange([&](TXRamme*) { ++changes; });
    set(*f, false);
    QCOMPARE(changes, onSame);
    // Reset so the second count covers only the write of the other value.
    changes = 0;
    set(*f, true);
    QCOMPARE(changes, onOther);
}

void TstRamme::systemColoursFollowPalette() {
    TXRamme f;
    // A new frame starts with the system shadow and highlight colours rather than fixed ones.
    QCOMPARE(f.FarveSkygge(), clBtnShadow);
    QCOMPARE(f.FarveLys(), clBtnHighlight);
    f.SetBredde(1);
    f.SetArt(rtUd);
    QPalette pal;
    // TColor keeps red in the low byte, green in the next and blue from bit 16, which these shifts
    // unpack; highlight is taken from the palette's Light role and shadow from Dark, so the raised
    // ring must come out in kLys and kSkygge.
    pal.setColor(QPalette::Light, QColor(kLys & 0xFF, (kLys >> 8) & 0xFF, kLys >> 16));
    pal.setColor(QPalette::Dark, QColor(kSkygge & 0xFF, (kSkygge >> 8) & 0xFF, kSkygge >> 16));
    QGuiApplication::setPalette(pal);
    const QImage got = paint([&](TCanvas& can) { f.MakeRamme(can, kRekt); });
    // Restored before the comparison, which may leave the test early.
    QGuiApplication::setPalette(QPalette());
    COMPARE_IMAGES(got, expectRings(kRekt, "U", kFlad));
}

QTEST_MAIN(TstRamme)
#include "tst_ramme.moc"
