#pragma once

#include <QString>

// The data folder tree. Paths are full and without a trailing separator.
struct DataFolders {
    QString programDir;  // the root
    QString deltagerDir; // participant files
    QString emneDir1;    // topic files with one fixed category
    QString emneDir2;    // topic files with a category per word
    QString tavlixsDir;  // the saved game
    QString optDir;      // the options file
    QString lagerDir1;   // shelved topic files from emneDir1
    QString lagerDir2;   // shelved topic files from emneDir2
    QString lagerDir;    // shelved participant files
    QString LydDir;      // WAV sound files
    QString optFilnavn;  // optDir + "/Options.txt"

    // The fixed root: C:\Tavlixmappe on Windows, ~/Tavlixmappe elsewhere.
    static QString defaultRoot();
    // Builds the paths under root without touching the disk.
    static DataFolders under(const QString& root);
    // Creates every missing folder, in the order of the tree; throws TavlixError.
    void create() const;
};
