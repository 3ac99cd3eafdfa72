#include "skema.h"
#include "tst_felter_util.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A shown schema grid of V × L cells with its events recorded.
struct Fix {
    QWidget vindue;
    QLineEdit* foran;
    TSkema* s;
    QList<QPair<int, int>> mus; // button, cell
    QList<int> over;

    Fix(int V, int L, TRetning retning, TKlikType klik) {
        auto* lag = new QVBoxLayout(&vindue);
        foran = new QLineEdit(&vindue);
        s = new TSkema(&vindue);
        lag->addWidget(foran);
        lag->addWidget(s);
        s->setFixedSize(40 * V + 10, 30 * L + 10);
        s->SetAntalVandret(V);
        s->SetAntalLodret(L);
        s->SetAntalFelter(V * L);
        s->SkemaRamme()->SetRetning(retning);
        s->SkemaRamme()->SetKlikType(klik);
        s->SetOnMus([this](QObject* sender, Qt::MouseButton b, int nr) {
            QCOMPARE(sender, s);
            mus.append({int(b), nr});
        });
        s->SetOnMusOver([this](QObject*, int nr) { over.append(nr); });
        // The pointer starts away from the cells, whatever the last test left.
        QCursor::setPos(QPoint(2000, 2000));
        vindue.show();
        foran->setFocus();
        if (!QTest::qWaitForWindowExposed(&vindue) ||
            !QTest::qWaitFor([this] { return !s->Felt().isEmpty(); }))
            qFatal("the grid was never painted");
    }

    QPoint Midt(int i) const {
        const TRect r = s->Felt()[i].IR;
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // A point between cells.
    QPoint Mellem() const { return QPoint(s->Felt()[0].X2 + 2, s->Felt()[0].Y1 + 3); }
    int Sit(int i) const { return s->Felt()[i].FSit; }
    bool Aktiv(int i) const { return Sit(i) == siAktiv || Sit(i) == siOverAktiv; }
    void Flyt(QPoint p) { QTest::mouseMove(s, p); }
    void Tryk(int i, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(s, b, {}, Midt(i)); }
    void Slip(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(s, b, {}, p); }
    void Klik(int i, Qt::MouseButton b = Qt::LeftButton) {
        Tryk(i, b);
        Slip(Midt(i), b);
    }
};

} // namespace

class TstSkemaMus : public QObject {
    Q_OBJECT
private slots:
    void trykCyklus();
    void dobbeltKlik();
    void koetTrykBeholderFoersteKlik();
    void ingenReagerer();
    void navigation_data();
    void navigation();
    void toolMedAlleOppe();
    void toolUdenAlleOppe();
    void operationer();
    void hoverOgCursor();
    void fokus();
    void fokusVedFlyt();
    void mellemrumOgEnter();
};

void TstSkemaMus::trykCyklus() {
    Fix f(3, 3, reIngen, ktAlle);
    f.Tryk(4, Qt::RightButton);
    QCOMPARE(f.Sit(4), int(siAktiv));
    f.Slip(f.Midt(4), Qt::RightButton);
    QCOMPARE(f.Sit(4), int(siNormal));
    QCOMPARE(f.mus, (QList<QPair<int, int>>{{int(Qt::RightButton), 4}}));

    // Out of the pressed cell it is drawn released, back in pressed again;
    // a release outside is no click.
    f.mus.clear();
    f.Tryk(5);
    f.Flyt(f.Midt(2));
    QCOMPARE(f.Sit(5), int(siNormal));
    f.Flyt(f.Midt(5));
    QCOMPARE(f.Sit(5), int(siAktiv));
    f.Flyt(f.Midt(2));
    f.Slip(f.Midt(2));
    QVERIFY(f.mus.isEmpty());
    QCOMPARE(f.Sit(5), int(siNormal));
    QCOMPARE(f.Sit(2), int(siNormal));
}

void TstSkemaMus::dobbeltKlik() {
    Fix f(3, 3, reIngen, ktAlle);
    // The platform's sequence: press, release, double click, release.
    f.Klik(7);
    QTest::mouseDClick(f.s, Qt::LeftButton, {}, f.Midt(7));
    f.Slip(f.Midt(7));
    QCOMPARE(f.mus.size(), 2);
    QCOMPARE(f.mus[1].second, 7);
}

