#include "billeder.h"

#include "themeicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// A band that runs from top to bottom through the given colours; stretched sideways.
QImage lodretBane(int hoejde, const QGradientStops& farver) {
    QImage bane(64, hoejde, QImage::Format_RGB32);
    QPainter p(&bane);
    QLinearGradient g(0, 0, 0, hoejde);
    g.setStops(farver);
    p.fillRect(bane.rect(), g);
    return bane;
}

// An action icon: the theme's themeName, else a disc in farve with tegning on it. A
// thin light rim keeps the disc's edge visible on a dark button as well as a light one.
QIcon skive(const QString& themeName, const QColor& farve,
            std::function<void(QPainter&, int side)> tegning, const QString& noegle = {}) {
    return tegnetIkon(
        themeName,
        [farve, tegning = std::move(tegning)](QPainter& p, int side) {
            p.setPen(QPen(QColor(255, 255, 255, 230), 1));
            p.setBrush(farve.darker(160));
            p.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
            p.setPen(Qt::NoPen);
            p.setBrush(farve);
            p.drawEllipse(QRectF(2, 2, side - 4, side - 4));
            tegning(p, side);
        },
        false, noegle);
}

} // namespace

namespace Billeder {

QPixmap programBillede(int side) {
    QPixmap pix(side, side);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 32.0, side / 32.0);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(166, 202, 240));
    p.drawRoundedRect(QRectF(1, 4, 30, 24), 3, 3);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(255, 251, 240));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(4 + 8.5 * i, 9, 7, 10));
    p.setPen(QColor(0, 0, 128));
    QFont f;
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(4, 9, 7, 10), Qt::AlignCenter, QStringLiteral("T"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(QPolygonF({QPointF(12, 27), QPointF(20, 27), QPointF(16, 21)}));
    return pix;
}

QIcon programIkon() {
    // One icon for every window; each size drawn when first asked for (on X11 all four
    // as the first window is made), and remembered between starts: its letter loads a
    // font.
    static const QIcon icon =
        ikonISider({16, 32, 48, 64}, programBillede, QStringLiteral("program"));
    return icon;
}

QIcon ikon(const QString& themeName, const QString& tegn, const QColor& farve) {
    // A letter loads its font at each size: remembered between starts.
    return skive(
        themeName, farve,
        [tegn, farve](QPainter& p, int side) {
            QFont f;
            f.setPixelSize(side * 2 / 3);
            f.setBold(true);
            p.setFont(f);
            p.setPen(farve.lightness() > 150 ? Qt::black : Qt::white);
            p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, tegn);
        },
        QStringLiteral("bogstav %1 %2").arg(tegn, farve.name(QColor::HexArgb)));
}

QIcon stopIkon() {
    return skive(QStringLiteral("process-stop"), QColor(200, 40, 40), [](QPainter& p, int side) {
        // A raised open hand, drawn on a 32 x 32 grid: four fingers, the thumb, the palm.
        p.scale(side / 32.0, side / 32.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const qreal fingre[][2] = {{9.5, 9}, {13.2, 6.5}, {16.9, 6}, {20.6, 8}};
        for (const auto& [x, top] : fingre)
            p.drawRoundedRect(QRectF(x, top, 3.2, 14), 1.6, 1.6);
        p.save();
        p.translate(22, 18);
        p.rotate(-35);
        p.drawRoundedRect(QRectF(-1.6, -8, 3.4, 10), 1.7, 1.7);
        p.restore();
        p.drawRoundedRect(QRectF(9.5, 14, 14.3, 11), 4, 4);
    });
}

QImage overskriftBaggrund(const QColor& farve) {
    const QColor lys = QColor::fromRgbF(farve.redF() * 0.7f + 0.3f, farve.greenF() * 0.7f + 0.3f,
                                        farve.blueF() * 0.7f + 0.3f);
    return lodretBane(36, {{0, lys}, {0.45, farve}, {1, farve.darker(160)}});
}

QPixmap skillestribe() {
    return QPixmap::fromImage(
        lodretBane(5, {{0, Qt::white}, {0.5, QColor(166, 202, 240)}, {1, QColor(0, 0, 128)}}));
}

QPixmap picClosed() {
    QPixmap pix(32, 36);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bue;
    bue.moveTo(9, 17);
    bue.lineTo(9, 11);
    bue.arcTo(QRectF(9, 3, 14, 16), 180, -180);
    bue.lineTo(23, 17);
    p.setPen(QPen(QColor(128, 128, 128), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bue);
    QLinearGradient g(0, 16, 0, 34);
    g.setColorAt(0, QColor(255, 220, 80));
    g.setColorAt(1, QColor(180, 130, 0));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4.5, 16.5, 23, 18), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 0));
    p.drawEllipse(QRectF(14, 21, 4, 4));
    p.drawRect(QRectF(15, 24, 2, 6));
    return pix;
}

} // namespace Billeder
