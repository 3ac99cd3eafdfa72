#include "editordialog.h"

#include "windowplacement.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <QStatusTipEvent>

EditorDialog::EditorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    QFont f(QStringLiteral("Tahoma"));
    // 11 pixels on a screen of 96 dots an inch, larger where the desktop asks for it.
    f.setPointSizeF(pixelsAsPoints(11));
    setFont(f);
    setModal(true);
}

qreal EditorDialog::pixelsAsPoints(int pixels) {
    return pixels * 72.0 / 96.0;
}

void EditorDialog::setPlacement(QWidget* centreOn, QWidget* owner) {
    m_centreOn = centreOn;
    m_owner = owner;
}

QSize EditorDialog::frameSize() const {
    // The window system tells the frame once the window was shown; until then allow
    // for a usual title bar and border, so a window sized to the screen stays on it.
    const QSize known = frameGeometry().size() - size();
    return known.isEmpty() ? QSize(16, 40) : known;
}

QRect EditorDialog::screenArea() const {
    // It opens on the control panel's screen, never on the projector.
    const QWidget* on = WindowPlacement::panel();
    if (on == nullptr)
        on = m_centreOn ? m_centreOn.data() : this;
    return on->screen()->availableGeometry();
}

void EditorDialog::setVisible(bool visible) {
    // Placed before it is shown: moving a window while it is being shown leaves it
    // unpainted on X11.
    if (visible && !isVisible())
        placeAndOwn();
    QDialog::setVisible(visible);
}

bool EditorDialog::ownedBy(const QWidget* window, const QWidget* owner) {
    const QWindow* ownerHandle = owner->windowHandle();
    for (const QWindow* w = window->windowHandle(); w != nullptr; w = w->transientParent()) {
        if (w == ownerHandle)
            return true;
    }
    return false;
}

void EditorDialog::placeAndOwn() {
    if (windowHandle() == nullptr)
        create();
    // Owned by the window it opens from, so the window manager keeps it above that
    // window even when that one stays on top. Modal to its owner only: the settings
    // window beside the game stays usable.
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr || !owner->isVisible() || ownedBy(owner, this))
        owner = m_owner;
    if (owner != nullptr && owner->window()->windowHandle() != nullptr) {
        windowHandle()->setTransientParent(owner->window()->windowHandle());
        setWindowModality(Qt::WindowModal);
    } else {
        setWindowModality(Qt::ApplicationModal);
    }
    // A made window keeps the modality it was made with (application-wide for a modal
    // dialog) when only the kind of modality changes: hand the change on.
    windowHandle()->setModality(windowModality());
    if (WindowPlacement::panel() != nullptr) {
        WindowPlacement::vedPanelet(this);
        return;
    }
    const QWidget* on = m_centreOn ? m_centreOn.data() : owner;
    if (on != nullptr)
        move(
            WindowPlacement::forSpilleder(size() + frameSize(), screenArea(), on->frameGeometry()));
}

bool EditorDialog::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        emit hint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    if (e->type() == QEvent::WindowActivate)
        emit activated();
    return QDialog::event(e);
}

void EditorDialog::noDefaultButtons() {
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}
