/*
 * Sets the shared window flags, font and modality, and turns status tips and window activation
 * into signals.
 */
#include "editordialog.h"

#include <QPushButton>
#include <QStatusTipEvent>

EditorDialog::EditorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setModal(true);
}

bool EditorDialog::event(QEvent* e) {
    // Status tips are accepted here and leave only through hint.
    if (e->type() == QEvent::StatusTip) {
        emit hint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    // Activation is reported and still passed on to QDialog.
    if (e->type() == QEvent::WindowActivate)
        emit activated();
    return QDialog::event(e);
}

void EditorDialog::noDefaultButtons() {
    // Only the buttons that are children at the time of the call are changed.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}
