/*
 * Tests TCompoTekst::SkrivTekst by drawing into a 240 × 120 image and comparing the whole image
 * with a reference drawn by plain TextOut calls with a clear brush. Each placement row gives a
 * setup applied to the style, the rectangle, the text, a state byte and an Expect function. Given
 * a Measure that uses the same canvas font code, that function lists the font, position and text
 * of every expected TextOut, so positions come from real measurements and not from fixed numbers.
 * Further tests check that empty text draws nothing, that a call changes neither the style nor the
 * canvas brush, and that every setter fires OnChange.
 */
#include "canvas.h"
#include "compotekst.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

namespace {

const QString kFamily = QStringLiteral("DejaVu Sans");
// Each font has its own colour, so if the wrong font is chosen for a state the image changes and
// the comparison fails.
const TFont kCT(kFamily, 20, clBlack);
const TFont kAktiv(kFamily, 20, clRed);
const TFont kOver(kFamily, 20, clBlue);
const TFont kInAktiv(kFamily, 20, clGray);
const TFont kDybde(kFamily, 20, RGBColor(0, 160, 0));
// A 200 × 60 rectangle inside the image leaves room on every side, so stray drawing outside it is
// also caught.
const TRect kRekt{10, 10, 210, 70};

QImage blank() {
    QImage img(240, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Measures with the same font machinery the style uses.
struct Measure {
    // Members are initialised in declaration order, so the painter is built on an image that
    // already exists, and the canvas on a painter that already exists.
    QImage img = blank();
    QPainter p{&img};
    TCanvas can{&p};
    explicit Measure(const TFont& f = kCT) { can.SetFont(f); }
    int w(const QString& s) { return can.TextWidth(s); }
    int h() { return can.TextHeight(QStringLiteral("A")); }
};

// One expected TextOut: the font, the left and top position, and the text.
struct Op {
    TFont font;
    int x;
    int y;
    QString text;
};
using Ops = QList<Op>;
using Setup = std::function<void(TCompoTekst&)>;
using Expect = std::function<Ops(Measure&)>;

// The reference uses a clear brush, so only glyph ink is drawn; SkrivTekst must leave the
// background as blank() made it.
QImage reference(const Ops& ops) {
    QImage img = blank();
    QPainter p(&img);
    TCanvas can(&p);
    can.SetBrushStyle(bsClear);
    for (const Op& op : ops) {
        can.SetFont(op.font);
        can.TextOut(op.x, op.y, op.text);
    }
    return img;
}

TFont underlined(TFont f) {
    f.SetStyleFlag(fsUnderline, true);
    return f;
}

void fonts(TCompoTekst& t) {
    t.SetFontAktiv(kAktiv);
    t.SetFontOver(kOver);
    t.SetFontInAktiv(kInAktiv);
    t.SetFontDybde(kDybde);
}

// Integer division rounds down. For example, with a width of 200 and text 41 wide, x = 10 + 159 /
// 2 = 89.
int centreX(Measure& m, const QString& s, const TRect& r = kRekt) {
    return r.Left + (r.Width() - m.w(s)) / 2;
}
int centreY(Measure& m, const TRect& r = kRekt) {
    return r.Top + (r.Height() - m.h()) / 2;
}

} // namespace

// These metatype declarations let QTest columns hold Setup, Expect and TRect.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Expect)
Q_DECLARE_METATYPE(TRect)

class TstCompoTekst : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void emptyTextTouchesNothing();
    void callLeavesStyleAndCanvasAsFound();
    void notifications();
};

void TstCompoTekst::placement_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<TRect>("rekt");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("state");
    QTest::addColumn<Expect>("expect");
    // none leaves the style at its defaults except for the four fonts that fonts() sets.
    const Setup none = [](TCompoTekst&) {};
    const QString hej = QStringLiteral("Hej");

