/*
 * Fills a list widget with display names, each item holding its file's own name under a user data
 * role, and turns mouse and key input into the signals valgt and dobbeltKlik. Each event override
 * compares the current row before and after the base handler, so code that changes the list
 * reports nothing, while a left click or a keyboard move of the row does.
 */
#include "filelistbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// The role under which each item keeps the file's own name, read back by valgtFil.
constexpr int filRolle = Qt::UserRole;
}

// Only appends items; it never clears what the list already shows.
void FileListBox::fyld(const QList<Filnavn>& filer) {
    for (const Filnavn& f : filer) {
        auto* item = new QListWidgetItem(f.navn, this);
        item->setData(filRolle, f.fil);
    }
}

QString FileListBox::valgtNavn() const {
    // A current row of -1 means nothing is selected, giving an empty name.
    const QListWidgetItem* item = currentRow() >= 0 ? currentItem() : nullptr;
    return item ? item->text() : QString();
}

QString FileListBox::valgtFil() const {
    const QListWidgetItem* item = currentRow() >= 0 ? currentItem() : nullptr;
    return item ? item->data(filRolle).toString() : QString();
}

void FileListBox::mousePressEvent(QMouseEvent* e) {
    const int before = currentRow();
    QListWidget::mousePressEvent(e);
    // A left click reports even when the row stays the same or the list is empty; other buttons
    // report only when they moved the row.
    if (e->button() == Qt::LeftButton || currentRow() != before)
        emit valgt();
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QListWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit dobbeltKlik();
}

void FileListBox::keyPressEvent(QKeyEvent* e) {
    // Enter chooses the file as a double click does, for use without a mouse.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit dobbeltKlik();
        return;
    }
    // Arrow and page keys go to the base class; a report follows only when they moved the row.
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before)
        emit valgt();
}
