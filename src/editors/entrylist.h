#pragma once

#include "textfile.h"

#include <QString>
#include <QStringList>

// The lines an editor is writing, in file order, with the entry selected in its list
// box and the encoding of the file they were last loaded from.
class EntryList {
public:
    const QStringList& lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    TextEncoding encoding() const { return m_encoding; }

    // The selected entry, -1 for none.
    int current() const { return m_current; }
    void setCurrent(int row);
    bool hasCurrent() const { return m_current >= 0; }
    bool canMoveUp() const { return m_current > 0; }
    bool canMoveDown() const { return hasCurrent() && m_current < count() - 1; }

    void append(const QString& line);
    // Removes the selected entry; nothing is selected afterwards.
    void removeCurrent();
    // Swap the selected entry with its neighbour; it stays selected.
    void moveUp();
    void moveDown();
    void replaceCurrent(const QString& line);
    // No entries; a new list is written in the plain encoding.
    void clear();

    // Replaces the entries with the lines of the file and keeps its encoding.
    // Throws TavlixError when it cannot be read; the entries then stay.
    void load(const QString& path);
    // Writes the entries to folder as name + ".txt". Returns the Danish reason when the
    // name cannot be used and nothing was written; empty when written. Throws
    // TavlixError when writing fails.
    QString save(const QString& folder, const QString& name) const;

private:
    QStringList m_lines;
    int m_current = -1;
    TextEncoding m_encoding = TextEncoding::Ansi;
};
