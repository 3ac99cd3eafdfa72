/*
 * Checks TToolKnabber and TListe, grids in which a clicked field can stay down, using synthetic
 * clicks, drags, keys, focus changes and wheel steps. A Fixture template builds either widget on a
 * form and records OnMus item numbers and OnMusOver numbers. aktive() reduces the field states to
 * the list of fields drawn down, which most tests compare against. The TListe tests also check
 * scrolling through StartNr, that a single paint follows a wheel step, and that scaled rendering
 * from the field cache matches direct rendering.
 */
#include "toolknabber.h"
#include "tst_felter_util.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

// Tall grids (rows > cols) get 133 × 538 and the others 516 × 169. For example, Liste(8, 1) is
// tall and Tool(2, 5) is wide.
template <typename G> struct Fixture {
    QWidget form;
    G* g;
    QList<int> klik;
    QList<int> over;

    Fixture(int rows, int cols) {
        form.resize(560, 600);
        g = new G(&form);
        g->resize(rows > cols ? 133 : 516, rows > cols ? 538 : 169);
        g->SetAntalVandret(cols);
        g->SetAntalLodret(rows);
        g->SetAntalFelter(rows * cols);
        g->SetOnMus([this](QObject*, Qt::MouseButton, int nr) { klik.append(nr); });
        g->SetOnMusOver([this](QObject*, int nr) { over.append(nr); });
    }
    bool vis() { return visFaerdig(form); }
    QPoint p(int i) const { return midt(*g, i); }
    quint8 sit(int i) const { return g->Felt()[i].FSit; }
    void click(int i) { QTest::mouseClick(g, Qt::LeftButton, {}, p(i)); }
    void key(Qt::Key k) { QTest::keyClick(g, k); }
    // Returns the indices of fields in siAktiv or siOverAktiv, in ascending order, meaning the
    // fields drawn down.
    QList<int> aktive() const {
        QList<int> a;
        for (int i = 0; i < g->Felt().size(); ++i)
            if (sit(i) == siAktiv || sit(i) == siOverAktiv)
                a << i;
        return a;
    }
};

using Tool = Fixture<TToolKnabber>;
using Liste = Fixture<TListe>;

} // namespace

class TstFelterTool : public QObject {
    Q_OBJECT
private slots:
    void toolDownFieldIsLiftedDuringPress();
    void toolDownFieldCannotBeClicked();
    void allUpTogglesTheDownField();
    void pushButtonsWithoutToolFunktion();
    void queuedPressKeepsTheFirstClick_data();
    void queuedPressKeepsTheFirstClick();
    void enterChoosesHoveredField_data();
    void enterChoosesHoveredField();
    void listScrollsWithTheKeys();
    void listKeysClearActiveAndIgnoreSpace();
    void aktivFelt();
    void tabStopPressTakesFocusFirst();
    void wheelStepPaintsOnce();
    void scaledFieldsFromCache();
};

// Pressing field 5 puts it down and lifts field 2. Dragging off restores 2 and dragging back shows
// 5 again. Releasing away from 5 keeps 2 down and adds no click.
void TstFelterTool::toolDownFieldIsLiftedDuringPress() {
    Tool f(2, 5);
    f.g->SetMusOver(false);
    QVERIFY(f.vis());
    f.click(2);
    QCOMPARE(f.aktive(), QList<int>{2});
    QCOMPARE(f.klik, QList<int>{2});
    QTest::mousePress(f.g, Qt::LeftButton, {}, f.p(5));
    QCOMPARE(f.aktive(), QList<int>{5});
    QTest::mouseMove(f.g, f.p(6));
    QCOMPARE(f.aktive(), QList<int>{2});
    QTest::mouseMove(f.g, f.p(5));
    QCOMPARE(f.aktive(), QList<int>{5});
    QTest::mouseMove(f.g, f.p(6));
    QTest::mouseRelease(f.g, Qt::LeftButton, {}, f.p(6));
    QCOMPARE(f.aktive(), QList<int>{2});
    QCOMPARE(f.klik, QList<int>{2});
}

// A second click on the field that is down reports nothing. Moves inside it are still reported
// each time while it stays siAktiv. NaesteFelt from 1 jumps past it to 3.
void TstFelterTool::toolDownFieldCannotBeClicked() {
    Tool f(2, 5);
    QVERIFY(f.vis());
    f.click(2);
    f.click(2);
    QCOMPARE(f.klik, QList<int>{2});
    QCOMPARE(f.aktive(), QList<int>{2});
    // Hovering the field that is down reports it on every move, unlit.
    f.over.clear();
    QTest::mouseMove(f.g, f.p(2) + QPoint(1, 0));
    QTest::mouseMove(f.g, f.p(2) + QPoint(2, 0));
    QCOMPARE(f.over, (QList<int>{2, 2}));
    QCOMPARE(f.sit(2), siAktiv);
    // The keys skip it.
    f.g->OverFelt(1, true);
    QCOMPARE(f.g->NaesteFelt(VK_RIGHT), 3);
}

