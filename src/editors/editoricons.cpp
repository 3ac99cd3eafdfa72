/*
 * Gives each editor glyph an icon: themeIcon is handed the glyph's theme name and a function that
 * draws a replacement picture, antialiased on a transparent 32 by 32 pixmap and passed through
 * medLysRand. The theme name table and the drawing switch cover the same glyphs.
 */
#include "editoricons.h"

#include "themeicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const char* themeName(Glyph glyph) {
    switch (glyph) {
    case Glyph::Up:
        return "go-up";
    case Glyph::Down:
        return "go-down";
    case Glyph::Remove:
        return "list-remove";
    case Glyph::Edit:
        return "accessories-text-editor";
    case Glyph::Replace:
        return "dialog-ok-apply";
    case Glyph::Store:
        return "folder";
    case Glyph::Open:
        return "document-open";
    case Glyph::EditName:
        return "insert-text";
    case Glyph::Rename:
        return "document-save-as";
    case Glyph::Question:
        return "dialog-question";
    }
    return "";
}

// Drawn on a 32x32 grid.
void draw(QPainter& p, Glyph glyph) {
    const QColor ink(40, 60, 110);
    // Default pen for outlines: 3 wide with round ends and joins; cases with their own colour or
    // width set the pen again.
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (glyph) {
    case Glyph::Up:
    case Glyph::Down: {
        // One upward arrow: tip at (16,4), head base at y 18, shaft from x 12 to x 20 down to y
        // 28.
        QPainterPath arrow;
        arrow.moveTo(16, 4);
        arrow.lineTo(28, 18);
        arrow.lineTo(20, 18);
        arrow.lineTo(20, 28);
        arrow.lineTo(12, 28);
        arrow.lineTo(12, 18);
        arrow.lineTo(4, 18);
        arrow.closeSubpath();
        if (glyph == Glyph::Down)
            arrow = QTransform(1, 0, 0, -1, 0, 32).map(arrow);
        p.fillPath(arrow, ink);
        break;
    }
    case Glyph::Remove:
        p.setPen(QPen(QColor(160, 20, 20), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(7, 7, 25, 25);
        p.drawLine(25, 7, 7, 25);
        break;
    case Glyph::Edit:
        p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(24, 4, 10, 22);
        p.setPen(QPen(ink, 2));
        p.drawLine(8, 25, 5, 28);
        p.drawLine(5, 28, 26, 28);
        break;
    case Glyph::Replace:
        p.setPen(QPen(QColor(10, 90, 30), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(5, 17), QPoint(13, 25), QPoint(27, 7)}));
        break;
    case Glyph::Store:
        p.drawRect(5, 14, 22, 14);
        p.drawLine(16, 3, 16, 20);
        p.drawPolyline(QPolygon({QPoint(10, 14), QPoint(16, 20), QPoint(22, 14)}));
        break;
    case Glyph::Open:
    case Glyph::Rename:
        p.drawRect(6, 3, 18, 26);
        p.drawLine(10, 10, 20, 10);
        p.drawLine(10, 16, 20, 16);
        if (glyph == Glyph::Rename) {
            p.setPen(QPen(QColor(160, 85, 10), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(14, 24, 29, 24);
            p.drawPolyline(QPolygon({QPoint(24, 19), QPoint(29, 24), QPoint(24, 29)}));
        }
        break;
    case Glyph::EditName:
        p.drawRect(3, 9, 26, 14);
        p.drawLine(20, 5, 20, 27);
        break;
    case Glyph::Question: {
        // A filled blue disc with no outline, then the mark in white with no fill.
        p.setBrush(QColor(60, 110, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 30, 30);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree: the hook starts at 180 degrees and sweeps 250
        // degrees clockwise over the 12 by 12 box at (10,6).
        p.drawArc(10, 6, 12, 12, 180 * 16, -250 * 16);
        p.drawLine(16, 18, 16, 20);
        p.drawPoint(16, 26);
        break;
    }
    }
}

} // namespace

QIcon editorIcon(Glyph glyph) {
    // The lambda captures the glyph by value, so it stays valid whenever themeIcon calls it.
    return themeIcon(QString::fromLatin1(themeName(glyph)), [glyph] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, glyph);
        // The painter is ended before the pixmap is passed on, so each stroke is in it.
        p.end();
        return QIcon(medLysRand(pixmap));
    });
}
