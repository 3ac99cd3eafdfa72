/*
 * Keeps the entry lines, the selected row and the loaded file's encoding in step; every edit acts
 * on the selected row and leaves m_current valid or -1.
 */
#include "entrylist.h"

#include "fileops.h"
#include "filnavne.h"
#include "shelving.h"

void EntryList::setCurrent(int row) {
    // Rows out of range, such as 5 in a three-line list, become -1.
    m_current = row >= 0 && row < count() ? row : -1;
}

void EntryList::append(const QString& line) {
    m_lines.append(line);
}

void EntryList::removeCurrent() {
    if (!hasCurrent())
        return;
    m_lines.removeAt(m_current);
    m_current = -1;
}

void EntryList::moveUp() {
    if (!canMoveUp())
        return;
    m_lines.swapItemsAt(m_current, m_current - 1);
    --m_current;
}

void EntryList::moveDown() {
    if (!canMoveDown())
        return;
    m_lines.swapItemsAt(m_current, m_current + 1);
    ++m_current;
}

void EntryList::replaceCurrent(const QString& line) {
    if (hasCurrent())
        m_lines[m_current] = line;
}

void EntryList::clear() {
    m_lines.clear();
    m_current = -1;
    m_encoding = TextEncoding::Ansi;
}

void EntryList::load(const QString& path) {
    TextEncoding encoding = TextEncoding::Ansi;
    // The read goes into locals first; the members change only after it returns.
    QStringList lines = TextFile::read(path, &encoding);
    m_lines = std::move(lines);
    m_current = -1;
    m_encoding = encoding;
}

QString EntryList::save(const QString& folder, const QString& name) const {
    if (name.isEmpty())
        return QStringLiteral("Der mangler et filnavn.");
    // The name is checked as a plain file name before anything is written.
    if (QString why = FileOps::plainNameError(name); !why.isEmpty())
        return why;
    // A file listed as name is written again under its own name ("Hold.TXT").
    TextFile::write(stiTil(folder, filnavnFor(folder, name)), m_lines, m_encoding);
    return {};
}