// With AlleOppe, clicking the down field lifts it and still reports, so three clicks give 3, 3, 3
// and leave 3 down. A press that is dragged away and released keeps 3 down and reports nothing.
void TstFelterTool::allUpTogglesTheDownField() {
    Tool f(2, 5);
    f.g->SetAlleOppe(true);
    f.g->SetMusOver(false);
    QVERIFY(f.vis());
    f.click(3);
    QCOMPARE(f.aktive(), QList<int>{3});
    f.click(3);
    QCOMPARE(f.aktive(), QList<int>{});
    QCOMPARE(f.klik, (QList<int>{3, 3}));
    f.click(3);
    QCOMPARE(f.aktive(), QList<int>{3});
    QCOMPARE(f.klik.size(), 3);
    // Dragging out of it during the press restores the state it had.
    QTest::mousePress(f.g, Qt::LeftButton, {}, f.p(3));
    QTest::mouseMove(f.g, f.p(4));
    QCOMPARE(f.aktive(), QList<int>{3});
    QTest::mouseRelease(f.g, Qt::LeftButton, {}, f.p(4));
    QCOMPARE(f.aktive(), QList<int>{3});
    QCOMPARE(f.klik.size(), 3);
}

// The game's letter keyboard.
void TstFelterTool::pushButtonsWithoutToolFunktion() {
    // With ToolFunktion off no field stays down, and right and left clicks both report item 12.
    Tool f(3, 10);
    f.g->SetToolFunktion(false);
    f.g->SetAlleOppe(false);
    f.g->SetAntalIalt(30);
    QVERIFY(f.vis());
    QTest::mouseMove(f.g, f.p(12));
    QTest::mouseClick(f.g, Qt::RightButton, {}, f.p(12));
    QCOMPARE(f.klik, QList<int>{12});
    QCOMPARE(f.aktive(), QList<int>{});
    f.click(12);
    QCOMPARE(f.klik, (QList<int>{12, 12}));
}

// Whether a field stays down after the first click: field 1 in a tool grid, none for push buttons.
void TstFelterTool::queuedPressKeepsTheFirstClick_data() {
    QTest::addColumn<bool>("toolFunktion");
    QTest::addColumn<QList<int>>("nedeEfter");
    QTest::newRow("tool grid") << true << QList<int>{1};
    QTest::newRow("push buttons") << false << QList<int>{};
}

// The posted press on 5 only runs at processEvents. Its release then reports 5 after the first
// click's 1.
void TstFelterTool::queuedPressKeepsTheFirstClick() {
    QFETCH(bool, toolFunktion);
    QFETCH(QList<int>, nedeEfter);
    Tool f(3, 10);
    f.g->SetToolFunktion(toolFunktion);
    f.g->SetAlleOppe(false);
    QVERIFY(f.vis());
    QTest::mousePress(f.g, Qt::LeftButton, {}, f.p(1));
    koeTryk(f.g, f.p(5));
    QTest::mouseRelease(f.g, Qt::LeftButton, {}, f.p(1));
    QCOMPARE(f.klik, QList<int>{1});
    QCOMPARE(f.aktive(), nedeEfter);
    QCoreApplication::processEvents();
    QTest::mouseRelease(f.g, Qt::LeftButton, {}, f.p(5));
    QCOMPARE(f.klik, (QList<int>{1, 5}));
}

// In the tool grid, field 1 is down first and Return puts 3 down once. The second Return finds 3
// unlit and does nothing, giving klik {3}. With all up, 3 is down first: the first Return lifts it
// and the second lowers it again, and both are reported.
void TstFelterTool::enterChoosesHoveredField_data() {
    QTest::addColumn<bool>("tool");
    QTest::addColumn<bool>("alleOppe");
    QTest::addColumn<int>("down");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<QList<int>>("klik");
    // Once down, the field no longer shows the hover, so Enter passes it by.
    QTest::newRow("tool grid: the hovered field goes down")
        << true << false << 1 << QList<int>{3} << QList<int>{3} << QList<int>{3};
    QTest::newRow("all up: the down field toggles")
        << true << true << 3 << QList<int>{} << QList<int>{3} << QList<int>{3, 3};
    QTest::newRow("push buttons: no field goes down")
        << false << false << -1 << QList<int>{} << QList<int>{} << QList<int>{3, 3};
}

