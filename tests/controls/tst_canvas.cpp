/*
 * Tests TCanvas by painting into a small RGB32 image and turning every pixel into a letter, so a
 * whole drawing compares as a list of strings. The shapes test is data driven: each row holds a
 * Draw callable, run on a canvas already set to the pen and brush colours, and the picture
 * expected from it, built by filling inclusive rectangles on a blank image. The other tests check
 * how text fills its cell and moves the pen, how text measures follow the current font, how named
 * colours convert both ways, and how system colours are read from the application palette.
 */
#include "canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <functional>

namespace {

// The background differs from both the pen and the brush colour, so picture() can map each pixel
// to exactly one letter.
const QColor kBack(1, 2, 3);
constexpr TColor kPen = RGBColor(200, 10, 10);
constexpr TColor kBrush = RGBColor(10, 200, 10);

// At 16 × 12, the image holds every coordinate the shape rows use; the largest is 7, 6.
QImage blank() {
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(kBack);
    return img;
}

using Draw = std::function<void(TCanvas&)>;

// Pen and brush colours are set before draw runs, so a row only has to state its shape calls, and
// its picture only has to name 'p' and 'b' pixels.
QImage paint(const Draw& draw) {
    QImage img = blank();
    QPainter p(&img);
    TCanvas can(&p);
    can.SetPenColor(kPen);
    can.SetBrushColor(kBrush);
    draw(can);
    return img;
}

// Every pixel as a letter: '.' untouched, 'p' pen colour, 'b' brush colour.
QStringList picture(const QImage& img) {
    QStringList rows;
    for (int y = 0; y < img.height(); ++y) {
        QString row;
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Any other colour becomes '?', so antialiasing or a wrong colour makes the comparison
            // fail with the bad pixel visible.
            row += c == kBack                   ? '.'
                   : c == ColorToQColor(kPen)   ? 'p'
                   : c == ColorToQColor(kBrush) ? 'b'
                                                : '?';
        }
        rows << row;
    }
    return rows;
}

// The expected picture: pen pixels and brush pixels as inclusive rectangles.
QStringList expected(const QList<QRect>& pen, const QList<QRect>& brush) {
    // Brush rectangles are filled first and pen rectangles on top, so where they overlap the
    // expected pixel is pen.
    QImage img = blank();
    QPainter p(&img);
    for (const QRect& r : brush)
        p.fillRect(r, ColorToQColor(kBrush));
    for (const QRect& r : pen)
        p.fillRect(r, ColorToQColor(kPen));
    p.end();
    return picture(img);
}

// Takes two inclusive corners, so px(2, 3, 6, 3) covers x 2 to 6 on row 3, five pixels.
QRect px(int l, int t, int r, int b) {
    return QRect(QPoint(l, t), QPoint(r, b));
}

} // namespace

// The metatype declaration lets a QTest column hold a Draw.
Q_DECLARE_METATYPE(Draw)

class TstCanvas : public QObject {
    Q_OBJECT
private slots:
    void shapes_data();
    void shapes();
    void textCell();
    void measuresInTheCurrentFont();
    void namedColours_data();
    void namedColours();
    void systemColoursFromPalette();
};

