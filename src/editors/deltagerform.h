#pragma once

#include "datafolders.h"
#include "entrylist.h"
#include "fileeditor.h"

class EntryBox;
class FileListBox;

// "Deltagere": choose the participant file for the game and write participant files.
// A click on a file loads it for editing. Closes with OK through "Indfør og luk" or a
// double click on a file; the caller then reads the name in deltagerEdit.
class Tdeltagerform : public FileEditor {
    Q_OBJECT
public:
    Tdeltagerform(const DataFolders& folders, TspmForm& spm, QWidget* parent = nullptr);

    // Refills deltagerListe and empties deltagerEdit.
    void loadDeltagerfiler();
    // Empties renameEdit, deltagerEdit, delEdit, the entries and filnavnEdit.
    void clearAll();

    EntryList entries;

    FileListBox* deltagerListe;
    QLineEdit* renameEdit;
    QLineEdit* deltagerEdit;
    QLineEdit* delEdit;
    EntryBox* delListe;
    QLineEdit* filnavnEdit;
    QPushButton* Button1;
    QPushButton* infoKnap;
    QPushButton* Knap2;
    QPushButton* Knap3;
    QPushButton* Knap4;

    QAction* AloadDeltagerfil;
    QAction* AmakeFile;
    QAction* AinsertDeltager;
    QAction* aNyDeltagerfil;
    QAction* aSlet;
    QAction* aFlytUp;
    QAction* aFlytNed;
    QAction* aDeltagerSletFil;
    QAction* aDeltagerRedigerFilnavn;
    QAction* aDeltagerRename;

protected:
    void updateActions() override;

private:
    void makeActions();
    QWidget* makeFileSide();
    QWidget* makeEntrySide();
    void connectActions();
    void vaelgFil();

    DataFolders m_folders;
};