// Enter on field 3, twice.
void TstFelterTool::enterChoosesHoveredField() {
    QFETCH(bool, tool);
    QFETCH(bool, alleOppe);
    QFETCH(int, down);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);
    QFETCH(QList<int>, klik);
    Tool f(2, 5);
    f.g->SetToolFunktion(tool);
    f.g->SetAlleOppe(alleOppe);
    f.g->SetMusOver(false);
    QVERIFY(f.vis());
    if (down >= 0)
        f.click(down);
    f.klik.clear();
    f.g->setFocus();
    f.g->OverFelt(3, true);
    f.key(Qt::Key_Return);
    QCOMPARE(f.aktive(), first);
    f.key(Qt::Key_Return);
    QCOMPARE(f.aktive(), second);
    QCOMPARE(f.klik, klik);
}

// A list of 8 rows showing 40 items. Forty Downs stop at StartNr 32 (40 − 8) and clear the active
// field. Forty Ups return StartNr to 0.
void TstFelterTool::listScrollsWithTheKeys() {
    Liste f(8, 1);
    f.g->SetAntalIalt(40);
    QVERIFY(f.vis());
    f.g->setFocus();
    // Without a hovered field any key lights the first field.
    f.key(Qt::Key_End);
    QCOMPARE(f.g->GetOverNr(), 0);
    // With a field hovered, End moves to the last visible field, 7.
    f.key(Qt::Key_End);
    QCOMPARE(f.g->GetOverNr(), 7);
    f.g->AktivFelt(3, true);
    for (int i = 0; i < 40; ++i)
        f.key(Qt::Key_Down);
    QCOMPARE(f.g->StartNr(), 32);
    QCOMPARE(f.g->GetAktivNr(), -1);
    QCOMPARE(f.aktive(), QList<int>{});
    f.key(Qt::Key_Home);
    QCOMPARE(f.g->GetOverNr(), 0);
    for (int i = 0; i < 40; ++i)
        f.key(Qt::Key_Up);
    QCOMPARE(f.g->StartNr(), 0);
    // Keys across a vertical list do not scroll it.
    f.key(Qt::Key_Right);
    QCOMPARE(f.g->StartNr(), 0);
}

// In a list, Space lights nothing. Down hovers field 0, clears the active field 2 and reports 0.
void TstFelterTool::listKeysClearActiveAndIgnoreSpace() {
    Liste f(4, 1);
    QVERIFY(f.vis());
    f.g->setFocus();
    f.g->AktivFelt(2, true);
    f.key(Qt::Key_Space);
    QCOMPARE(f.g->GetOverNr(), -1);
    QCOMPARE(f.sit(0), siNormal);
    f.key(Qt::Key_Down);
    QCOMPARE(f.g->GetOverNr(), 0);
    QCOMPARE(f.aktive(), QList<int>{});
    QCOMPARE(f.over, QList<int>{0});
}

// After scrolling to StartNr 4, AktivFelt(0) leaves field 0 as the only one down. With AlleOppe
// on, field 3 is added beside it, and after turning it off, marking 5 leaves {0, 5}.
void TstFelterTool::aktivFelt() {
    Liste f(8, 1);
    f.g->SetAntalIalt(40);
    // Before the first paint: recorded, shown active at the first paint.
    f.g->AktivFelt(1, true);
    QCOMPARE(f.sit(1), siAktiv);
    QVERIFY(f.vis());
    QCOMPARE(f.sit(1), siAktiv);
    f.g->SetStartNr(4);
    f.g->AktivFelt(0, true);
    QCOMPARE(f.aktive(), QList<int>{0});
    QCOMPARE(f.g->GetAktivNr(), 0);
    f.g->SetAlleOppe(true);
    f.g->AktivFelt(3, true);
    QCOMPARE(f.aktive(), (QList<int>{0, 3}));
    f.g->SetAlleOppe(false);
    f.g->AktivFelt(5, true);
    QCOMPARE(f.aktive(), (QList<int>{0, 5}));
}

// A click on field 4 while another widget holds focus first takes focus, which reports the first
// enabled field (1, because 0 is disabled), and only then reports the click.
void TstFelterTool::tabStopPressTakesFocusFirst() {
    Tool f(2, 5);
    auto* anden = new QWidget(&f.form);
    anden->setFocusPolicy(Qt::StrongFocus);
    f.g->SetTabStop(true);
    f.g->SetMusOver(false);
    QVERIFY(f.vis());
    anden->setFocus();
    f.g->InAktivFelt(0, true);
    QStringList log;
    f.g->SetOnMusOver([&](QObject*, int nr) { log << QStringLiteral("over %1").arg(nr); });
    f.g->SetOnMus(
        [&](QObject*, Qt::MouseButton, int nr) { log << QStringLiteral("mus %1").arg(nr); });
    f.click(4);
    QVERIFY(f.g->hasFocus());
    QCOMPARE(log, (QStringList{"over 1", "mus 4"}));
}