void TstSkemaMus::ingenReagerer() {
    // The scoreboard's choice: nothing can be pressed, hovered or reached.
    Fix f(2, 11, reBegge, ktIngen);
    f.s->SetTabStop(true);
    f.Flyt(f.Midt(3));
    f.Klik(3);
    f.Klik(0);
    f.s->setFocus();
    for (int key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Right, Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(f.s, Qt::Key(key));
    QVERIFY(f.mus.isEmpty());
    QVERIFY(f.over.isEmpty());
    QCOMPARE(f.s->GetOverNr(), -1);
    for (const TXFelt& c : f.s->Felt())
        QCOMPARE(c.FSit, quint8(siNormal));
}

void TstSkemaMus::navigation_data() {
    QTest::addColumn<int>("V");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("retning");
    QTest::addColumn<int>("klik");
    QTest::addColumn<int>("fra");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("til");
    // Only the first column reacts: cells 0, 2, 4, 6.
    QTest::newRow("lodret, højre over rækkeenden")
        << 2 << 4 << int(reLodret) << int(ktLodret) << 2 << int(Qt::Key_Right) << 4;
    QTest::newRow("lodret, højre fra sidste")
        << 2 << 4 << int(reLodret) << int(ktLodret) << 6 << int(Qt::Key_Right) << 0;
    QTest::newRow("lodret, end") << 2 << 4 << int(reLodret) << int(ktLodret) << 0
                                 << int(Qt::Key_End) << 6;
    // Header cells jump over: 4 5 / 7 8 react.
    QTest::newRow("indre, home") << 3 << 3 << int(reBegge) << int(ktIndre) << 8 << int(Qt::Key_Home)
                                 << 4;
    QTest::newRow("indre, højre") << 3 << 3 << int(reBegge) << int(ktIndre) << 5
                                  << int(Qt::Key_Right) << 7;
    QTest::newRow("indre, venstre under 0")
        << 3 << 3 << int(reBegge) << int(ktIndre) << 4 << int(Qt::Key_Left) << 4;
    QTest::newRow("indre, op") << 3 << 3 << int(reBegge) << int(ktIndre) << 7 << int(Qt::Key_Up)
                               << 4;
    // 3 rows of 10: no move past the edges.
    QTest::newRow("3x10 ned fra 25")
        << 10 << 3 << int(reIngen) << int(ktAlle) << 25 << int(Qt::Key_Down) << 25;
    QTest::newRow("3x10 højre fra 29")
        << 10 << 3 << int(reIngen) << int(ktAlle) << 29 << int(Qt::Key_Right) << 29;
    QTest::newRow("3x10 op fra 5")
        << 10 << 3 << int(reIngen) << int(ktAlle) << 5 << int(Qt::Key_Up) << 5;
    QTest::newRow("3x10 ned fra 5")
        << 10 << 3 << int(reIngen) << int(ktAlle) << 5 << int(Qt::Key_Down) << 15;
}

void TstSkemaMus::navigation() {
    QFETCH(int, V);
    QFETCH(int, L);
    QFETCH(int, retning);
    QFETCH(int, klik);
    QFETCH(int, fra);
    QFETCH(int, key);
    QFETCH(int, til);
    Fix f(V, L, TRetning(retning), TKlikType(klik));
    f.s->SetOverNr(fra);
    QTest::keyClick(f.s, Qt::Key(key));
    QCOMPARE(f.s->GetOverNr(), til);
    if (til != fra) {
        QCOMPARE(f.Sit(til), int(siOver));
        QCOMPARE(f.over, QList<int>{til});
    } else {
        QVERIFY(f.over.isEmpty());
    }
}

void TstSkemaMus::toolMedAlleOppe() {
    Fix f(3, 3, reIngen, ktAlle);
    f.s->SetToolFunktion(true);
    f.s->SetAlleOppe(true);
    f.s->AktivFelt(1, true);
    f.s->AktivFelt(3, true);
    QVERIFY(!f.Aktiv(1));
    QVERIFY(f.Aktiv(3));

    // Clicking the cell that is down lifts it, clicking again puts it down.
    f.Klik(3);
    QVERIFY(!f.Aktiv(3));
    f.Klik(3);
    QVERIFY(f.Aktiv(3));
    QCOMPARE(f.mus.size(), 2);

    // Dragging out during the press restores the state it had.
    f.Tryk(3);
    f.Flyt(f.Midt(0));
    QVERIFY(f.Aktiv(3));
    f.Slip(f.Midt(0));
    QVERIFY(f.Aktiv(3));
    QCOMPARE(f.mus.size(), 2);
}

void TstSkemaMus::toolUdenAlleOppe() {
    Fix f(3, 3, reIngen, ktAlle);
    f.s->SetToolFunktion(true);
    f.Klik(2);
    QVERIFY(f.Aktiv(2));
    f.Tryk(5);
    QVERIFY(!f.Aktiv(2));
    QVERIFY(f.Aktiv(5));
    f.Flyt(f.Midt(8));
    f.Slip(f.Midt(8));
    QVERIFY(f.Aktiv(2));
    QVERIFY(!f.Aktiv(5));
    QCOMPARE(f.mus, (QList<QPair<int, int>>{{int(Qt::LeftButton), 2}}));

    // The cell that is down does not react.
    f.Klik(2);
    QVERIFY(f.Aktiv(2));
    QCOMPARE(f.mus.size(), 1);
}

void TstSkemaMus::operationer() {
    Fix f(3, 3, reIngen, ktAlle);
    f.s->OverFelt(4, true);
    f.s->OverFelt(2, true);
    QCOMPARE(f.Sit(2), int(siOver));
    QCOMPARE(f.s->GetOverNr(), -1);

    f.Flyt(f.Midt(6));
    f.s->AktivFelt(6, true);
    QCOMPARE(f.Sit(6), int(siOverAktiv));
    // Enter on a hovered cell that is also active does nothing.
    QTest::keyClick(f.s, Qt::Key_Return);
    QVERIFY(f.mus.isEmpty());
    f.s->FjernAktiv();
    QCOMPARE(f.Sit(6), int(siNormal));
    QCOMPARE(f.s->GetOverNr(), 6);
    QCOMPARE(f.s->GetAktivNr(), -1);

    f.s->InAktivFelt(7, true);
    QCOMPARE(f.Sit(7), int(siInAktiv));
    f.s->AktivFelt(99, true);
    f.s->InAktivFelt(-1, true);
    QCOMPARE(f.s->GetAktivNr(), -1);
    f.s->FjernOver();
    QCOMPARE(f.s->GetOverNr(), -1);
}

void TstSkemaMus::hoverOgCursor() {
    Fix f(3, 3, reIngen, ktAlle);
    f.s->SetCursorOver(Qt::PointingHandCursor);
    f.s->InAktivFelt(1, true);
    f.Flyt(f.Midt(4));
    QCOMPARE(f.Sit(4), int(siOver));
    QCOMPARE(f.over, QList<int>{4});
    QCOMPARE(f.s->cursor().shape(), Qt::PointingHandCursor);
    f.Flyt(f.Midt(4) + QPoint(1, 0));
    QCOMPARE(f.over.size(), 1);

    // A disabled cell takes no hover; a gap clears it.
    f.Flyt(f.Midt(1));
    QCOMPARE(f.s->GetOverNr(), 4);
    f.Flyt(f.Mellem());
    QCOMPARE(f.Sit(4), int(siNormal));
    QCOMPARE(f.s->GetOverNr(), -1);
    QCOMPARE(f.s->cursor().shape(), Qt::ArrowCursor);

    // The press suspends hover tracking.
    f.Tryk(5);
    f.Flyt(f.Midt(8));
    QCOMPARE(f.Sit(8), int(siNormal));
    f.Slip(f.Midt(8));
}

void TstSkemaMus::fokus() {
    Fix f(3, 3, reIngen, ktAlle);
    f.s->SetTabStop(true);
    f.s->InAktivFelt(0, true);
    QTest::keyClick(f.foran, Qt::Key_Tab);
    QVERIFY(f.s->hasFocus());
    QCOMPARE(f.s->GetOverNr(), 1);
    QCOMPARE(f.Sit(1), int(siOver));
    QCOMPARE(f.over, QList<int>{1});

    // Without NoFoNoOver the hovered cell is kept, without its look.
    f.foran->setFocus();
    QCOMPARE(f.Sit(1), int(siNormal));
    QCOMPARE(f.s->GetOverNr(), 1);
    f.s->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.Sit(1), int(siOver));
    // Another window becoming active, or a popup, is no focus change in the form.
    for (Qt::FocusReason r : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent ud(QEvent::FocusOut, r);
        QApplication::sendEvent(f.s, &ud);
        QCOMPARE(f.Sit(1), int(siOver));
    }

    f.s->SetNoFoNoOver(true);
    f.s->SetNoFoNoAktiv(true);
    f.s->AktivFelt(5, true);
    f.foran->setFocus();
    QCOMPARE(f.s->GetOverNr(), -1);
    QCOMPARE(f.s->GetAktivNr(), -1);
    QCOMPARE(f.Sit(5), int(siNormal));

    // A press takes the focus, which lights the first cell, then presses.
    f.over.clear();
    f.Klik(8);
    QVERIFY(f.s->hasFocus());
    QCOMPARE(f.over, QList<int>{1});
    QCOMPARE(f.mus, (QList<QPair<int, int>>{{int(Qt::LeftButton), 8}}));
}

