/*
 * Drives a TKnabber button grid with synthetic mouse, key and focus events and checks the results:
 * each field's state (FSit), the button and item numbers passed to the OnMus and OnMusOver
 * callbacks, where NaesteFelt moves for each key, and what gets painted. Each test builds its own
 * Fixture, which puts the grid on a form, sets the row and column counts, and appends every
 * callback to a list. Each test shows the form through vis() before it sends any input. Positions,
 * renders, queued presses, paint logs and field regions come from the helpers in
 * tst_felter_util.h.
 */
#include "compotekst.h"
#include "knabber.h"
#include "tst_felter_util.h"

#include <QAction>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// One OnMus report, holding the button and the item number the callback received.
struct Klik {
    Qt::MouseButton button;
    int nr;
};

// A button grid of 3 rows × 10 columns on a form, shown.
struct Fixture {
    QWidget form;
    TKnabber* g;
    // Every OnMus call, in order of arrival. Tests check its size to prove that a press did not
    // become a click.
    QList<Klik> klik;
    // Every number passed to OnMusOver, in order, so a test can count how many times a field was
    // reported as hovered.
    QList<int> over;

    // AntalFelter is set to rows * cols so that every cell holds a field. The default 3 × 10 gives
    // fields 0..29. The grid is parented to form, so the form owns it and deletes it.
    explicit Fixture(int rows = 3, int cols = 10) {
        form.resize(560, 200);
        g = new TKnabber(&form);
        g->resize(516, 169);
        g->SetAntalVandret(cols);
        g->SetAntalLodret(rows);
        g->SetAntalFelter(rows * cols);
        g->SetOnMus([this](QObject*, Qt::MouseButton b, int nr) { klik.append({b, nr}); });
        g->SetOnMusOver([this](QObject*, int nr) { over.append(nr); });
    }
    // Returns whether visFaerdig got the form shown. Tests wrap it in QVERIFY before they touch
    // the grid.
    bool vis() { return visFaerdig(form); }
    QPoint p(int i) const { return midt(*g, i); }
    // Reads the raw state byte of field i, for comparison with the si* constants.
    quint8 sit(int i) const { return g->Felt()[i].FSit; }
    void key(Qt::Key k) { QTest::keyClick(g, k); }
};

} // namespace

class TstFelterKnap : public QObject {
    Q_OBJECT
private slots:
    void pressDragOutAndBack();
    void buttonAndItemNumberAreReported();
    void doubleClickIsTwoClicks();
    void queuedPressKeepsTheFirstClick();
    void headerRepaintEqualsFullPaint();
    void actionRunsBeforeOnMus();
    void disabledFieldsAreSkipped();
    void navigation_data();
    void navigation();
    void spaceLightsWithoutHovering();
    void focusByTabLightsFirstField();
    void focusByPointerLightsFieldUnderIt();
    void focusLostKeepsHoverForReturn();
    void stateRoutinesFromCode();
    void singleHighlightHoverClearsActive();
    void nytFeltShowsNewLastItem();
    void hoverAnimation();
    void cursorOverHoveredField();
};

// Once a press is captured by field 3, dragging only toggles field 3 between pressed and hovered.
// Field 4 stays siNormal, and releasing away from 3 reports no click.
void TstFelterKnap::pressDragOutAndBack() {
    Fixture f;
    QVERIFY(f.vis());
    const TColor lys = RGBColor(250, 250, 0);
    f.g->FeltRamme()->SetFarveLys(lys);
    f.g->FeltRamme()->SetFarveSkygge(clRed);
    // Samples the top-left pixel of field 3's rectangle YR. A raised field is expected to show the
    // frame's light colour there and a pressed field its shadow colour, which is why the two
    // colours are set to distinct values.
    const auto hjoerne = [&f] {
        const TRect yr = f.g->Felt()[3].YR;
        return render(*f.g).pixelColor(yr.Left, yr.Top);
    };
    QTest::mouseMove(f.g, f.p(3));
    QCOMPARE(f.sit(3), siOver);
    QCOMPARE(hjoerne(), ColorToQColor(lys));
    // Hovered and pressed: drawn in the pressed style.
    QTest::mousePress(f.g, Qt::LeftButton, {}, f.p(3));
    QCOMPARE(f.sit(3), siOverAktiv);
    QCOMPARE(hjoerne(), ColorToQColor(clRed));
    QTest::mouseMove(f.g, f.p(4));
    QCOMPARE(f.sit(3), siOver);
    QCOMPARE(f.sit(4), siNormal);
    QTest::mouseMove(f.g, f.p(3));
    QCOMPARE(f.sit(3), siOverAktiv);
    QTest::mouseMove(f.g, f.p(4));
    QTest::mouseRelease(f.g, Qt::LeftButton, {}, f.p(4));
    QCOMPARE(f.klik.size(), 0);
    QCOMPARE(f.sit(3), siOver);
}

