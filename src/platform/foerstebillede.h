#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

// Runs a function once each of some windows has its first frame on screen: after
// the update that painted the last of them, whichever of its widgets painted (a
// window covered by a child gets no paint event of its own), has been flushed.
class FoersteBillede : public QObject {
public:
    FoersteBillede(const QList<const QWidget*>& vinduer, std::function<void()> saa,
                   QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<const QWidget*> m_mangler;
    std::function<void()> m_saa;
};
