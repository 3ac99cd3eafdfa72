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

QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(path) : c;
}

// Written under a name of its own and renamed when whole, so an interrupted copy
// never leaves a part of a file under its real name; renaming never overwrites. No
// flush to disk for each file (QFile::copy makes one): the template is the program's
// own and a first start interrupted is done again (FirstStart).
void kopier(const QString& fra, const QString& til) {
    const auto fejl = [&til] {
        return TavlixError(
            QStringLiteral("Filen \"%1\" kan ikke oprettes.").arg(QDir::toNativeSeparators(til)));
    };
    QFile ind(fra);
    QFile ud(til + QStringLiteral(".kopi"));
    if (!ind.open(QIODevice::ReadOnly) || !ud.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw fejl();
    const QByteArray bytes = ind.readAll();
    const bool skrevet = ud.write(bytes) == bytes.size() && ind.error() == QFile::NoError;
    ud.close();
    if (!skrevet || ud.error() != QFile::NoError || !ud.rename(til)) {
        ud.remove();
        throw fejl();
    }
    // Installed files are read-only; the user's copies are theirs to edit.
    QFile::setPermissions(til, QFile::permissions(fra) | QFile::WriteOwner | QFile::ReadOwner);
}

} // namespace

QString buildTreeOf(const QString& programDir) {
    QDir dir(programDir);
    do {
        if (QFileInfo::exists(dir.filePath(QStringLiteral(TAVLIX_BUILD_MARKER))))
            return dir.absolutePath();
    } while (dir.cdUp());
    return {};
}

bool runsFromBuildTree() {
    return !buildTreeOf(QCoreApplication::applicationDirPath()).isEmpty();
}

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
    files.sort();

    QStringList copied;
    FileOps::createFolder(target);
    for (const QString& rel : files) {
        const QString to = target + u'/' + rel;
        const QFileInfo info(to);
        if (info.exists() || info.isSymLink())
            continue;
        FileOps::createFolder(info.absolutePath());
        kopier(from.filePath(rel), to);
        copied.append(rel);
    }
    return copied;
}

} // namespace ShippedData
