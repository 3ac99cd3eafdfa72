/*
 * Watches every paint event in the application through one event filter. Once each listed window
 * has had some widget painted, it removes the filter and queues the function to run once.
 */
#include "foerstebillede.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FoersteBillede::FoersteBillede(const QList<const QWidget*>& vinduer, std::function<void()> saa,
                               QObject* parent)
    : QObject(parent), m_mangler(vinduer), m_saa(std::move(saa)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FoersteBillede::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    // A paint of any widget counts for its top-level window. removeAll does nothing for windows
    // that are not listed or were already seen.
    m_mangler.removeAll(static_cast<QWidget*>(watched)->window());
    if (m_mangler.isEmpty()) {
        QCoreApplication::instance()->removeEventFilter(this);
        // The paint events come before the frame is flushed, in the same update.
        QTimer::singleShot(0, this, m_saa);
    }
    // Always false, so every paint still reaches its widget.
    return false;
}
