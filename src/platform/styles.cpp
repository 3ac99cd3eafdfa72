#include "styles.h"

#include "messages.h"
#include "themeicon.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace Styles {

namespace {

const QString kSystem = QStringLiteral("Windows");

// The colours a theme chooses; Fusion derives bevels and shadows from them, and the
// board's frames follow the button colour. overskrift is the band of the board's headers.
struct Theme {
    const char* name;
    QRgb window, windowText, base, alternateBase, button, highlight, highlightedText, link, tipBase,
        overskrift;
};

// Carbon and Jet are dark; each light design has a hue of its own, strong enough to
// tell apart on a projector: mint aqua, ice cyan, lavender, sky blue and smoky brown.
constexpr Theme kThemes[] = {
    {"Aqua Light Slate", 0xC2E6D0, 0x0D2B24, 0xFFFFFF, 0xEAF6F1, 0x9FD4B6, 0x00796B, 0xFFFFFF,
     0x00695C, 0xF0FAF6, 0x00695C},
    {"Carbon", 0x2D2D2D, 0xE2E2E2, 0x1F1F1F, 0x282828, 0x3B3B3B, 0x4A88C7, 0xFFFFFF, 0x7FB8EE,
     0x3B3B3B, 0x404040},
    {"Iceberg Classico", 0xCFE3EE, 0x10262E, 0xFFFFFF, 0xEEF7FA, 0xB5D5E5, 0x2F6F8F, 0xFFFFFF,
     0x1F5A78, 0xF6FBFD, 0x2F4F6E},
    {"Jet", 0x181B20, 0xD6DCE3, 0x101215, 0x181B1F, 0x272C33, 0x1F8A9C, 0xFFFFFF, 0x5CC8DA,
     0x272C33, 0x0E4A56},
    {"Lavender Classico", 0xD2C2EC, 0x24183A, 0xFDFBFF, 0xF1ECF8, 0xBCA6DE, 0x6A46A8, 0xFFFFFF,
     0x56358F, 0xF8F5FC, 0x4B2F7F},
    {"Sky", 0xACD3F5, 0x0A2740, 0xFFFFFF, 0xE3F1FD, 0x8CC3EE, 0x1769B5, 0xFFFFFF, 0x0F5A9E,
     0xEEF7FE, 0x1A5FA8},
    {"Smokey Quartz Kamri", 0xD8CCBF, 0x2A211B, 0xFBF8F5, 0xEFE8E1, 0xC1B09E, 0x7A5232, 0xFFFFFF,
     0x66421F, 0xF8F4EF, 0x5A3C26},
};

// The headers' band in the platform's own look: navy.
constexpr QRgb kSystemOverskrift = 0x000080;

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

// Fusion draws the rings of radio buttons and the boxes of check boxes in a shade of
// the window colour that is barely seen on a dark design (about 1.3 : 1), so an unset
// choice looked disabled. These two are drawn here with an edge of at least 3 : 1
// against both the window and the field.
class TavlixStil : public QProxyStyle {
public:
    explicit TavlixStil(const QString& grundstil = QStringLiteral("Fusion"))
        : QProxyStyle(QStyleFactory::create(grundstil)) {}

    // A command link's arrow and the menu bar's overflow button are searched for in the
    // desktop's icon theme (every size folder, several names) only once they are shown:
    // most of the game's command links get an icon of their own at once, and the overflow
    // button shows only on a menu bar too narrow for its menus.
    QIcon standardIcon(StandardPixmap billede, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (billede != SP_CommandLink && billede != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(billede, option, widget);
        return vedBrug([grund = QPointer<QStyle>(baseStyle()),
                        billede] { return grund ? grund->standardIcon(billede) : QIcon(); },
                       QStringLiteral("stil %1 %2").arg(baseStyle()->name()).arg(int(billede)));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorRadioButton && element != PE_IndicatorCheckBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QPalette& pal = option->palette;
        const bool til = option->state & (State_On | State_NoChange);
        const bool fokus =
            (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
        QColor kant = pal.color(QPalette::WindowText);
        kant = mix(kant.rgb(), pal.color(QPalette::Window).rgb(), 0.35);
        if (fokus || til)
            kant = pal.color(QPalette::Highlight);
        if (!(option->state & State_Enabled))
            kant = pal.color(QPalette::Disabled, QPalette::WindowText);
        const QColor bund = (option->state & State_Sunken) ? pal.color(QPalette::Button)
                                                           : pal.color(QPalette::Base);
        const QColor maerke = option->state & State_Enabled
                                  ? pal.color(QPalette::Text)
                                  : pal.color(QPalette::Disabled, QPalette::Text);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        const int side = std::min(option->rect.width(), option->rect.height());
        QRectF r(0, 0, side - 1.5, side - 1.5);
        r.moveCenter(QRectF(option->rect).center());
        painter->setPen(QPen(kant, 1.5));
        painter->setBrush(bund);
        if (element == PE_IndicatorRadioButton) {
            painter->drawEllipse(r);
            if (til) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(maerke);
                const qreal d = r.width() * 0.27;
                painter->drawEllipse(r.adjusted(d, d, -d, -d));
            }
        } else {
            painter->drawRoundedRect(r, 2, 2);
            const qreal w = r.width();
            painter->setPen(
                QPen(maerke, std::max(1.5, w / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            if (option->state & State_NoChange)
                painter->drawLine(QPointF(r.left() + w * 0.25, r.center().y()),
                                  QPointF(r.right() - w * 0.25, r.center().y()));
            else if (til)
                painter->drawPolyline(QPolygonF({{r.left() + w * 0.22, r.top() + w * 0.52},
                                                 {r.left() + w * 0.42, r.top() + w * 0.72},
                                                 {r.left() + w * 0.78, r.top() + w * 0.28}}));
        }
        painter->restore();
    }
};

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
QRgb g_overskrift = kSystemOverskrift;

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

QColor overskrift() {
    return QColor(g_overskrift);
}

bool setCurrent(const QString& name, bool showError) {
    const SystemLook& look = systemLook();
    if (name.compare(kSystem, Qt::CaseInsensitive) == 0) {
        g_current = kSystem;
        g_overskrift = kSystemOverskrift;
        // The platform's own style, unless it is Fusion, whose rings are drawn here too.
        if (look.styleName.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0)
            QApplication::setStyle(new TavlixStil(look.styleName));
        else
            QApplication::setStyle(QStyleFactory::create(look.styleName));
        QApplication::setPalette(look.palette);
        return true;
    }
    for (const Theme& t : kThemes) {
        const QString themeName = QString::fromLatin1(t.name);
        if (name.compare(themeName, Qt::CaseInsensitive) != 0)
            continue;
        // Known before the palette changes, which is what tells the windows to follow.
        g_current = themeName;
        g_overskrift = t.overskrift;
        QApplication::setStyle(new TavlixStil);
        QApplication::setPalette(paletteOf(t));
        return true;
    }
    if (showError)
        Messages::errorClose(QStringLiteral("Style '%1' not found").arg(Messages::citat(name)));
    return false;
}

} // namespace Styles