void TstCanvas::shapes_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QStringList>("want");
    auto line = [](int x0, int y0, int x1, int y1) -> Draw {
        return [=](TCanvas& c) {
            c.MoveTo(x0, y0);
            c.LineTo(x1, y1);
        };
    };
    // The end point is left out: a line from x 2 to 7 paints x 2 to 6.
    QTest::newRow("line right") << line(2, 3, 7, 3) << expected({px(2, 3, 6, 3)}, {});
    // Drawn right to left, the start pixel 7 is painted and the end pixel 2 is not, so the span is
    // 3 to 7.
    QTest::newRow("line left") << line(7, 3, 2, 3) << expected({px(3, 3, 7, 3)}, {});
    QTest::newRow("line down") << line(4, 1, 4, 6) << expected({px(4, 1, 4, 5)}, {});
    QTest::newRow("line up") << line(4, 6, 4, 1) << expected({px(4, 2, 4, 6)}, {});
    // From 1,1 to 4,4 gives three pixels on the diagonal, and 4,4 stays untouched.
    QTest::newRow("diagonal") << line(1, 1, 4, 4)
                              << expected({px(1, 1, 1, 1), px(2, 2, 2, 2), px(3, 3, 3, 3)}, {});
    // When start and end are the same point, no pixel is painted.
    QTest::newRow("zero length") << line(5, 5, 5, 5) << expected({}, {});
    // The second segment starts where the first ended. Because the first one leaves out 5,1, that
    // pixel comes from the second segment (px(5, 1, 5, 3)).
    QTest::newRow("pen moves on") << Draw([](TCanvas& c) {
        c.MoveTo(1, 1);
        c.LineTo(5, 1);
        c.LineTo(5, 4);
        QCOMPARE(c.PenPos(), QPoint(5, 4));
    }) << expected({px(1, 1, 4, 1), px(5, 1, 5, 3)}, {});
    // Rect(2, 2, 6, 5) fills x 2 to 5 and y 2 to 4, because the right and bottom edges are
    // exclusive.
    QTest::newRow("fill leaves out right and bottom")
        << Draw([](TCanvas& c) { c.FillRect(Rect(2, 2, 6, 5)); }) << expected({}, {px(2, 2, 5, 4)});
    QTest::newRow("fill with clear brush") << Draw([](TCanvas& c) {
        c.SetBrushStyle(bsClear);
        c.FillRect(Rect(2, 2, 6, 5));
    }) << expected({}, {});
    // The pen outline covers x 2 to 6 and y 2 to 5, one less than the given right and bottom, and
    // the brush fills only the interior, 3 to 5 by 3 to 4.
    QTest::newRow("rectangle") << Draw([](TCanvas& c) { c.Rectangle(2, 2, 7, 6); })
                               << expected({px(2, 2, 6, 2), px(2, 5, 6, 5), px(2, 2, 2, 5),
                                            px(6, 2, 6, 5)},
                                           {px(3, 3, 5, 4)});
    QTest::newRow("rectangle clear brush") << Draw([](TCanvas& c) {
        c.SetBrushStyle(bsClear);
        c.Rectangle(2, 2, 7, 6);
    }) << expected({px(2, 2, 6, 2), px(2, 5, 6, 5), px(2, 2, 2, 5), px(6, 2, 6, 5)}, {});
    // FrameRect draws the same ring as Rectangle, but in the brush colour, and leaves the inside
    // untouched.
    QTest::newRow("frame in brush colour")
        << Draw([](TCanvas& c) { c.FrameRect(Rect(2, 2, 7, 6)); })
        << expected({}, {px(2, 2, 6, 2), px(2, 5, 6, 5), px(2, 2, 2, 5), px(6, 2, 6, 5)});
}

void TstCanvas::shapes() {
    QFETCH(Draw, draw);
    QFETCH(QStringList, want);
    QCOMPARE(picture(paint(draw)), want);
}

// The canvas font is 20 points, so the text height must be at least 20 pixels; the brush colour is
// the only way to tell the cell fill from the black glyphs.
void TstCanvas::textCell() {
    QImage img(120, 60, QImage::Format_RGB32);
    img.fill(kBack);
    QPainter p(&img);
    TCanvas can(&p);
    can.SetFont(TFont(QStringLiteral("DejaVu Sans"), 20, clBlack));
    can.SetBrushColor(kBrush);
    const int w = can.TextWidth(QStringLiteral("Hej"));
    const int h = can.TextHeight(QStringLiteral("Hej"));
    QVERIFY(w > 0 && h >= 20);
    // With a solid brush the text cell is filled first; the pen moves past it.
    can.TextOut(10, 5, QStringLiteral("Hej"));
    // TextOut moves the pen x by the measured text width and leaves y where the text started.
    QCOMPARE(can.PenPos(), QPoint(10 + w, 5));
    // With a clear brush only ink is drawn.
    can.SetBrushStyle(bsClear);
    can.TextOut(10, 5 + h + 2, QStringLiteral("Hej"));
    p.end();
    // ink grows into the bounding box of every non-background pixel below the first cell, which
    // means the glyphs of the second, clear-brush line.
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Every pixel of the first cell must be painted, whether by brush or by ink, which
            // proves the cell was filled.
            const bool inCell = QRect(10, 5, w, h).contains(x, y);
            if (inCell)
                QVERIFY2(c != kBack, qPrintable(QStringLiteral("cell pixel %1,%2").arg(x).arg(y)));
            else if (c == ColorToQColor(kBrush))
                QFAIL(qPrintable(QStringLiteral("brush outside cell at %1,%2").arg(x).arg(y)));
            else if (c != kBack && y > 5 + h)
                ink |= QRect(x, y, 1, 1);
        }
    // The clear-brush line must draw some ink, and that ink must stay inside its own cell, which
    // starts 2 pixels below the first.
    QVERIFY(!ink.isEmpty());
    QVERIFY(QRect(10, 5 + h + 2, w, h).contains(ink));
}

