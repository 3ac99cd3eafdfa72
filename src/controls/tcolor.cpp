#include "tcolor.h"

#include <QGuiApplication>
#include <QPalette>

QColor ColorToQColor(TColor c) {
    if (!IsSystemColor(c))
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    return ColorToQColor(c, QGuiApplication::palette());
}

QColor ColorToQColor(TColor c, const QPalette& palette) {
    switch (c) {
    case clBtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case clBtnShadow:
        return palette.color(QPalette::Active, QPalette::Dark);
    case clBtnHighlight:
        return palette.color(QPalette::Active, QPalette::Light);
    case clWindow:
        return palette.color(QPalette::Active, QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    default:
        break;
    }
    if (!IsSystemColor(c))
        return ColorToQColor(c);
    return QColor(Qt::black);
}

TColor QColorToColor(const QColor& c) {
    return RGBColor(c.red(), c.green(), c.blue());
}
