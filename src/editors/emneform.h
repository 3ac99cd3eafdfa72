#pragma once

#include "datafolders.h"
#include "emneliste.h"
#include "fileeditor.h"

class EntryBox;
class FileListBox;
class QButtonGroup;
class QGroupBox;

// "Tavlixs emner": choose the topic file for the game and write topic files of both
// types. Closes with OK through "Indfør og luk" or a double click on a file; the caller
// then reads emneType() and the name in emneEdit.
class Temneform : public FileEditor {
    Q_OBJECT
public:
    Temneform(const DataFolders& folders, TspmForm& spm, QWidget* parent = nullptr);

    // The selected topic type: 0 "Med fast kategori", 1 "Med flere kategorier".
    int emneType() const { return entries.emneType(); }
    // Refills emneListe with the files of the selected type and empties emneEdit.
    void loadEmnefiler();
    // Empties every edit box and the entries.
    void clearAll();

    EmneListe entries;

    QGroupBox* emnetypeValg;
    QButtonGroup* emnetypeKnapper;
    FileListBox* emneListe;
    QLineEdit* renameEdit;
    QLineEdit* emneEdit;
    QLineEdit* kategoriEdit;
    QLineEdit* ordEdit;
    EntryBox* nyEmneListe;
    QLineEdit* redigerEdit;
    QLineEdit* filnavnEdit;
    QPushButton* infoKnap;
    QPushButton* Knap1;
    QPushButton* Knap3;
    QPushButton* NytEmneKnap;
    QPushButton* Knap4;

    QAction* AloadEmnefil;
    QAction* AmakeFile;
    QAction* AinsertKategori;
    QAction* AinsertOrd;
    QAction* aSlet;
    QAction* aFlytUp;
    QAction* aFlytNed;
    QAction* aRediger;
    QAction* aErstat;
    QAction* aEmneSletFil;
    QAction* aEmneRediger;
    QAction* aEmneRedigerFilnavn;
    QAction* aEmneRename;

protected:
    void updateActions() override;

private:
    void makeActions();
    QWidget* makeFileSide();
    QWidget* makeEntrySide();
    void connectActions();
    QString emneDir() const;
    QString lagerDir() const;

    DataFolders m_folders;
};