    QTest::newRow("centred") << none << kRekt << hej << 0 << Expect([=](Measure& m) {
        return Ops{{kCT, centreX(m, hej), centreY(m), hej}};
    });
    // State 1 selects the active font and shifts the text by 2 and 2, the default AktivVandret and
    // AktivLodret that notifications() checks.
    QTest::newRow("active: moved 2 right and 2 down")
        << none << kRekt << hej << 1 << Expect([=](Measure& m) {
               return Ops{{kAktiv, centreX(m, hej) + 2, centreY(m) + 2, hej}};
           });
    // State 3 combines hover and active; the active font and the shift win.
    QTest::newRow("hovered and active: moved, active font")
        << none << kRekt << hej << 3 << Expect([=](Measure& m) {
               return Ops{{kAktiv, centreX(m, hej) + 2, centreY(m) + 2, hej}};
           });
    QTest::newRow("hovered: own font") << none << kRekt << hej << 2 << Expect([=](Measure& m) {
        return Ops{{kOver, centreX(m, hej), centreY(m), hej}};
    });
    QTest::newRow("disabled: own font") << none << kRekt << hej << 4 << Expect([=](Measure& m) {
        return Ops{{kInAktiv, centreX(m, hej), centreY(m), hej}};
    });
    // State 7 is outside 0 to 4 and falls back to the normal font with no shift.
    QTest::newRow("state above 4 is normal")
        << none << kRekt << hej << 7 << Expect([=](Measure& m) {
               return Ops{{kCT, centreX(m, hej), centreY(m), hej}};
           });
    // With TypeTekst on and the default plain type, state 2 uses the active font without the
    // shift.
    QTest::newRow("typed plain hovered: active font")
        << Setup([](TCompoTekst& t) { t.SetTypeTekst(true); }) << kRekt << hej << 2
        << Expect([=](Measure& m) {
               return Ops{{kAktiv, centreX(m, hej), centreY(m), hej}};
           });
    // ttInd draws the depth font first, one pixel right and down, then the face on top at the
    // centred spot.
    QTest::newRow("engraved: depth copy right and down, face on top") << Setup([](TCompoTekst& t) {
        t.SetTypeTekst(true);
        t.SetNormal(ttInd);
        t.SetDybdeLodret(1);
        t.SetDybdeVandret(1);
    }) << kRekt << hej << 0 << Expect([=](Measure& m) {
        const int x = centreX(m, hej);
        const int y = centreY(m);
        return Ops{{kDybde, x + 1, y + 1, hej}, {kCT, x, y, hej}};
    });
    // With ttUd the depth copy is offset the other way: 3 left (DybdeLodret) and 1 up
    // (DybdeVandret) from the face, which itself is shifted 2 and 2 for state 1.
    QTest::newRow("raised active: depth copy left and up of the moved face")
        << Setup([](TCompoTekst& t) {
               t.SetTypeTekst(true);
               t.SetAktiv(ttUd);
               t.SetDybdeLodret(3);
               t.SetDybdeVandret(1);
           })
        << kRekt << hej << 1 << Expect([=](Measure& m) {
               const int x = centreX(m, hej) + 2;
               const int y = centreY(m) + 2;
               return Ops{{kDybde, x - 3, y - 1, hej}, {kAktiv, x, y, hej}};
           });
    // With left and top alignment only the left and top margins move the text; the right and
    // bottom margins have no effect here.
    QTest::newRow("margins, left and top") << Setup([](TCompoTekst& t) {
        t.SetAlignVandret(tvVenstre);
        t.SetAlignLodret(tlOppe);
        t.SetMargenVenstre(3);
        t.SetMargenOppe(4);
        t.SetMargenHojre(5);
        t.SetMargenNede(6);
    }) << kRekt << hej << 0 << Expect([=](Measure&) {
        return Ops{{kCT, kRekt.Left + 3, kRekt.Top + 4, hej}};
    });
    // Right and bottom alignment subtract the margin and the text size from the rectangle's edge:
    // x = 210 − 5 − width.
    QTest::newRow("right and bottom inside margins") << Setup([](TCompoTekst& t) {
        t.SetAlignVandret(tvHojre);
        t.SetAlignLodret(tlNede);
        t.SetMargenHojre(5);
        t.SetMargenNede(6);
    }) << kRekt << hej << 0 << Expect([=](Measure& m) {
        return Ops{{kCT, kRekt.Right - 5 - m.w(hej), kRekt.Bottom - 6 - m.h(), hej}};
    });
    // HojreStillet right-aligns against Right with no margin, even though the alignment is set to
    // tvVenstre.
    QTest::newRow("HojreStillet over tvVenstre") << Setup([](TCompoTekst& t) {
        t.SetAlignVandret(tvVenstre);
        t.SetHojreStillet(true);
    }) << kRekt << hej << 0 << Expect([=](Measure& m) {
        return Ops{{kCT, kRekt.Right - m.w(hej), centreY(m), hej}};
    });
    const QString lang = QStringLiteral("ABCDEFGHIJ");
    const TRect smal{10, 10, 80, 70};
    // The cut keeps whole leading characters while their widths, measured one by one and summed,
    // stay within the 70-pixel width; the result is then right-aligned.
    QTest::newRow("cut text ends at the right edge")
        << Setup([](TCompoTekst& t) { t.SetAlignVandret(tvHojre); }) << smal << lang << 0
        << Expect([=](Measure& m) {
               QString cut;
               // The next character's width is added to the width already kept, not measured as
               // one joined string, which matches how the style fits characters.
               while (m.w(cut) + m.w(lang.mid(cut.size(), 1)) <= smal.Width())
                   cut += lang[cut.size()];
               return Ops{{kCT, smal.Right - m.w(cut), centreY(m, smal), cut}};
           });
    // A rectangle one pixel lower than the line height gets no text at all.
    QTest::newRow("one pixel too low: nothing")
        << none << TRect{10, 10, 210, 10 + Measure().h() - 1} << hej << 0
        << Expect([](Measure&) { return Ops{}; });
    // With the height exactly one line, centring leaves no slack, so the text sits at the top, 10.
    QTest::newRow("exactly high enough")
        << none << TRect{10, 10, 210, 10 + Measure().h()} << hej << 0 << Expect([=](Measure& m) {
               return Ops{{kCT, centreX(m, hej), 10, hej}};
           });
    const QString hmd = QStringLiteral("Hej med dig");
    // The width fits "Hej med" plus 2 pixels, so "dig" goes to a second line, h + 3 lower. The
    // space at the break is not drawn, and wrapped text starts at the top left.
    QTest::newRow("wrapped, LinieAfstand 3, space dropped")
        << Setup([](TCompoTekst& t) {
               t.SetOpdelTekst(true);
               t.SetLinieAfstand(3);
           })
        << TRect{10, 10, 10 + Measure().w(QStringLiteral("Hej med")) + 2, 110} << hmd << 0
        << Expect([](Measure& m) {
               return Ops{{kCT, 10, 10, QStringLiteral("Hej med")},
                          {kCT, 10, 10 + m.h() + 3, QStringLiteral("dig")}};
           });
    // The height is 2h + 2, one pixel short of the 2h + 3 that the second line needs, so only the
    // first line is drawn.
    QTest::newRow("wrapped, stops when the height runs out")
        << Setup([](TCompoTekst& t) {
               t.SetOpdelTekst(true);
               t.SetLinieAfstand(3);
           })
        << TRect{10, 10, 10 + Measure().w(QStringLiteral("Hej med")) + 2,
                 10 + 2 * Measure().h() + 2}
        << hmd << 0 << Expect([](Measure&) {
               return Ops{{kCT, 10, 10, QStringLiteral("Hej med")}};
           });
    // With wrapping on, text that fits one line is still placed at the top left, not centred.
    QTest::newRow("wrapped, fits on one line")
        << Setup([](TCompoTekst& t) { t.SetOpdelTekst(true); }) << kRekt << hmd << 0
        << Expect([=](Measure&) {
               return Ops{{kCT, kRekt.Left, kRekt.Top, hmd}};
           });
    const QString amp = QStringLiteral("&Ja");
    // The '&' is not drawn, and the letter after it is drawn alone in the underlined font. The
    // start is centred on the full string, including '&', plus half an '&' width.
    QTest::newRow("Genkey underlines the marked letter")
        << Setup([](TCompoTekst& t) { t.SetGenkey(true); }) << kRekt << amp << 0
        << Expect([=](Measure& m) {
               // Half an '&' width makes up for the marker counted in centreX but not drawn.
               const int x = centreX(m, amp) + m.w(QStringLiteral("&")) / 2;
               const int y = centreY(m);
               return Ops{{underlined(kCT), x, y, QStringLiteral("J")},
                          {kCT, x + m.w(QStringLiteral("J")), y, QStringLiteral("a")}};
           });
    const QString dbl = QStringLiteral("A&&B");
    // In "A&&B&" the pair draws one underlined '&', the trailing '&' draws nothing, and the three
    // pieces are drawn one after another.
    QTest::newRow("Genkey: two ampersands draw one underlined, a last one nothing")
        << Setup([](TCompoTekst& t) { t.SetGenkey(true); }) << kRekt << dbl + QLatin1Char('&') << 0
        << Expect([=](Measure& m) {
               const QString all = dbl + QLatin1Char('&');
               const int x = centreX(m, all) + m.w(QStringLiteral("&")) / 2;
               const int y = centreY(m);
               const int xa = x + m.w(QStringLiteral("A"));
               return Ops{{kCT, x, y, QStringLiteral("A")},
                          {underlined(kCT), xa, y, QStringLiteral("&")},
                          {kCT, xa + m.w(QStringLiteral("&")), y, QStringLiteral("B")}};
           });
    const QString hs = QStringLiteral("HHHHHHHH");
    // The width fits three H plus one pixel, so eight H break into 3, 3 and 2 lines one line
    // height apart, since LinieAfstand is 0.
    QTest::newRow("wrapped: a long word breaks between characters")
        << Setup([](TCompoTekst& t) { t.SetOpdelTekst(true); })
        << TRect{10, 10, 10 + Measure().w(QStringLiteral("HHH")) + 1, 118} << hs << 0
        << Expect([](Measure& m) {
               return Ops{{kCT, 10, 10, QStringLiteral("HHH")},
                          {kCT, 10, 10 + m.h(), QStringLiteral("HHH")},
                          {kCT, 10, 10 + 2 * m.h(), QStringLiteral("HH")}};
           });
    // 'W' is wider than the 5-pixel width, and a LinieAfstand of −h makes the line pitch 0, so the
    // wrap must stop without drawing instead of looping in place.
    QTest::newRow("wrapped: too wide a character and no line pitch ends")
        << Setup([](TCompoTekst& t) {
               t.SetOpdelTekst(true);
               t.SetLinieAfstand(-Measure().h());
           })
        << TRect{10, 10, 15, 110} << QStringLiteral("WW") << 0
        << Expect([](Measure&) { return Ops{}; });
    // The column height counts the space as a full line, 3h from the bottom, yet the space moves
    // the next character only half a line, so B sits at y + h + h / 2.
    QTest::newRow("vertical at the bottom: a space counts a full line")
        << Setup([](TCompoTekst& t) {
               t.SetLodretTekst(true);
               t.SetAlignLodret(tlNede);
               t.SetAlignVandret(tvVenstre);
           })
        << TRect{10, 10, 50, 118} << QStringLiteral("A B") << 0 << Expect([](Measure& m) {
               const int y = 118 - 3 * m.h();
               return Ops{{kCT, 10, y, QStringLiteral("A")},
                          {kCT, 10, y + m.h() + m.h() / 2, QStringLiteral("B")}};
           });
    // A rectangle half a line high still gets its first character, centred in the 40-pixel width;
    // the second is dropped.
    QTest::newRow("vertical: the first character is drawn even when too low")
        << Setup([](TCompoTekst& t) { t.SetLodretTekst(true); })
        << TRect{10, 10, 50, 10 + Measure().h() / 2} << QStringLiteral("AB") << 0
        << Expect([](Measure& m) {
               return Ops{{kCT, 10 + (40 - m.w(QStringLiteral("A"))) / 2, 10, QStringLiteral("A")}};
           });
    QTest::newRow("vertical column, space half a line")
        << Setup([](TCompoTekst& t) {
               t.SetLodretTekst(true);
               t.SetAlignLodret(tlOppe);
           })
        << TRect{10, 10, 50, 118} << QStringLiteral("A B") << 0 << Expect([](Measure& m) {
               const int x = 10 + (40 - m.w(QStringLiteral("A"))) / 2;
               return Ops{{kCT, x, 10, QStringLiteral("A")},
                          {kCT, x, 10 + m.h() + m.h() / 2, QStringLiteral("B")}};
           });
}

