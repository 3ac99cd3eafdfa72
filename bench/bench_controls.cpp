// Cost of the field grids' paints: one wheel step, one letter written on the
// word board, and a full paint of the word board. Run headless with
// QT_QPA_PLATFORM=offscreen.
#include "gallery.h"
#include "tavlegitre.h"
#include "tavlixspil.h"
#include "toolknabber.h"
#include "tst_felter_util.h"

#include <QTest>

namespace {

// The board on a form of the main window's size, shown and settled.
TListe* shown(QWidget& form, TListe* g, QSize size) {
    form.resize(1200, 650);
    g->resize(size);
    return visFaerdig(form) ? g : nullptr;
}

TListe* wordBoard(QWidget& form) {
    TListe* g = Tavlegitre::ordtavle(&form, Tavlegitre::bogstavTekst(&form));
    QStringList letters;
    for (int i = 0; i < 30; ++i)
        letters << QString(QChar(u'A' + i % 26));
    g->SetTekstListe(letters);
    return shown(form, g, QSize(1184, 73));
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
// marked, in one paint.
void BenchControls::wheelStep() {
    QWidget form;
    TListe* hjul = Tavlegitre::hjul(&form, Tavlegitre::bogstavTekst(&form));
    hjul->SetTekstListe(gallery::hjulEksempel());
    TListe* g = shown(form, hjul, QSize(133, 538));
    QVERIFY(g);
    int start = 0;
    QBENCHMARK {
        start = (start + 1) % (TavlixSpil::maksStartNr + 1);
        g->SetStartNrAktiv(start, 0);
    }
}

void BenchControls::wordBoardTekstFelt() {
    QWidget form;
    TListe* g = wordBoard(form);
    QVERIFY(g);
    int nr = 0;
    QBENCHMARK {
        nr = (nr + 1) % 30;
        g->TekstFelt(nr, nr % 2 ? QStringLiteral("Æ") : QString());
    }
}

void BenchControls::wordBoardFullPaint() {
    QWidget form;
    TListe* g = wordBoard(form);
    QVERIFY(g);
    QBENCHMARK {
        g->repaint();
    }
}

QTEST_MAIN(BenchControls)
#include "bench_controls.moc"
