#include "styles.h"

#include "messages.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace Styles {

namespace {

const QString kSystem = QStringLiteral("Windows");

// The colours a theme chooses; Fusion derives bevels and shadows from them.
struct Theme {
    const char* name;
    QRgb window, windowText, base, alternateBase, button, highlight, highlightedText, link, tipBase;
};

// Carbon and Jet are dark; the rest are light and tinted.
constexpr Theme kThemes[] = {
    {"Aqua Light Slate", 0xE3EBF0, 0x1F2D3A, 0xFFFFFF, 0xEEF4F7, 0xD2E1E8, 0x2F8CA8, 0xFFFFFF,
     0x1B6F8A, 0xF4FAFC},
    {"Carbon", 0x2D2D2D, 0xE2E2E2, 0x1F1F1F, 0x282828, 0x3B3B3B, 0x4A88C7, 0xFFFFFF, 0x7FB8EE,
     0x3B3B3B},
    {"Iceberg Classico", 0xEDF1F4, 0x1A2632, 0xFFFFFF, 0xF3F6F9, 0xDCE4EB, 0x4F7FAA, 0xFFFFFF,
     0x2D5F8C, 0xFAFCFD},
    {"Jet", 0x181B20, 0xD6DCE3, 0x101215, 0x181B1F, 0x272C33, 0x1F8A9C, 0xFFFFFF, 0x5CC8DA,
     0x272C33},
    {"Lavender Classico", 0xEEEAF4, 0x2A2238, 0xFFFFFF, 0xF5F2FA, 0xDDD5EA, 0x7A5FB0, 0xFFFFFF,
     0x5B3F94, 0xFAF8FD},
    {"Sky", 0xE6F2FB, 0x10293E, 0xFFFFFF, 0xEFF7FD, 0xCBE3F4, 0x2C7FC0, 0xFFFFFF, 0x1763A3,
     0xF5FAFE},
    {"Smokey Quartz Kamri", 0xE8E3DE, 0x2F2925, 0xFBF9F7, 0xF2EEEA, 0xD7CEC5, 0x84654F, 0xFFFFFF,
     0x6F4E37, 0xFAF7F4},
};

QColor mix(QRgb a, QRgb b, double t) {
    const QColor x(a), y(b);
    return QColor::fromRgbF(x.redF() + (y.redF() - x.redF()) * t,
                            x.greenF() + (y.greenF() - x.greenF()) * t,
                            x.blueF() + (y.blueF() - x.blueF()) * t);
}

QPalette paletteOf(const Theme& t) {
    QPalette p(QColor(t.button), QColor(t.window));
    p.setColor(QPalette::WindowText, QColor(t.windowText));
    p.setColor(QPalette::Text, QColor(t.windowText));
    p.setColor(QPalette::ButtonText, QColor(t.windowText));
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Base, QColor(t.base));
    p.setColor(QPalette::AlternateBase, QColor(t.alternateBase));
    p.setColor(QPalette::Highlight, QColor(t.highlight));
    p.setColor(QPalette::HighlightedText, QColor(t.highlightedText));
    p.setColor(QPalette::Link, QColor(t.link));
    p.setColor(QPalette::LinkVisited, mix(t.link, t.windowText, 0.35));
    p.setColor(QPalette::ToolTipBase, QColor(t.tipBase));
    p.setColor(QPalette::ToolTipText, QColor(t.windowText));
    p.setColor(QPalette::PlaceholderText, mix(t.windowText, t.base, 0.45));
    // Disabled text sits halfway to its background: visible but plainly off.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, mix(t.windowText, t.window, 0.5));
    p.setColor(QPalette::Disabled, QPalette::Highlight, mix(t.highlight, t.window, 0.5));
    p.setColor(QPalette::Inactive, QPalette::Highlight, mix(t.highlight, t.window, 0.25));
    return p;
}

// The look the platform gave the program, kept from before any theme was set.
struct SystemLook {
    QString styleName;
    QPalette palette;
};

const SystemLook& systemLook() {
    static const SystemLook look{QApplication::style()->name(), QApplication::palette()};
    return look;
}

QString g_current = kSystem;

} // namespace

QStringList names() {
    QStringList list{kSystem};
    for (const Theme& t : kThemes)
        list.append(QString::fromLatin1(t.name));
    return list;
}

QString current() {
    return g_current;
}

bool setCurrent(const QString& name, bool showError) {
    const SystemLook& look = systemLook();
    if (name.compare(kSystem, Qt::CaseInsensitive) == 0) {
        QApplication::setStyle(QStyleFactory::create(look.styleName));
        QApplication::setPalette(look.palette);
        g_current = kSystem;
        return true;
    }
    for (const Theme& t : kThemes) {
        const QString themeName = QString::fromLatin1(t.name);
        if (name.compare(themeName, Qt::CaseInsensitive) != 0)
            continue;
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(paletteOf(t));
        g_current = themeName;
        return true;
    }
    if (showError)
        Messages::errorClose(QStringLiteral("Style '%1' not found").arg(Messages::citat(name)));
    return false;
}

} // namespace Styles