// The row's setup runs after fonts(), so a row can override any font.
void TstCompoTekst::placement() {
    QFETCH(Setup, setup);
    QFETCH(TRect, rekt);
    QFETCH(QString, tekst);
    QFETCH(int, state);
    QFETCH(Expect, expect);
    TCompoTekst style;
    fonts(style);
    setup(style);
    QImage got = blank();
    {
        // The painter and canvas live in their own scope, so painting has ended before the image
        // is compared.
        QPainter p(&got);
        TCanvas can(&p);
        style.SkrivTekst(can, rekt, kCT, tekst, quint8(state));
    }
    Measure m;
    const QImage want = reference(expect(m));
    // On a mismatch both images are saved to files named after the data tag, with spaces replaced,
    // for inspection.
    if (got != want) {
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        got.save(QStringLiteral("/tmp/tst_compotekst_%1_got.png").arg(tag));
        want.save(QStringLiteral("/tmp/tst_compotekst_%1_want.png").arg(tag));
    }
    QVERIFY(got == want);
}

// Empty text in the active state leaves both the image and the canvas font exactly as they were.
void TstCompoTekst::emptyTextTouchesNothing() {
    TCompoTekst style;
    QImage img = blank();
    QPainter p(&img);
    TCanvas can(&p);
    can.SetFont(kOver);
    style.SkrivTekst(can, kRekt, kCT, QString(), 1);
    QCOMPARE(can.Font(), kOver);
    p.end();
    QCOMPARE(img, blank());
}

