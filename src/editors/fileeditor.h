#pragma once

#include "editordialog.h"
#include "editoricons.h"
#include "shelving.h"

#include <QWidget>
#include <functional>

class EntryBox;
class EntryList;
class FileListBox;
class QAction;
class QLineEdit;
class QPushButton;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class TspmForm;

// A row of picture buttons and edit boxes under a list. Unlike a tool bar it never
// hides a button behind an overflow menu when a design spaces buttons wider.
class ToolRow : public QWidget {
    Q_OBJECT
public:
    ToolRow();
    // A flat 22-pixel button that shows action's picture and state and runs it.
    QToolButton* addButton(QAction* action);
    void addWidget(QWidget* widget);

private:
    QHBoxLayout* m_layout;
};

// What the topic and the participant editor share: their actions and buttons, the
// entry list with its delete and move commands, and shelving through the question
// window. The enabling rules are evaluated whenever something they read changes.
class FileEditor : public EditorDialog {
    Q_OBJECT
public:
    // Opens a help page by its tree node name; "Info" does nothing until it is set.
    std::function<void(const QString&)> helpInfo;
    // The own name in its folder ("Dyr.TXT") of the file shown as chosen; empty when none.
    QString chosenFile() const;

protected:
    FileEditor(TspmForm& spm, QWidget* parent);

    // Sets every action's enabled state from the window's state.
    virtual void updateActions() = 0;

    // A tool-bar action: only its picture shows, its hint as tooltip and status text.
    QAction* toolAction(const QString& hint, Glyph glyph);
    // An action shown by its caption on a push button.
    QAction* mainAction(const QString& caption);
    // A push button that shows action's caption and state and runs it.
    QPushButton* actionButton(QAction* action);
    // "Info": opens the help page of the tree node named node.
    QPushButton* infoButton(const QString& node, const QString& hint);
    // The file half at the left, a 5-pixel strip, the entry half at the right.
    void layOut(QWidget* fileSide, QWidget* entrySide);
    // A caption with a mnemonic (an "&" before its letter) for buddy: Alt and the letter
    // puts the focus there, and a screen reader names buddy by it.
    static QLabel* etiket(const QString& tekst, QWidget* buddy);
    // An edit box with its button at the right, added to column.
    static void addEditRow(QVBoxLayout* column, QWidget* edit, QWidget* button);
    // Refills list with the files in folder and empties chosen.
    void fillFileList(FileListBox* list, QLineEdit* chosen, const QString& folder);
    // Shows the file selected in list as chosen, keeping its own file name.
    void choose(const FileListBox* list, QLineEdit* chosen);
    // Runs kommando whenever action is triggered, at the command boundary: a file
    // that cannot be read, written or moved ends it with a message box.
    void naarUdfoert(QAction* action, std::function<void()> kommando);
    // Enter in edit runs action, only while it is enabled; any change updates the rules.
    void enterRuns(QLineEdit* edit, QAction* action);
    void watch(QLineEdit* edit);

    // Loads entries from the file at path unless it is larger than maks bytes, which
    // says so in a Danish message naming the kind of file (slags); false then.
    bool loadEntries(EntryList& entries, const QString& path, qint64 maks, const QString& slags);
    // The entries of a text typed or pasted into an edit box: one a line, without
    // trailing spaces and tabs, empty lines left out. Several lines only where flere
    // allows; ord for a word, which the board must be able to show. Otherwise a Danish
    // message says why and none are given.
    QStringList indtastning(const QString& tekst, bool flere, bool ord);
    // A text of several lines pasted or dropped into edit is refused before it shows
    // (the box keeps what it had), and the message says why.
    void kunEnLinje(QLineEdit* edit);
    // Shows entries in box and binds the delete and move commands to them.
    void bindEntries(EntryBox* box, EntryList& entries, QAction* slet, QAction* flytUp,
                     QAction* flytNed);
    // Shows all entries again after the whole list changed, keeping the selected one.
    void showEntries();
    // Add entries or replace the selected one, changing only those rows of the box, so
    // a long list stays quick to edit.
    void appendEntries(const QStringList& lines);
    void replaceCurrentEntry(const QString& line);

    Shelving shelving;

private:
    // Selects the entries' current row in the box without feeding it back.
    void selectCurrentRow();

    QLineEdit* m_chosen = nullptr;
    QString m_chosenFile;
    EntryBox* m_entryBox = nullptr;
    EntryList* m_entries = nullptr;
};
