#pragma once

#include <QDialog>

// Base of the editors and the question window: modal, Tahoma 11 pixels, only a close
// box; reports its activation and the hints of its controls, so the control panel can
// show them in its status bar.
class EditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit EditorDialog(QWidget* parent);

signals:
    // The window became the active window.
    void activated();
    // A control's hint (status tip) is to be shown; empty when the pointer left it.
    void hint(const QString& text);

protected:
    bool event(QEvent* e) override;
    // Call once the controls are made: Enter never presses a button of the window.
    void noDefaultButtons();
};