// The right alignment from HojreStillet and the depth pass from ttUd are used during the call, but
// the stored alignment must stay tvVenstre and OnChange must not fire.
void TstCompoTekst::callLeavesStyleAndCanvasAsFound() {
    TCompoTekst style;
    style.SetAlignVandret(tvVenstre);
    style.SetHojreStillet(true);
    style.SetTypeTekst(true);
    style.SetNormal(ttUd);
    style.SetDybdeLodret(1);
    int changes = 0;
    style.SetOnChange([&](TCompoTekst*) { ++changes; });
    QImage img = blank();
    QPainter p(&img);
    TCanvas can(&p);
    can.SetBrushColor(clYellow);
    can.SetBrushStyle(bsSolid);
    style.SkrivTekst(can, kRekt, kCT, QStringLiteral("Hej"), 0);
    QCOMPARE(style.AlignVandret(), tvVenstre);
    QCOMPARE(changes, 0);
    QCOMPARE(can.BrushColor(), clYellow);
    QCOMPARE(can.BrushStyle(), bsSolid);
    // The next call is again a depth pass plus a face pass, not a face pass only.
    QImage twice = blank();
    {
        // A fresh canvas drawn by the same style must give the same pixels, so the first call left
        // nothing behind that would skip the depth pass.
        QPainter p2(&twice);
        TCanvas can2(&p2);
        style.SkrivTekst(can2, kRekt, kCT, QStringLiteral("Hej"), 0);
    }
    p.end();
    QCOMPARE(twice, img);
}