// With StartNr 5 the reported item is StartNr plus the field index, so field 2 gives 7. AntalIalt
// 40 makes items 5..34 exist. After a right click the field returns to siNormal.
void TstFelterKnap::buttonAndItemNumberAreReported() {
    Fixture f;
    f.g->SetAntalIalt(40);
    f.g->SetStartNr(5);
    QVERIFY(f.vis());
    QTest::mouseClick(f.g, Qt::RightButton, {}, f.p(2));
    QCOMPARE(f.klik.size(), 1);
    QCOMPARE(f.klik[0].button, Qt::RightButton);
    QCOMPARE(f.klik[0].nr, 7);
    QCOMPARE(f.sit(2), siNormal);
}

// The double-click event must count as a second press, so its release yields a second OnMus
// report, for 2 in total.
void TstFelterKnap::doubleClickIsTwoClicks() {
    Fixture f;
    QVERIFY(f.vis());
    // The platform's sequence: press, release, double click, release.
    QTest::mouseClick(f.g, Qt::LeftButton, {}, f.p(0));
    QTest::mouseDClick(f.g, Qt::LeftButton, {}, f.p(0));
    QTest::mouseRelease(f.g, Qt::LeftButton, {}, f.p(0));
    QCOMPARE(f.klik.size(), 2);
}

// koeTryk posts a press on field 5 while field 1 is still held. The release on 1 must report only
// item 1 and leave field 1 unlit before the posted press runs.
void TstFelterKnap::queuedPressKeepsTheFirstClick() {
    Fixture f;
    QVERIFY(f.vis());
    QTest::mousePress(f.g, Qt::LeftButton, {}, f.p(1));
    koeTryk(f.g, f.p(5));
    QTest::mouseRelease(f.g, Qt::LeftButton, {}, f.p(1));
    QCOMPARE(f.klik.size(), 1);
    QCOMPARE(f.klik[0].nr, 1);
    QCOMPARE(f.sit(1), siNormal);
    // The queued press comes after and makes a click of its own.
    QCoreApplication::processEvents();
    QCOMPARE(f.sit(5), siAktiv);
    QTest::mouseRelease(f.g, Qt::LeftButton, {}, f.p(5));
    QCOMPARE(f.klik.size(), 2);
    QCOMPARE(f.klik[1].nr, 5);
    QCOMPARE(f.sit(5), siNormal);
}

// A header over a picture, without a field fill, whose pressed text differs from its
// normal text: after a click the field shows what a full paint shows, with nothing
// of the pressed text left under the normal one.
void TstFelterKnap::headerRepaintEqualsFullPaint() {
    // A 1 × 1 grid resized to 300 × 36, so its single field covers the same area as the background
    // picture.
    Fixture f(1, 1);
    f.g->resize(300, 36);
    QImage baggrund(300, 36, QImage::Format_RGB32);
    baggrund.fill(QColor(40, 60, 90));
    f.g->SetGrundBitmap(baggrund);
    // Both frames get no frame style, zero width and no fill, so the background picture shows
    // under the text.
    for (TXRamme* r :
         {static_cast<TXRamme*>(f.g->GrundRamme()), static_cast<TXRamme*>(f.g->FeltRamme())}) {
        r->SetArt(rtIngen);
        r->SetBredde(0);
        r->SetFarveFelt(false);
    }
    TCompoTekst stil;
    stil.SetFontAktiv(TFont("Arial", 21, clYellow));
    stil.SetFontOver(TFont("Arial", 21, clCream));
    stil.SetFontInAktiv(TFont("Arial", 21, clCream));
    stil.SetFontDybde(TFont("Arial", 21, clBlack));
    stil.SetAlignVandret(tvVenstre);
    f.g->SetCompoTekst(&stil);
    f.g->SetTekstListe({"Tur"});
    f.g->SetMusOver(true);
    QVERIFY(f.vis());
    // Grabs the grid's area from the real window, so the check sees what was left on screen rather
    // than a fresh render.
    const auto skaerm = [&f] {
        const QPoint p = f.g->mapTo(&f.form, QPoint(0, 0));
        return f.form.screen()
            ->grabWindow(f.form.winId(), p.x(), p.y(), f.g->width(), f.g->height())
            .toImage();
    };
    QTest::mouseMove(f.g, f.p(0));
    QTest::mousePress(f.g, Qt::LeftButton, {}, f.p(0));
    QTest::mouseRelease(f.g, Qt::LeftButton, {}, f.p(0));
    // Moving to the last pixel and then outside ends the hover, so the field must fall back to its
    // normal text over the picture.
    QTest::mouseMove(f.g, QPoint(299, 35));
    QTest::mouseMove(f.g, QPoint(310, 40));
    const QImage efterKlik = skaerm();
    f.g->repaint();
    const QImage fuld = skaerm();
    // On a mismatch both grabs are saved in the working directory for inspection.
    if (efterKlik != fuld) {
        efterKlik.save("headerRepaint-efterKlik.png");
        fuld.save("headerRepaint-fuld.png");
    }
    QVERIFY(efterKlik == fuld);
}

