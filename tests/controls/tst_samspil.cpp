// The field grids and the schema grid share one interaction; these tests pin the
// rules in which the two kinds differ on purpose.
#include "skema.h"
#include "toolknabber.h"
#include "tst_felter_util.h"

#include <QTest>

namespace {

// A shown grid of either kind, 3 × 3 fields, hover on.
struct Gitter {
    QWidget vindue;
    TToolKnabber* felt = nullptr;
    TSkema* skema = nullptr;

    Gitter(bool erSkema, bool tool, bool alleOppe) {
        vindue.resize(200, 200);
        TSamspil* g = nullptr;
        if (erSkema) {
            g = skema = new TSkema(&vindue);
            skema->SkemaRamme()->SetKlikType(ktAlle);
        } else {
            g = felt = new TToolKnabber(&vindue);
        }
        g->setGeometry(0, 0, 180, 150);
        g->SetAntalVandret(3);
        g->SetAntalLodret(3);
        g->SetAntalFelter(9);
        g->SetToolFunktion(tool);
        g->SetAlleOppe(alleOppe);
        g->SetMusOver(true);
    }
    template <typename F> auto med(F f) { return felt ? f(felt) : f(skema); }
    int sit(int i) {
        return med([i](auto* g) { return int(g->Felt()[i].FSit); });
    }
    QPoint midt(int i) {
        return med([i](auto* g) {
            const TRect& r = g->Felt()[i].IR;
            return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        });
    }
    QWidget* w() { return felt ? static_cast<QWidget*>(felt) : skema; }
};

} // namespace

class TstSamspil : public QObject {
    Q_OBJECT
private slots:
    void feltNedeOgUnderMarkoeren_data();
    void feltNedeOgUnderMarkoeren();
};

// Pressed: the state of the hovered field while it is pressed; the field grids drop
// the hover look only in a tool grid without AlleOppe, the schema grid in every tool
// grid. NedeOgOver: the state of the field that is down when it is given the hover
// look; a field grid keeps it plain in a tool grid without AlleOppe, the schema
// grid lights it.
void TstSamspil::feltNedeOgUnderMarkoeren_data() {
    QTest::addColumn<bool>("skema");
    QTest::addColumn<bool>("tool");
    QTest::addColumn<bool>("alleOppe");
    QTest::addColumn<int>("trykket");
    QTest::addColumn<int>("nedeOgOver");
    QTest::newRow("felter, tool") << false << true << false << int(siAktiv) << int(siAktiv);
    QTest::newRow("felter, tool, AlleOppe")
        << false << true << true << int(siOverAktiv) << int(siOverAktiv);
    QTest::newRow("felter, knapper")
        << false << false << false << int(siOverAktiv) << int(siOverAktiv);
    QTest::newRow("skema, tool") << true << true << false << int(siAktiv) << int(siOverAktiv);
    QTest::newRow("skema, tool, AlleOppe")
        << true << true << true << int(siAktiv) << int(siOverAktiv);
    QTest::newRow("skema, knapper")
        << true << false << false << int(siOverAktiv) << int(siOverAktiv);
}

void TstSamspil::feltNedeOgUnderMarkoeren() {
    QFETCH(bool, skema);
    QFETCH(bool, tool);
    QFETCH(bool, alleOppe);
    QFETCH(int, trykket);
    QFETCH(int, nedeOgOver);
    {
        Gitter g(skema, tool, alleOppe);
        QVERIFY(visFaerdig(g.vindue));
        QTest::mouseMove(g.w(), g.midt(4));
        QCOMPARE(g.sit(4), int(siOver));
        QTest::mousePress(g.w(), Qt::LeftButton, {}, g.midt(4));
        const int underTryk = g.sit(4);
        // Released before comparing, so a failure leaves no button held for the next row.
        QTest::mouseRelease(g.w(), Qt::LeftButton, {}, g.midt(4));
        QCOMPARE(underTryk, trykket);
    }
    Gitter g(skema, tool, alleOppe);
    QVERIFY(visFaerdig(g.vindue));
    g.med([](auto* s) {
        s->AktivFelt(4, true);
        s->OverFelt(4, true);
    });
    QCOMPARE(g.sit(4), nedeOgOver);
}

QTEST_MAIN(TstSamspil)
#include "tst_samspil.moc"
