/*
 * On a shortcut-override key in an edit box, looks for an enabled action in the edit's window
 * whose shortcut matches the key exactly. If one matches, the box leaves the key, so the action
 * runs.
 */
#include "genvejsvagt.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

void Genvejsvagt::beskyt(QWidget* edit) {
    // Parented to edit, so the filter is deleted with it.
    edit->installEventFilter(new Genvejsvagt(edit));
}

bool Genvejsvagt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence trykket(key->keyCombination());
    const QList<QAction*> actions =
        static_cast<QWidget*>(watched)->window()->findChildren<QAction*>();
    for (const QAction* action : actions) {
        if (action->isEnabled() &&
            action->shortcut().matches(trykket) == QKeySequence::ExactMatch) {
            // Not taken by the edit box: the shortcut map then runs the action.
            event->ignore();
            return true;
        }
    }
    return false;
}
