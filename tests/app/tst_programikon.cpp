#include "billeder.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QtEndian>

namespace {

// The share of pixels where the two pictures differ clearly in some channel.
double differs(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            if (qAbs(qRed(p) - qRed(q)) > 64 || qAbs(qGreen(p) - qGreen(q)) > 64 ||
                qAbs(qBlue(p) - qBlue(q)) > 64 || qAbs(qAlpha(p) - qAlpha(q)) > 64)
                ++count;
        }
    }
    return double(count) / (x.width() * x.height());
}

} // namespace

// The program file's icon on Windows, src/app/tavlix.ico, drawn by
// "tavlix_ikoner --ico src/app/tavlix.ico 16 20 24 32 40 48 64 256": the windows'
// own picture at every size Windows asks for. The letter on it is drawn in the
// machine's default face, so a picture may differ from today's drawing a little.
class TstProgramIkon : public QObject {
    Q_OBJECT

private slots:
    void icoFile() {
        QFile file(QStringLiteral(TAVLIX_ICO));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        const auto u16 = [&ico](qsizetype at) {
            return qFromLittleEndian<quint16>(ico.data() + at);
        };
        const auto u32 = [&ico](qsizetype at) {
            return qFromLittleEndian<quint32>(ico.data() + at);
        };
        QVERIFY(ico.size() >= 6);
        QCOMPARE(u16(0), 0);
        QCOMPARE(u16(2), 1);
        const int count = u16(4);
        QVERIFY(ico.size() >= 6 + 16 * count);
        QList<int> sides;
        for (int i = 0; i < count; ++i) {
            const qsizetype entry = 6 + 16 * i;
            const int side = quint8(ico[entry]) == 0 ? 256 : quint8(ico[entry]);
            QCOMPARE(quint8(ico[entry + 1]), quint8(ico[entry]));
            QCOMPARE(u16(entry + 6), 32);
            const qint64 size = u32(entry + 8);
            const qint64 offset = u32(entry + 12);
            QVERIFY(offset + size <= ico.size());
            const QImage picture = QImage::fromData(ico.mid(offset, size), "PNG");
            QCOMPARE(picture.size(), QSize(side, side));
            const double share = differs(picture, Billeder::programBillede(side).toImage());
            QVERIFY2(share <= 0.05, qPrintable(QStringLiteral("%1 x %1: %2% of the pixels differ")
                                                   .arg(side)
                                                   .arg(share * 100, 0, 'f', 1)));
            sides.append(side);
        }
        QCOMPARE(sides, QList<int>({16, 20, 24, 32, 40, 48, 64, 256}));
    }
};

QTEST_MAIN(TstProgramIkon)
#include "tst_programikon.moc"