void TstSkemaMus::fokusVedFlyt() {
    // Focus taken by a pointer move lights only the cell under the pointer.
    Fix g(3, 3, reIngen, ktAlle);
    g.s->SetTabStop(true);
    g.Flyt(g.Midt(5));
    QVERIFY(g.s->hasFocus());
    QCOMPARE(g.over, QList<int>{5});
    QCOMPARE(g.Sit(0), int(siNormal));
}

void TstSkemaMus::mellemrumOgEnter() {
    Fix f(3, 3, reIngen, ktAlle);
    f.s->InAktivFelt(0, true);
    QTest::keyClick(f.s, Qt::Key_Space);
    QCOMPARE(f.Sit(1), int(siOver));
    QCOMPARE(f.s->GetOverNr(), -1);
    QTest::keyClick(f.s, Qt::Key_Return);
    QVERIFY(f.mus.isEmpty());

    QTest::keyClick(f.s, Qt::Key_Down); // from no hover: the first cell
    QCOMPARE(f.s->GetOverNr(), 1);
    QTest::keyClick(f.s, Qt::Key_Down);
    QCOMPARE(f.s->GetOverNr(), 4);
    QTest::keyClick(f.s, Qt::Key_Return);
    QCOMPARE(f.mus, (QList<QPair<int, int>>{{int(Qt::LeftButton), 4}}));
    QCOMPARE(f.Sit(4), int(siOver));

    // In a tool grid Enter puts the hovered cell down.
    f.s->SetToolFunktion(true);
    QTest::keyClick(f.s, Qt::Key_Return);
    QCOMPARE(f.Sit(4), int(siAktiv));
    QCOMPARE(f.s->GetAktivNr(), 4);
}

// A press queued behind a release is handled after it: the first cell keeps its click.
void TstSkemaMus::koetTrykBeholderFoersteKlik() {
    Fix f(3, 3, reIngen, ktAlle);
    f.Tryk(1);
    koeTryk(f.s, f.Midt(7));
    f.Slip(f.Midt(1));
    QCOMPARE(f.mus, (QList<QPair<int, int>>{{int(Qt::LeftButton), 1}}));
    QCOMPARE(f.Sit(1), int(siNormal));
    QCoreApplication::processEvents();
    QCOMPARE(f.Sit(7), int(siAktiv));
    f.Slip(f.Midt(7));
    QCOMPARE(f.mus, (QList<QPair<int, int>>{{int(Qt::LeftButton), 1}, {int(Qt::LeftButton), 7}}));
}

QTEST_MAIN(TstSkemaMus)
#include "tst_skemamus.moc"
