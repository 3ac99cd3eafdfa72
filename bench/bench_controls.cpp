// Cost of the field grids' paints: one wheel step, one letter written on the
// word board, and a full paint of the word board. Run headless with
// QT_QPA_PLATFORM=offscreen.
#include "compotekst.h"
#include "toolknabber.h"

#include <QTest>

namespace {

TCompoTekst* boardStyle(QObject* owner) {
    auto* stil = new TCompoTekst(owner);
    const TFont f(QStringLiteral("Tahoma"), 32, clWindowText);
    stil->SetFontAktiv(f);
    stil->SetFontOver(f);
    stil->SetFontInAktiv(f);
    stil->SetFontDybde(f);
    stil->SetAktivVandret(0);
    stil->SetAktivLodret(0);
    return stil;
}

// Settings shared by the board's lists.
void listLook(TListe& g, TCompoTekst* stil) {
    g.SetFont(TFont(QStringLiteral("Tahoma"), 32, clWindowText));
    g.SetCompoTekst(stil);
    g.SetMusOver(false);
    g.SetReaktion(rtIngen);
    g.SetOverReaktion(rtIngen);
    g.SetAlleOppe(true);
    g.SetEnFunktionel(false);
    g.FeltRamme()->SetFarveFelt(true);
    g.FeltRamme()->SetOverFarve(clWhite);
    g.FeltRamme()->SetAfstandVandret(4);
    g.FeltRamme()->SetAfstandLodret(4);
}

void wheel(TListe& g, TCompoTekst* stil) {
    listLook(g, stil);
    g.resize(133, 538);
    g.SetColor(clMedGray);
    g.GrundRamme()->SetBredde(4);
    g.GrundRamme()->SetArt(rtUd);
    g.GrundRamme()->SetFarveSkygge(clSkyBlue);
    g.GrundRamme()->SetFarveLys(clSkyBlue);
    g.GrundRamme()->SetAfstandVandret(8);
    g.GrundRamme()->SetAfstandLodret(8);
    g.FeltRamme()->SetBredde(0);
    g.FeltRamme()->SetFarve(clNavy);
    g.FeltRamme()->SetFeltFarve(clMedGray);
    g.FeltRamme()->SetAktivFarve(clYellow);
    g.SetAntalVandret(1);
    g.SetAntalLodret(8);
    g.SetAntalFelter(8);
    g.SetBrugAktivFarve(true);
    g.SetRulFunktion(true);
    g.SetNumLodret(true);
    QStringList items;
    for (int i = 0; i < 40; ++i)
        items << QString::number((i % 10 + 1) * 100);
    g.SetTekstListe(items);
    g.SetAntalIalt(40);
}

void wordBoard(TListe& g, TCompoTekst* stil) {
    listLook(g, stil);
    g.resize(1184, 73);
    g.SetColor(clMedGray);
    g.SetFont(TFont(QStringLiteral("Arial"), 32, clWindowText));
    g.GrundRamme()->SetBredde(6);
    g.GrundRamme()->SetDybde(1);
    g.GrundRamme()->SetArt(rtRiflet);
    g.GrundRamme()->SetAfstandVandret(8);
    g.GrundRamme()->SetAfstandLodret(8);
    g.FeltRamme()->SetBredde(1);
    g.FeltRamme()->SetFarve(clWhite);
    g.FeltRamme()->SetFeltFarve(clSkyBlue);
    g.FeltRamme()->SetAktivFarve(clWhite);
    g.SetAntalVandret(30);
    g.SetAntalLodret(1);
    g.SetAntalFelter(30);
    g.SetAntalIalt(30);
    g.SetNumLodret(false);
    g.SetRulFunktion(false);
    QStringList letters;
    for (int i = 0; i < 30; ++i)
        letters << QString(QChar(u'A' + i % 26));
    g.SetTekstListe(letters);
}

bool show(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return true;
}

} // namespace

class BenchControls : public QObject {
    Q_OBJECT
private slots:
    void wheelStep();
    void wordBoardTekstFelt();
    void wordBoardFullPaint();
};

// What the wheel timer does every 100 ms: the next item window, top field
// marked.
void BenchControls::wheelStep() {
    TListe g;
    wheel(g, boardStyle(&g));
    QVERIFY(show(g));
    int start = 0;
    QBENCHMARK {
        start = (start + 1) % 33;
        g.SetStartNr(start);
        g.AktivFelt(0, true);
    }
}

void BenchControls::wordBoardTekstFelt() {
    TListe g;
    wordBoard(g, boardStyle(&g));
    QVERIFY(show(g));
    int nr = 0;
    QBENCHMARK {
        nr = (nr + 1) % 30;
        g.TekstFelt(nr, nr % 2 ? QStringLiteral("Æ") : QString());
    }
}

void BenchControls::wordBoardFullPaint() {
    TListe g;
    wordBoard(g, boardStyle(&g));
    QVERIFY(show(g));
    QBENCHMARK {
        g.repaint();
    }
}

QTEST_MAIN(BenchControls)
#include "bench_controls.moc"