// A click runs the action bound to field 1 before OnMus. Return on the hovered field runs the
// action alone. OnMus is replaced here, so f.klik stays empty.
void TstFelterKnap::actionRunsBeforeOnMus() {
    Fixture f;
    QAction action;
    QStringList log;
    QObject::connect(&action, &QAction::triggered, [&] { log << "action"; });
    f.g->SetOnMus([&](QObject*, Qt::MouseButton, int) { log << "mus"; });
    f.g->SetAction(1, &action, true);
    QVERIFY(f.vis());
    QTest::mouseClick(f.g, Qt::LeftButton, {}, f.p(1));
    QCOMPARE(log, (QStringList{"action", "mus"}));
    log.clear();
    f.g->setFocus();
    f.g->OverFelt(1, true);
    f.key(Qt::Key_Return);
    QCOMPARE(log, QStringList{"action"});
}

// A disabled field is not hovered (GetOverNr -1) and ignores clicks. Keys step over it: Right from
// 0 lands on 2 and reports 2. Once all four fields are disabled, keys report nothing and
// NaesteFelt(VK_HOME) returns -1.
void TstFelterKnap::disabledFieldsAreSkipped() {
    Fixture f(1, 4);
    QVERIFY(f.vis());
    f.g->InAktivFelt(1, true);
    QTest::mouseMove(f.g, f.p(1));
    QCOMPARE(f.sit(1), siInAktiv);
    QCOMPARE(f.g->GetOverNr(), -1);
    QTest::mouseClick(f.g, Qt::LeftButton, {}, f.p(1));
    QCOMPARE(f.klik.size(), 0);
    QCOMPARE(f.sit(1), siInAktiv);
    f.g->OverFelt(0, true);
    f.key(Qt::Key_Right);
    QCOMPARE(f.g->GetOverNr(), 2);
    QCOMPARE(f.over.last(), 2);
    for (int i = 0; i < 4; ++i)
        f.g->InAktivFelt(i, true);
    f.over.clear();
    f.key(Qt::Key_Left);
    f.key(Qt::Key_Home);
    QCOMPARE(f.over.size(), 0);
    QCOMPARE(f.g->NaesteFelt(VK_HOME), -1);
}

// Columns are: the start field, the VK key code, column-wise numbering, a field to disable (-1 for
// none), and the NaesteFelt result. In rows a move down adds 10 (5 → 15), and a key that would
// leave the grid returns the start field (25 down stays 25). With NumLodret and 3 rows, Down adds
// 1 (4 → 5) and Right adds 3 (4 → 7).
void TstFelterKnap::navigation_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("numLodret");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<int>("to");
    QTest::newRow("down off the bottom") << 25 << int(VK_DOWN) << false << -1 << 25;
    QTest::newRow("right off the end") << 29 << int(VK_RIGHT) << false << -1 << 29;
    QTest::newRow("up off the top") << 5 << int(VK_UP) << false << -1 << 5;
    QTest::newRow("left off the start") << 0 << int(VK_LEFT) << false << -1 << 0;
    QTest::newRow("down a row") << 5 << int(VK_DOWN) << false << -1 << 15;
    QTest::newRow("right wraps into next row") << 9 << int(VK_RIGHT) << false << -1 << 10;
    QTest::newRow("right over a disabled field") << 12 << int(VK_RIGHT) << false << 13 << 14;
    QTest::newRow("left over a disabled field") << 14 << int(VK_LEFT) << false << 13 << 12;
    QTest::newRow("forward scan reaching the last field")
        << 27 << int(VK_RIGHT) << false << 28 << 0;
    QTest::newRow("backward scan below 0") << 1 << int(VK_LEFT) << false << 0 << 1;
    QTest::newRow("end") << 4 << int(VK_END) << false << 29 << 28;
    QTest::newRow("home") << 4 << int(VK_HOME) << false << 0 << 1;
    QTest::newRow("columns: down is +1") << 4 << int(VK_DOWN) << true << -1 << 5;
    QTest::newRow("columns: right is +rows") << 4 << int(VK_RIGHT) << true << -1 << 7;
    QTest::newRow("columns: left off the start") << 2 << int(VK_LEFT) << true << -1 << 2;
}

