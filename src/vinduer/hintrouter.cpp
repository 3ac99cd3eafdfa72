/*
 * Splits hints at the first "|" into tooltip and status text, and forwards status-tip events from
 * the whole application to one handler. An application-wide filter follows window activation:
 * routing is on while the activated top-level window is registered, and off for any other until a
 * registered one activates again.
 */
#include "hintrouter.h"

#include <QAction>
#include <QCoreApplication>
#include <QStatusTipEvent>
#include <QWidget>

HintRouter::HintRouter(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {
    QCoreApplication::instance()->installEventFilter(this);
}

HintRouter::~HintRouter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void HintRouter::addWindow(QWidget* window) {
    m_windows.insert(window);
    // Removing the window on destruction keeps the set free of stale pointers.
    connect(window, &QObject::destroyed, this,
            [this, window] { m_windows.remove(static_cast<QWidget*>(window)); });
}

QString HintRouter::kortHint(const QString& hint) {
    return hint.section(QLatin1Char('|'), 0, 0);
}

QString HintRouter::langHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void HintRouter::setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(kortHint(hint));
    widget->setStatusTip(langHint(hint));
}

void HintRouter::setHint(QAction* action, const QString& hint) {
    action->setToolTip(kortHint(hint));
    action->setStatusTip(langHint(hint));
}

bool HintRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // Popups and tooltips are skipped, so opening a menu or tooltip leaves m_routing
            // unchanged.
            if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                m_routing = m_windows.contains(w);
        }
        break;
    case QEvent::StatusTip:
        // A tip travels up through the parents; showing it again on the way is harmless.
        if (m_routing)
            m_handler(static_cast<QStatusTipEvent*>(event)->tip());
        break;
    default:
        break;
    }
    // Always false: the filter only watches, and each event still reaches its target.
    return false;
}