// The points wheel: 8 fields of 40 items, its top field marked. A step moves the
// items and marks the top field again in one paint of the fields alone, the top
// field marked in it.
void TstFelterTool::wheelStepPaintsOnce() {
    // SetStartNrAktiv(1, 0) scrolls one step and marks field 0. The PaintLog callback records
    // field 0's state at each paint, so the test expects one paint covering the union of the 8
    // field regions, with field 0 already siAktiv.
    Liste f(8, 1);
    f.g->SetAntalIalt(40);
    f.g->SetAlleOppe(true);
    QVERIFY(f.vis());
    f.g->AktivFelt(0, true);
    QList<int> topVedMaling;
    PaintLog log(f.g, [&] { topVedMaling.append(f.sit(0)); });
    f.g->SetStartNrAktiv(1, 0);
    QRegion alle;
    for (int i = 0; i < 8; ++i)
        alle += feltRegion(*f.g, i);
    QCoreApplication::processEvents();
    QCOMPARE(log.regions, QList<QRegion>{alle});
    QCOMPARE(topVedMaling, QList<int>{siAktiv});
    QCOMPARE(f.aktive(), QList<int>{0});
    QCOMPARE(f.g->StartNr(), 1);
}

QTEST_MAIN(TstFelterTool)
#include "tst_felter_tool.moc"

// Painted scaled (the board full screen), the wheel's fields are pictures drawn once per
// item and state: they show what a direct paint shows, within the half pixel a picture
// is moved to whole pixels, and a new design is drawn anew.
void TstFelterTool::scaledFieldsFromCache() {
    // Renders through a 2.7× scale. forskellige gives the fraction of pixels whose grey values
    // differ by more than 96, and below 0.02 counts as the same picture.
    Liste f(8, 1);
    TCompoTekst stil;
    stil.SetFontAktiv(TFont(QStringLiteral("DejaVu Sans"), 20, clBlack));
    f.g->SetFont(TFont(QStringLiteral("DejaVu Sans"), 20, clBlack));
    f.g->SetCompoTekst(&stil);
    f.g->SetRulFunktion(true);
    f.g->SetBrugAktivFarve(true);
    f.g->FeltRamme()->SetFeltFarve(clBtnFace);
    f.g->SetAntalIalt(40);
    QStringList punkter;
    // 36 texts (50..1800) for 40 items.
    for (int i = 1; i <= 36; ++i)
        punkter << QString::number(i * 50);
    f.g->SetTekstListe(punkter);
    f.g->AktivFelt(0, true);
    const double skala = 2.7;
    auto tegn = [&] {
        // The image is the widget size times 2.7, rounded to whole pixels.
        QImage img((QSizeF(f.g->size()) * skala).toSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.scale(skala, skala);
        f.g->render(&p);
        return img;
    };
    auto forskellige = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96;
        return double(n) / (a.width() * a.height());
    };
    const QImage direkte = tegn();
    f.g->SetFeltCache(true);
    const QImage cachet = tegn();
    QVERIFY2(forskellige(direkte, cachet) < 0.02,
             qPrintable(QString::number(forskellige(direkte, cachet))));
    // A second render from the cache must be pixel-identical.
    QCOMPARE(tegn(), cachet); // the second paint copies the same pictures
    // A step moves the items: each field shows its new item.
    f.g->SetStartNr(5);
    f.g->SetFeltCache(false);
    const QImage flyttet = tegn();
    f.g->SetFeltCache(true);
    QVERIFY(forskellige(flyttet, tegn()) < 0.02);
    // A new list (a new word's wheel) is drawn ahead while the program is idle, one text
    // per pass of the event loop, into the same pictures a paint would draw.
    QStringList nye;
    for (int i = 1; i <= 36; ++i)
        nye << QString::number(i * 50 + 25);
    f.g->SetTekstListe(nye);
    // One pass of the event loop per text, 36 in all, so that the idle drawing has finished before
    // rendering.
    for (int pas = 0; pas < nye.size(); ++pas)
        QCoreApplication::processEvents();
    const QImage forud = tegn();
    // Toggling the cache off and on before rendering must give the same image as the one drawn
    // from the pictures filled while idle.
    f.g->SetFeltCache(false);
    f.g->SetFeltCache(true);
    QCOMPARE(forud, tegn());
    // A new design: the field colour follows the palette at once.
    const QPalette foer = QApplication::palette();
    QPalette pal = foer;
    pal.setColor(QPalette::Button, Qt::red);
    QApplication::setPalette(pal);
    const QImage roed = tegn();
    QApplication::setPalette(foer);
    const TRect felt = f.g->Felt()[3].YR;
    // A point 3 px inside field 3's top-left corner, scaled. For example, a corner at (2, 2) gives
    // (13.5, 13.5), which becomes (14, 14).
    const QPoint inde = (QPointF(felt.Left + 3, felt.Top + 3) * skala).toPoint();
    QCOMPARE(QColor(roed.pixel(inde)), QColor(Qt::red));
}
