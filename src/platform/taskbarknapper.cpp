/*
 * Build for desktops without thumbnail buttons: no button is made, and vist always answers false.
 */
#include "taskbarknapper.h"

#include <QWidget>

// Only Windows has thumbnail buttons.
struct TaskbarKnapper::Data {};

TaskbarKnapper::TaskbarKnapper(QWidget* vindue, const QList<QAction*>&) : QObject(vindue) {}

TaskbarKnapper::~TaskbarKnapper() = default;

bool TaskbarKnapper::vist() const {
    return false;
}
