/*
 * Locates the data folder shipped with the program and copies its files into a user's folder.
 * buildTreeOf walks up from the program's folder looking for the build marker. place picks the
 * build-tree or installed relative path from that result. folderFrom and subfolder return the path
 * only when it is an existing folder. copyTree fills a target without touching files already
 * there.
 */
#include "shippeddata.h"

#include "fileops.h"
#include "tavlixerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace ShippedData {

namespace {

bool isDir(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// canonicalFilePath resolves links but is empty for a path that does not exist, so the cleaned
// path stands in.
QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(path) : c;
}

} // namespace

QString buildTreeOf(const QString& programDir) {
    QDir dir(programDir);
    // A do-while, so programDir itself is checked first; cdUp fails at the root, which ends the
    // walk with an empty result.
    do {
        if (QFileInfo::exists(dir.filePath(QStringLiteral(TAVLIX_BUILD_MARKER))))
            return dir.absolutePath();
    } while (dir.cdUp());
    return {};
}

bool runsFromBuildTree() {
    return !buildTreeOf(QCoreApplication::applicationDirPath()).isEmpty();
}

// E.g. with no marker above /opt/x/bin and installed "../share/d", cleanPath turns
// /opt/x/bin/../share/d into /opt/x/share/d.
QString place(const QString& programDir, const QString& inBuildTree, const QString& installed) {
    const QString tree = buildTreeOf(programDir);
    return QDir::cleanPath(tree.isEmpty() ? programDir + u'/' + installed
                                          : tree + u'/' + inBuildTree);
}

QString folderFrom(const QString& programDir) {
    const QString path = place(programDir, QStringLiteral(TAVLIX_DATA_IN_BUILD),
                               QStringLiteral(TAVLIX_DATA_INSTALLED));
    return isDir(path) ? canonical(path) : QString();
}

QString folder() {
    return folderFrom(QCoreApplication::applicationDirPath());
}

QString subfolder(const QString& name) {
    const QString root = folder();
    if (root.isEmpty())
        return {};
    const QString path = root + u'/' + name;
    return isDir(path) ? path : QString();
}

QStringList copyTree(const QString& source, const QString& target) {
    if (!isDir(source))
        throw TavlixError(
            QStringLiteral("Mappen \"%1\" findes ikke.").arg(QDir::toNativeSeparators(source)));
    const QDir from(source);
    QStringList files;
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(from.relativeFilePath(it.next()));
    // Sorting makes the copy order and the returned list the same on every run, whatever order the
    // folder listing gives.
    files.sort();

    QStringList copied;
    FileOps::createFolder(target);
    for (const QString& rel : files) {
        const QString to = target + u'/' + rel;
        const QFileInfo info(to);
        // A dangling link reports exists() as false, so isSymLink is checked too: any taken name
        // is skipped, never replaced.
        if (info.exists() || info.isSymLink())
            continue;
        FileOps::createFolder(info.absolutePath());
        // A failure throws after earlier files were copied; those stay in target.
        if (!QFile::copy(from.filePath(rel), to))
            throw TavlixError(QStringLiteral("Filen \"%1\" kan ikke oprettes.")
                                  .arg(QDir::toNativeSeparators(to)));
        // Installed files are read-only; the user's copies are theirs to edit.
        QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner | QFile::ReadOwner);
        copied.append(rel);
    }
    return copied;
}

} // namespace ShippedData
