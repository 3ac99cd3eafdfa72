#pragma once

#include <QString>
#include <QStringList>

// Adds to list the names, without ".txt", of the text files in folder, in a stable
// Danish name order. Topic and participant files are known by these names.
void hentFilnavne(const QString& folder, QStringList& list);
