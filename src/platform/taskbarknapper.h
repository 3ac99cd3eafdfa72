#pragma once

#include <QList>
#include <QObject>

#include <memory>

class QAction;
class QWidget;

// Buttons in a window's taskbar thumbnail, where the desktop offers them (Windows):
// one per action, in order, with the action's icon and tooltip and enabled with it; a
// click triggers the action. Elsewhere there are none, and the same actions are
// reached through the tray and the window's own menu.
class TaskbarKnapper : public QObject {
    Q_OBJECT
public:
    TaskbarKnapper(QWidget* vindue, const QList<QAction*>& handlinger);
    ~TaskbarKnapper() override;

    // True once the taskbar has taken the buttons.
    bool vist() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
