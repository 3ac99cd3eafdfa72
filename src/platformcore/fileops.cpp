/*
 * File operations on the data folders, each failure thrown as a TavlixError whose message shows
 * paths with the platform's separators. moveFile checks both paths and the target's name before
 * touching the disk, and asks reason why a rename failed. listFiles returns matching names in
 * Danish order. plainNameError holds the rules for names a user types, and requirePlainName turns
 * its message into a throw.
 */
#include "fileops.h"

#include "danishorder.h"
#include "tavlixerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FileOps {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// QFileInfo::exists follows links; a dangling link still occupies the name.
bool occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Names Windows keeps for devices, with or without an extension.
bool reservedOnWindows(const QString& name) {
    static const QStringList devices =
        QStringLiteral("CON PRN AUX NUL COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 COM9 "
                       "LPT1 LPT2 LPT3 LPT4 LPT5 LPT6 LPT7 LPT8 LPT9")
            .split(u' ');
    // section keeps the text before the first dot, so "com1.txt" and "Nul .log" give the stems
    // "com1" and "Nul" after trimming, and both match case-blind.
    const QString stem = name.section(u'.', 0, 0).trimmed();
    return devices.contains(stem, Qt::CaseInsensitive);
}

// A ".." step would let a typed name such as "../../x" leave its folder.
void requireNoClimbing(const QString& path) {
    // Only a whole step equal to ".." counts: "a/../b" is refused, while "a/..b" passes.
    const QStringList steps = QDir::fromNativeSeparators(path).split(u'/');
    if (steps.contains(QStringLiteral("..")))
        throw TavlixError(QStringLiteral("Stien \"%1\" kan ikke bruges: den går uden for mappen.")
                              .arg(shown(path)));
}

} // namespace

void createFolder(const QString& path) {
    // An existing folder returns before the empty-path check. mkpath also creates every missing
    // parent, and an empty path or a failed mkpath throws.
    if (QFileInfo(path).isDir())
        return;
    if (path.isEmpty() || !QDir().mkpath(path))
        throw TavlixError(QStringLiteral("Mappen \"%1\" kan ikke oprettes.").arg(shown(path)));
}

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QStringList listFiles(const QString& folder, const QString& extension) {
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // The name must be longer than the extension, so a file named only ".txt" is left out. The
        // match ignores case, so "X.TXT" counts for ".txt".
        if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive))
            names.append(name);
    }
    DanishOrder::sort(names);
    return names;
}

void moveFile(const QString& source, const QString& target) {
    const QFileInfo from(source);
    const QFileInfo to(target);
    // Every check runs before the rename, so a refused move leaves both files untouched. The
    // target's name must also pass the same rules as a typed name.
    requireNoClimbing(source);
    requireNoClimbing(target);
    requirePlainName(to.fileName());
    if (!from.isFile())
        throw TavlixError(QStringLiteral("Filen \"%1\" findes ikke.").arg(shown(source)));
    if (!to.dir().exists())
        throw TavlixError(QStringLiteral("Mappen \"%1\" findes ikke.").arg(shown(to.path())));
    // A dangling link counts as taken here, so any occupied target gets this message rather than a
    // failed rename.
    if (occupied(target))
        throw TavlixError(
            QStringLiteral("Der findes allerede en fil med navnet \"%1\".").arg(shown(target)));
    // QFile::rename never replaces an existing file.
    QFile file(source);
    if (!file.rename(target))
        throw TavlixError(QStringLiteral("Filen \"%1\" kan ikke flyttes til \"%2\": %3")
                              .arg(shown(source), shown(target), reason(file, target, true)));
}

QString reason(const QFileDevice& file, const QString& path, bool writing) {
    // The checks go from the device's own error to the path: a full disk first, then a folder in
    // the way, a missing parent folder, a missing file when reading, and missing rights on the
    // file or, when writing a new file, on its folder. Anything else falls back to Qt's error
    // text.
    if (file.error() == QFileDevice::ResourceError)
        return QStringLiteral("disken er fuld");
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("der er en mappe med det navn");
    if (!info.dir().exists())
        return QStringLiteral("mappen \"%1\" findes ikke").arg(shown(info.path()));
    if (!writing && !info.exists())
        return QStringLiteral("filen findes ikke");
    if (info.exists() && !(writing ? info.isWritable() : info.isReadable()))
        return QStringLiteral("der er ingen adgang til filen");
    if (writing && !info.exists() && !QFileInfo(info.path()).isWritable())
        return QStringLiteral("der er ingen adgang til mappen");
    return file.errorString();
}

void moveToTrash(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw TavlixError(QStringLiteral("Filen \"%1\" findes ikke.").arg(shown(path)));
    QFile file(path);
    if (!file.moveToTrash())
        throw TavlixError(QStringLiteral("Filen \"%1\" kan ikke flyttes til papirkurven: %2")
                              .arg(shown(path), file.errorString()));
}

QString plainNameError(const QString& name) {
    if (name.trimmed().isEmpty())
        return QStringLiteral("Der mangler et filnavn.");
    for (const QChar c : name) {
        // Characters are checked in order, so the first offending one decides the message: "a\tb?"
        // gets the control-character message.
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("Filnavnet må ikke indeholde styretegn.");
        // Refused everywhere, so files can be copied to and from Windows.
        if (QStringView(u"/\\<>:\"|?*").contains(c))
            return QStringLiteral(
                       "Filnavnet \"%1\" må ikke indeholde nogen af tegnene \\ / : * ? \" < > |")
                .arg(name);
    }
    if (name.startsWith(u'.'))
        return QStringLiteral("Filnavnet \"%1\" må ikke begynde med punktum.").arg(name);
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return QStringLiteral("Filnavnet \"%1\" må ikke slutte med punktum eller mellemrum.")
            .arg(name);
    if (reservedOnWindows(name))
        return QStringLiteral("Filnavnet \"%1\" er reserveret af systemet.").arg(name);
    // Leaves room for an extension within the usual 255-byte limit.
    if (name.toUtf8().size() > 250)
        return QStringLiteral("Filnavnet \"%1…\" er for langt.").arg(name.left(20));
    return {};
}

void requirePlainName(const QString& name) {
    const QString error = plainNameError(name);
    if (!error.isEmpty())
        throw TavlixError(error);
}

} // namespace FileOps
