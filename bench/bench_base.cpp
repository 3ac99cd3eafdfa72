/*
 * Each benchmark paints on its own 1184 × 73 light-gray RGB32 image through a TCanvas over a
 * QPainter. It sets up its frame or text style once, and only the drawing calls inside QBENCHMARK
 * are timed. fields() gives the frame and letter benchmarks the same 30 rectangles.
 */
#include "canvas.h"
#include "compotekst.h"
#include "ramme.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// Cost of the base layer's share of painting the 1184 × 73 word board: the
// ribbed outer frame, 30 field frames and 30 letters.
class BenchBase : public QObject {
    Q_OBJECT
private slots:
    void outerFrame();
    void fieldFrames();
    void letters();

private:
    static QList<TRect> fields();
};

QList<TRect> BenchBase::fields() {
    // 30 fields of 29 × 41 inside a 6-pixel frame with 8-pixel gaps.
    QList<TRect> r;
    for (int i = 0; i < 30; ++i) {
        // Fields are 38 pixels apart: field 0 starts at x 14, field 1 at 52, and field 29 at 1116,
        // with its right edge at 1144.
        const int x = 6 + 8 + i * (29 + 9);
        r << TRect{x, 6 + 8, x + 28, 6 + 8 + 44};
    }
    return r;
}

void BenchBase::outerFrame() {
    QImage img(1184, 73, QImage::Format_RGB32);
    img.fill(Qt::lightGray);
    QPainter p(&img);
    TCanvas can(&p);
    TXCompoRamme g;
    g.SetBredde(6);
    g.SetDybde(1);
    g.SetArt(rtRiflet);
    // The style is set before the loop, so each round times only MakeRamme over the image's last
    // pixel column and row.
    QBENCHMARK {
        g.MakeRamme(can, TRect{0, 0, 1183, 72});
    }
}

void BenchBase::fieldFrames() {
    QImage img(1184, 73, QImage::Format_RGB32);
    img.fill(Qt::lightGray);
    QPainter p(&img);
    TCanvas can(&p);
    TXFeltRamme f;
    f.SetBredde(1);
    f.SetFarve(clWhite);
    f.SetFeltFarve(clSkyBlue);
    f.SetFarveFelt(true);
    const QList<TRect> felter = fields();
    QBENCHMARK {
        for (const TRect& r : felter)
            f.MakeRamme(can, r);
    }
}

void BenchBase::letters() {
    QImage img(1184, 73, QImage::Format_RGB32);
    img.fill(Qt::lightGray);
    QPainter p(&img);
    TCanvas can(&p);
    TCompoTekst style;
    const TFont font(QStringLiteral("Arial"), 32, clWindowText);
    style.SetFontAktiv(font);
    style.SetFontOver(font);
    style.SetFontInAktiv(font);
    style.SetFontDybde(font);
    const QList<TRect> felter = fields();
    // Thirty characters, one per field: field i gets letters.mid(i, 1), drawn one pixel inside its
    // rectangle.
    const QString letters = QStringLiteral("TAVLIXÆØÅBCDEFGHJKMNOPQRSUWYZA");
    QBENCHMARK {
        for (int i = 0; i < felter.size(); ++i)
            style.SkrivTekst(can, felter[i].Shrunk(1), font, letters.mid(i, 1), 0);
    }
}

QTEST_MAIN(BenchBase)
#include "bench_base.moc"
