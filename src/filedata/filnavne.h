#pragma once

#include <QList>
#include <QString>

// A text file as a list shows it: its name without ".txt", and the file's own name in
// its folder, whatever the case of its extension.
struct Filnavn {
    QString navn;
    QString fil;
};

// Adds to list the text files in folder, in a stable Danish name order. Topic and
// participant files are known by these names. A file whose own name could not be
// loaded or moved (a name the plain-name rules refuse) is left out.
void hentFilnavne(const QString& folder, QList<Filnavn>& list);

// The file name in folder of the text file listed as navn: the listed file itself when
// there is one, otherwise navn + ".txt".
QString filnavnFor(const QString& folder, const QString& navn);