// 3 rows × 10 columns.
void TstFelterKnap::navigation() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(bool, numLodret);
    QFETCH(int, disabled);
    QFETCH(int, to);
    Fixture f;
    f.g->SetNumLodret(numLodret);
    QVERIFY(f.vis());
    if (disabled >= 0)
        f.g->InAktivFelt(disabled, true);
    // OverFelt(from, true) sets the field NaesteFelt counts from.
    f.g->OverFelt(from, true);
    QCOMPARE(f.g->NaesteFelt(key), to);
}

// With field 0 disabled, Space lights the first enabled field (1) but leaves GetOverNr at -1, so
// Return fires nothing. A second Space turns the light off again.
void TstFelterKnap::spaceLightsWithoutHovering() {
    Fixture f(1, 4);
    QVERIFY(f.vis());
    f.g->InAktivFelt(0, true);
    f.g->setFocus();
    f.key(Qt::Key_Space);
    QCOMPARE(f.sit(1), siOver);
    QCOMPARE(f.g->GetOverNr(), -1);
    f.key(Qt::Key_Return);
    QCOMPARE(f.klik.size(), 0);
    f.key(Qt::Key_Space);
    QCOMPARE(f.sit(1), siNormal);
}

// Tabbing in from the widget before the grid hovers the first enabled field (1, because 0 is
// disabled) and reports it exactly once.
void TstFelterKnap::focusByTabLightsFirstField() {
    Fixture f(1, 4);
    auto* foer = new QWidget(&f.form);
    foer->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(foer, f.g);
    f.g->SetTabStop(true);
    QVERIFY(f.vis());
    f.g->InAktivFelt(0, true);
    foer->setFocus();
    QTest::keyClick(&f.form, Qt::Key_Tab);
    QVERIFY(f.g->hasFocus());
    QCOMPARE(f.g->GetOverNr(), 1);
    QCOMPARE(f.sit(1), siOver);
    QCOMPARE(f.over, QList<int>{1});
}

// Moving the pointer onto field 2 takes focus from the other widget. Only field 2 is lit, and it
// is reported once.
void TstFelterKnap::focusByPointerLightsFieldUnderIt() {
    Fixture f(1, 4);
    auto* anden = new QWidget(&f.form);
    anden->setFocusPolicy(Qt::StrongFocus);
    f.g->SetTabStop(true);
    QVERIFY(f.vis());
    anden->setFocus();
    QTest::mouseMove(f.g, f.p(2));
    QVERIFY(f.g->hasFocus());
    QCOMPARE(states(*f.g), (QList<int>{siNormal, siNormal, siOver, siNormal}));
    QCOMPARE(f.over, QList<int>{2});
}

// Tab focus with no hover lights field 0. Losing focus unlights field 1 but keeps 1 as the hover
// number, so regaining focus lights it again. With SetNoFoNoOver the hover number is cleared to -1
// on focus loss instead.
void TstFelterKnap::focusLostKeepsHoverForReturn() {
    Fixture f(1, 4);
    auto* anden = new QWidget(&f.form);
    anden->setFocusPolicy(Qt::StrongFocus);
    f.g->SetTabStop(true);
    QVERIFY(f.vis());
    // Focus first goes to the other widget, so that the grid's setFocus is a real focus change.
    anden->setFocus(Qt::TabFocusReason);
    f.g->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.g->GetOverNr(), 0);
    f.key(Qt::Key_Right);
    QCOMPARE(f.g->GetOverNr(), 1);
    anden->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.sit(1), siNormal);
    QCOMPARE(f.g->GetOverNr(), 1);
    f.g->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.sit(1), siOver);

    f.g->SetNoFoNoOver(true);
    anden->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.g->GetOverNr(), -1);
}

