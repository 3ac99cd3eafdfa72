/*
 * Fills a new data root with shipped starting content, guarded by a marker file in the root.
 * begynd makes the root and the marker, fill copies without overwriting and removes the marker
 * only after copying, and nyRod counts a root that still holds the marker as new, so an
 * interrupted fill is redone on the next start.
 */
#include "firststart.h"

#include "datafolders.h"
#include "fileops.h"
#include "shippeddata.h"
#include "tavlixerror.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FirstStart {

namespace {

QString maerke(const DataFolders& folders) {
    return folders.programDir + QStringLiteral("/.tavlix-fyldes");
}

} // namespace

bool nyRod(const DataFolders& folders) {
    return !QFileInfo::exists(folders.programDir) || QFileInfo::exists(maerke(folders));
}

void begynd(const DataFolders& folders) {
    FileOps::createFolder(folders.programDir);
    QFile f(maerke(folders));
    if (!f.open(QIODevice::WriteOnly))
        throw TavlixError(QStringLiteral("Filen \"%1\" kan ikke oprettes.")
                              .arg(QDir::toNativeSeparators(f.fileName())));
}

QStringList fill(const DataFolders& folders, const QString& templateDir) {
    const QStringList copied = ShippedData::copyTree(templateDir, folders.programDir);
    const QString options = QDir(folders.programDir).relativeFilePath(folders.optFilnavn);
    // Only an options file that this fill copied is touched; one already in the root stays as it
    // was.
    if (copied.contains(options)) {
        QStringList lines = TextFile::read(folders.optFilnavn);
        // A relative third line such as "a.txt" becomes the participant folder plus "/a.txt"; an
        // empty or absolute one stays.
        if (lines.size() >= 3 && !lines[2].isEmpty() && QDir::isRelativePath(lines[2])) {
            lines[2] = folders.deltagerDir + u'/' + lines[2];
            TextFile::write(folders.optFilnavn, lines);
        }
    }
    QFile::remove(maerke(folders));
    return copied;
}

void fillShipped(const DataFolders& folders) {
    const QString templateDir = ShippedData::subfolder(QString::fromUtf16(templateName));
    if (templateDir.isEmpty()) {
        QFile::remove(maerke(folders));
        return;
    }
    fill(folders, templateDir);
}

} // namespace FirstStart
