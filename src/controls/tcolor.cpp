#include "tcolor.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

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

namespace {

double luminans(const QColor& c) {
    const auto lineaer = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaer(c.redF()) + 0.7152 * lineaer(c.greenF()) + 0.0722 * lineaer(c.blueF());
}

QColor blandet(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

double Kontrast(const QColor& a, const QColor& b) {
    const double la = luminans(a);
    const double lb = luminans(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Laeselig(const QColor& tekst, const QColor& bund, double krav) {
    if (Kontrast(tekst, bund) >= krav)
        return tekst;
    // A little above the least, so rounding to 8-bit colours cannot fall below it.
    krav += 0.25;
    // Black or white reaches at least 4.58 on any colour; find the smallest step
    // (at most all the way, should krav be out of reach).
    const QColor maal =
        Kontrast(Qt::black, bund) >= Kontrast(Qt::white, bund) ? QColor(Qt::black) : Qt::white;
    double lav = 0;
    double hoej = 1;
    for (int i = 0; i < 12; ++i) {
        const double t = (lav + hoej) / 2;
        (Kontrast(blandet(tekst, maal, t), bund) >= krav ? hoej : lav) = t;
    }
    return blandet(tekst, maal, hoej);
}

QColor FeltTekst(const QColor& tekst, const QColor& bund) {
    if (Kontrast(tekst, bund) >= minKontrastFelt)
        return tekst;
    // Most of the way to black or white: all the way where the field is mid-toned.
    return Laeselig(tekst, bund, 15);
}