// SetAction(…, false) before showing marks field 2 siInAktiv at once, and the state survives the
// first paint. OverFelt(1, false) sets the hover number with no light and no paint. Enabling field
// 2 twice leads to exactly one painted region: field 2's.
void TstFelterKnap::stateRoutinesFromCode() {
    Fixture f(1, 4);
    QAction action;
    // Before the first layout: stored, painted by the first paint.
    f.g->SetAction(2, &action, false);
    QCOMPARE(f.sit(2), siInAktiv);
    QVERIFY(f.vis());
    QCOMPARE(f.sit(2), siInAktiv);

    PaintLog log(f.g);
    f.g->OverFelt(1, false);
    QCOMPARE(f.g->GetOverNr(), 1);
    QCOMPARE(f.sit(1), siNormal);
    QCOMPARE(log.regions.size(), 0);

    f.g->EnabledFelt(2, true);
    f.g->EnabledFelt(2, true);
    QCOMPARE(f.sit(2), siNormal);
    QCoreApplication::processEvents();
    QCOMPARE(log.regions.size(), 1);
    QCOMPARE(log.regions[0], feltRegion(*f.g, 2));
}

// With EnFunktionel set, hovering field 2 clears the active field 0 and makes GetAktivNr return
// -1.
void TstFelterKnap::singleHighlightHoverClearsActive() {
    Fixture f(1, 4);
    f.g->SetEnFunktionel(true);
    QVERIFY(f.vis());
    f.g->InitAktiv(0);
    QTest::mouseMove(f.g, f.p(2));
    QCOMPARE(f.sit(0), siNormal);
    QCOMPARE(f.g->GetAktivNr(), -1);
    QCOMPARE(f.sit(2), siOver);
}

// Four fields showing four items. NytFelt(true) adds item 4, scrolls StartNr to 1 so that the item
// sits in the bottom field 3, and makes it active. FjernFelt reverses all three changes.
void TstFelterKnap::nytFeltShowsNewLastItem() {
    Fixture f(4, 1);
    f.g->SetAntalIalt(4);
    QVERIFY(f.vis());
    f.g->NytFelt(true);
    QCOMPARE(f.g->AntalIalt(), 5);
    QCOMPARE(f.g->StartNr(), 1);
    QCOMPARE(f.g->GetAktivNr(), 3);
    QCOMPARE(f.sit(3), siAktiv);
    f.g->FjernFelt();
    QCOMPARE(f.g->AntalIalt(), 4);
    QCOMPARE(f.g->StartNr(), 0);
    QCOMPARE(f.g->GetAktivNr(), -1);
}

namespace {

// Exposes TimerTik and inherits the constructors, so the test can step the animation by hand.
struct AniKnabber : TKnabber {
    using TBitmapFelter::TimerTik;
    using TKnabber::TKnabber;
};

} // namespace

// The 60000 ms interval keeps the timer from firing during the test; only the manual ticks advance
// it. With 2 sequences, hovering field 2 reports frames 1, 2, 1. Leaving the fields stops the
// timer and resets TimerNr to 0. A ttKonstant tick then reports field 3, frame 1.
void TstFelterKnap::hoverAnimation() {
    QWidget form;
    form.resize(300, 100);
    auto* g = new AniKnabber(&form);
    g->resize(300, 60);
    g->SetAntalVandret(4);
    g->SetAntalFelter(4);
    auto* timer = new QTimer(&form);
    timer->setInterval(60000);
    g->SetTimer(timer);
    g->SetTimerType(ttOver);
    g->SetTimerSekvenser(2);
    QList<QPoint> ani;
    g->SetOnAni([&](int felt, int nr) { ani << QPoint(felt, nr); });
    QVERIFY(visFaerdig(form));
    QTest::mouseMove(g, midt(*g, 2));
    QVERIFY(timer->isActive());
    g->TimerTik();
    g->TimerTik();
    g->TimerTik();
    QCOMPARE(ani, (QList<QPoint>{{2, 1}, {2, 2}, {2, 1}}));
    // Off the fields: stopped, counting from the start again.
    QTest::mouseMove(g, QPoint(1, 1));
    QVERIFY(!timer->isActive());
    QCOMPARE(g->FeltBitmap()->TimerNr(), 0);
    g->SetTimerType(ttKonstant);
    ani.clear();
    g->TimerTik();
    QCOMPARE(ani, (QList<QPoint>{{3, 1}}));
}

// Point (1, 1) is treated as lying outside every field, so the cursor is expected to return to an
// arrow there.
void TstFelterKnap::cursorOverHoveredField() {
    Fixture f(1, 4);
    f.g->SetCursorOver(Qt::PointingHandCursor);
    QVERIFY(f.vis());
    QTest::mouseMove(f.g, f.p(1));
    QCOMPARE(f.g->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(f.g, QPoint(1, 1));
    QCOMPARE(f.g->cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TstFelterKnap)
#include "tst_felter_knap.moc"
