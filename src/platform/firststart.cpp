/*
 * Fills a new data folder from the shipped template by copying its tree into the program folder.
 * If the options file is among the copied files, its third line is then pointed into the
 * deltagerDir folder. A missing template does nothing, and a TavlixError is shown as an error box.
 */
#include "firststart.h"

#include "datafolders.h"
#include "messages.h"
#include "shippeddata.h"
#include "tavlixerror.h"
#include "textfile.h"

#include <QDir>

namespace FirstStart {

QStringList fill(const DataFolders& folders, const QString& templateDir) {
    const QStringList copied = ShippedData::copyTree(templateDir, folders.programDir);
    const QString options = QDir(folders.programDir).relativeFilePath(folders.optFilnavn);
    if (copied.contains(options)) {
        QStringList lines = TextFile::read(folders.optFilnavn);
        // For example, a third line "hold.txt" becomes deltagerDir + "/hold.txt". An empty or
        // absolute line is kept, and a file of fewer than three lines is left as it is.
        if (lines.size() >= 3 && !lines[2].isEmpty() && QDir::isRelativePath(lines[2])) {
            lines[2] = folders.deltagerDir + u'/' + lines[2];
            TextFile::write(folders.optFilnavn, lines);
        }
    }
    return copied;
}

void fillShipped(const DataFolders& folders) {
    const QString templateDir = ShippedData::subfolder(QString::fromUtf16(templateName));
    if (templateDir.isEmpty())
        return;
    // A failed copy ends in an error message rather than stopping the caller.
    try {
        fill(folders, templateDir);
    } catch (const TavlixError& e) {
        Messages::error(e.message());
    }
}

} // namespace FirstStart