// AktivVandret and AktivLodret both start at 2, the shift the placement rows expect for the active
// state.
void TstCompoTekst::notifications() {
    TCompoTekst style;
    QCOMPARE(style.AktivVandret(), 2);
    QCOMPARE(style.AktivLodret(), 2);
    int changes = 0;
    TCompoTekst* sender = nullptr;
    style.SetOnChange([&](TCompoTekst* s) {
        sender = s;
        ++changes;
    });
    // Every setter notifies on every write, the same value included.
    const QList<std::function<void()>> writes = {
        [&] { style.SetAlignVandret(style.AlignVandret()); },
        [&] { style.SetAlignLodret(style.AlignLodret()); },
        [&] { style.SetMargenOppe(0); },
        [&] { style.SetMargenNede(0); },
        [&] { style.SetMargenVenstre(0); },
        [&] { style.SetMargenHojre(0); },
        [&] { style.SetLinieAfstand(0); },
        [&] { style.SetOpdelTekst(false); },
        [&] { style.SetAktivVandret(2); },
        [&] { style.SetAktivLodret(2); },
        [&] { style.SetGenkey(false); },
        [&] { style.SetLodretTekst(false); },
        [&] { style.SetFontAktiv(style.FontAktiv()); },
        [&] { style.SetFontOver(style.FontOver()); },
        [&] { style.SetFontInAktiv(style.FontInAktiv()); },
        [&] { style.SetFontDybde(style.FontDybde()); },
        [&] { style.SetTypeTekst(false); },
        [&] { style.SetNormal(ttNormal); },
        [&] { style.SetAktiv(ttNormal); },
        [&] { style.SetOver(ttNormal); },
        [&] { style.SetOverAktiv(ttNormal); },
        [&] { style.SetInaktiv(ttNormal); },
        [&] { style.SetDybdeLodret(0); },
        [&] { style.SetDybdeVandret(0); },
    };
    // changes is reset before each write, and exactly one notification must follow; the write's
    // index goes into the failure message.
    for (qsizetype i = 0; i < writes.size(); ++i) {
        changes = 0;
        writes[i]();
        QVERIFY2(changes == 1, qPrintable(QString::number(i)));
    }
    // The callback receives the style itself.
    QCOMPARE(sender, &style);
    changes = 0;
    // SetHojreStillet is the one setter checked not to notify.
    style.SetHojreStillet(true);
    QCOMPARE(changes, 0);
    // Setting a font copies it.
    TFont f(kFamily, 30, clRed, fsBold);
    style.SetFontOver(f);
    f.SetSize(10);
    QCOMPARE(style.FontOver().Size(), 30);
}

QTEST_MAIN(TstCompoTekst)
#include "tst_compotekst.moc"
