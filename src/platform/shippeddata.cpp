#include "shippeddata.h"

#include "fileops.h"
#include "tavlixerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ShippedData {

namespace {

const QString kName = QStringLiteral("tavlix");

bool isDir(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(path) : c;
}

} // namespace

bool insideTree(const QString& programDir, const QString& buildTree) {
    return !buildTree.isEmpty() &&
           (canonical(programDir) + u'/').startsWith(canonical(buildTree) + u'/');
}

bool runsFromBuildTree() {
    return insideTree(QCoreApplication::applicationDirPath(), QStringLiteral(TAVLIX_BUILD_TREE));
}

QString folderFrom(const QString& programDir, const QString& buildTree, const QString& buildData) {
    if (isDir(buildData) && insideTree(programDir, buildTree))
        return QDir::cleanPath(buildData);
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation, kName,
                                                     QStandardPaths::LocateDirectory);
    if (!installed.isEmpty())
        return QDir::cleanPath(installed);
    const QString beside = programDir + QStringLiteral("/../share/") + kName;
    return isDir(beside) ? canonical(beside) : QString();
}

QString folder() {
    return folderFrom(QCoreApplication::applicationDirPath(), QStringLiteral(TAVLIX_BUILD_TREE),
                      QStringLiteral(TAVLIX_BUILD_DATA));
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
    files.sort();

    QStringList copied;
    FileOps::createFolder(target);
    for (const QString& rel : files) {
        const QString to = target + u'/' + rel;
        const QFileInfo info(to);
        if (info.exists() || info.isSymLink())
            continue;
        FileOps::createFolder(info.absolutePath());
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
