#pragma once

#include "felter.h"

#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPoint>
#include <QRegion>
#include <QTest>

#include <functional>

// Records the paint events a widget receives; vedMaling runs at each.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* w, std::function<void()> vedMaling = {})
        : m_vedMaling(std::move(vedMaling)) {
        w->installEventFilter(this);
    }
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            regions.append(static_cast<QPaintEvent*>(e)->region());
            if (m_vedMaling)
                m_vedMaling();
        }
        return false;
    }

private:
    std::function<void()> m_vedMaling;
};

// Shows the widget and lets every pending paint happen, so that a test sees
// only the paints it causes itself.
inline bool visFaerdig(QWidget& w) {
    // A pointer left where a test moves it would send no move there.
    QCursor::setPos(0, 0);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return true;
}

// Puts a left press at p in the event queue, as when the user presses again before
// the program has finished with the last release.
inline void koeTryk(QWidget* w, QPoint p) {
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, QPointF(p),
                                                   w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
}

inline QPoint midt(const TFelter& g, int i) {
    const TRect& r = g.Felt()[i].IR;
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

inline QRegion feltRegion(const TFelter& g, int i) {
    return QRegion(g.Felt()[i].YR.ToQRectInclusive());
}

inline QList<int> states(const TFelter& g) {
    QList<int> s;
    for (const TFelt& f : g.Felt())
        s.append(f.FSit);
    return s;
}

inline QImage render(QWidget& w) {
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    w.render(&img);
    return img;
}

inline QColor px(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}
