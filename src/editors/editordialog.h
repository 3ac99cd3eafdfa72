#pragma once

#include <QDialog>
#include <QPointer>

// Base of the editors and the question window: modal, Tahoma 11 pixels, only a close
// box; reports its activation and the hints of its controls, so the control panel can
// show them in its status bar. It opens above the window that opens it (its owner,
// which it blocks) and centred on the board, inside the screen.
class EditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit EditorDialog(QWidget* parent);

    // A designed pixel size as a point size, which Qt scales by the screen's
    // logical dots per inch.
    static qreal pixelsAsPoints(int pixels);

    // The window it is centred on when shown (the board), and the owner it opens
    // above when no window of the program is active (the control panel).
    void setPlacement(QWidget* centreOn, QWidget* owner);

signals:
    // The window became the active window.
    void activated();
    // A control's hint (status tip) is to be shown; empty when the pointer left it.
    void hint(const QString& text);

protected:
    bool event(QEvent* e) override;
    void setVisible(bool visible) override;
    // The free area of the screen it opens on.
    QRect screenArea() const;
    // What the window system's frame adds to the window's size, estimated before it
    // is first shown.
    QSize frameSize() const;
    // Call once the controls are made: Enter never presses a button of the window.
    void noDefaultButtons();

private:
    void placeAndOwn();
    // True when window is owner or owned by it, directly or through other windows: owning
    // such a window would close a loop that Qt's modality checks never leave.
    static bool ownedBy(const QWidget* window, const QWidget* owner);

    QPointer<QWidget> m_centreOn;
    QPointer<QWidget> m_owner;
};
