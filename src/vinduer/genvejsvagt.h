#pragma once

#include <QObject>

// Lets the shortcuts of a window's actions win over the key bindings of an edit box
// in it: on X11 a line edit takes Ctrl+E as "end of line", so "Vælg emnefil" would
// never run while the guess box has the focus.
class Genvejsvagt : public QObject {
    Q_OBJECT
public:
    // Watches edit; the shortcuts are those of the actions held by edit's window.
    static void beskyt(QWidget* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