// Tripling the point size from 10 to 30 must more than double the width and give a height above
// 30, so the measures come from the font set last.
void TstCanvas::measuresInTheCurrentFont() {
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter p(&img);
    TCanvas can(&p);
    can.SetFont(TFont(QStringLiteral("DejaVu Sans"), 10));
    const int small = can.TextWidth(QStringLiteral("Hej"));
    can.SetFont(TFont(QStringLiteral("DejaVu Sans"), 30));
    QVERIFY(can.TextHeight(QStringLiteral("Hej")) > 30);
    QVERIFY(can.TextWidth(QStringLiteral("Hej")) > 2 * small);
}

void TstCanvas::namedColours_data() {
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QColor>("want");
    QTest::newRow("clBlack") << clBlack << QColor(0, 0, 0);
    QTest::newRow("clWhite") << clWhite << QColor(255, 255, 255);
    QTest::newRow("clNavy") << clNavy << QColor(0, 0, 128);
    QTest::newRow("clBlue") << clBlue << QColor(0, 0, 255);
    QTest::newRow("clRed") << clRed << QColor(255, 0, 0);
    QTest::newRow("clYellow") << clYellow << QColor(255, 255, 0);
    QTest::newRow("clOlive") << clOlive << QColor(128, 128, 0);
    QTest::newRow("clGray") << clGray << QColor(128, 128, 128);
    QTest::newRow("clMoneyGreen") << clMoneyGreen << QColor(192, 220, 192);
    QTest::newRow("clSkyBlue") << clSkyBlue << QColor(166, 202, 240);
    QTest::newRow("clCream") << clCream << QColor(255, 251, 240);
    QTest::newRow("clMedGray") << clMedGray << QColor(160, 160, 164);
    // TColor keeps red in the low byte, so 0x000000FF converts to pure red.
    QTest::newRow("red in the low byte") << TColor(0x000000FF) << QColor(255, 0, 0);
}

void TstCanvas::namedColours() {
    QFETCH(TColor, colour);
    QFETCH(QColor, want);
    QCOMPARE(ColorToQColor(colour), want);
    // The conversion must round-trip: the QColor maps back to the same TColor constant.
    QCOMPARE(QColorToColor(want), colour);
}

// Each palette role gets a distinct grey, so every system colour can be told apart from the
// others.
void TstCanvas::systemColoursFromPalette() {
    QPalette pal;
    pal.setColor(QPalette::Button, QColor(1, 1, 1));
    pal.setColor(QPalette::Dark, QColor(2, 2, 2));
    pal.setColor(QPalette::Light, QColor(3, 3, 3));
    pal.setColor(QPalette::Base, QColor(4, 4, 4));
    pal.setColor(QPalette::Text, QColor(5, 5, 5));
    QGuiApplication::setPalette(pal);
    // Resolved when drawn: a later palette change reaches the next paint.
    const QImage img = paint([](TCanvas& c) {
        c.SetBrushColor(clBtnFace);
        c.FillRect(Rect(0, 0, 2, 2));
    });
    const QList<QPair<TColor, QColor>> want = {{clBtnFace, QColor(1, 1, 1)},
                                               {clBtnShadow, QColor(2, 2, 2)},
                                               {clBtnHighlight, QColor(3, 3, 3)},
                                               {clWindow, QColor(4, 4, 4)},
                                               {clWindowText, QColor(5, 5, 5)}};
    for (const auto& [c, q] : want)
        QCOMPARE(ColorToQColor(c), q);
    QCOMPARE(img.pixelColor(0, 0), QColor(1, 1, 1));
    // After the default palette is restored, clBtnFace converts to a different colour, so the
    // value is looked up on each call and not kept.
    QGuiApplication::setPalette(QPalette());
    QVERIFY(ColorToQColor(clBtnFace) != QColor(1, 1, 1));
}

QTEST_MAIN(TstCanvas)
#include "tst_canvas.moc"
