#pragma once

#include "filnavne.h"

#include <QListWidget>

// A list box of file names that reports the user's choices only: a click (also on the
// item already selected or on an empty list), a change of the selection with the
// keyboard, and a double click. Refilling the list from code reports nothing.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr) : QListWidget(parent) {}

    // Shows the names of filer; each keeps its own file name behind it.
    void fyld(const QList<Filnavn>& filer);
    // Name of the selected file; empty when none is selected.
    QString valgtNavn() const;
    // The selected file's own name in its folder ("Dyr.TXT"); empty when none is selected.
    QString valgtFil() const;

signals:
    void valgt();
    void dobbeltKlik();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
