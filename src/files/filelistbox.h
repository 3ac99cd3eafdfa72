#pragma once

#include <QListWidget>

// A list box of file names that reports the user's choices only: a click (also on the
// item already selected or on an empty list), a change of the selection with the
// keyboard, and a double click. Refilling the list from code reports nothing.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr) : QListWidget(parent) {}

    // Name of the selected file; empty when none is selected.
    QString valgtNavn() const;

signals:
    void valgt();
    void dobbeltKlik();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
