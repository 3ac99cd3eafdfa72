// Lays out the starting content of a new data folder: the readable sources
// (UTF-8, LF) become the game's text files (Windows-1252, CR LF), and the six
// event sounds are synthesised into "Lydfiler".
//
// Usage: tavlix_skabelon <source folder> <target folder>

#include "ansicodec.h"
#include "lyde.h"
#include "tavlixerror.h"
#include "textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

// Reads one source as lines, throwing on anything the game's text files can't hold. A single final
// LF is dropped first, so "a\nb\n" gives ["a", "b"] and not a third empty line, while "a\n\n"
// still keeps one empty last line.
QStringList kildeLinjer(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw TavlixError(QStringLiteral("cannot read %1").arg(path));
    const QByteArray bytes = f.readAll();
    QString text = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to replacement characters that re-encode to different bytes, so the
    // round trip catches it.
    if (text.toUtf8() != bytes || text.contains(u'\r'))
        throw TavlixError(QStringLiteral("%1: not UTF-8 with LF line ends").arg(path));
    if (text.endsWith(u'\n'))
        text.chop(1);
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines)
        if (!AnsiCodec::canEncode(line))
            throw TavlixError(
                QStringLiteral("%1: \"%2\" has no Windows-1252 form").arg(path, line));
    return lines;
}

// QSaveFile replaces the target only on commit, so a failed or short write leaves any earlier file
// as it was.
void skriv(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw TavlixError(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavlix_skabelon <source folder> <target folder>\n");
        return 2;
    }
    const QString kilde = QString::fromLocal8Bit(argv[1]);
    const QString maal = QString::fromLocal8Bit(argv[2]);
    try {
        const QDir fra(kilde);
        QDirIterator it(kilde, {QStringLiteral("*.txt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The target keeps the source's relative path, so "<source>/a/b.txt" becomes
            // "<target>/a/b.txt".
            const QString til = maal + u'/' + fra.relativeFilePath(path);
            QDir().mkpath(QFileInfo(til).absolutePath());
            TextFile::write(til, kildeLinjer(path));
        }
        // A text file whose source is gone (a topic taken out) must not linger.
        QDirIterator gammel(maal, {QStringLiteral("*.txt")}, QDir::Files,
                            QDirIterator::Subdirectories);
        const QDir til(maal);
        while (gammel.hasNext()) {
            const QString path = gammel.next();
            // Each target text file is mapped back to its source path; only files with no source
            // are removed, and a failed removal stops the run.
            if (!QFile::exists(fra.filePath(til.relativeFilePath(path))) && !QFile::remove(path))
                throw TavlixError(QStringLiteral("cannot remove %1").arg(path));
        }
        const QString lydDir = maal + QStringLiteral("/Lydfiler");
        QDir().mkpath(lydDir);
        // The sounds are written again on every run.
        for (const Lyde::Lyd& lyd : Lyde::alle())
            skriv(lydDir + u'/' + lyd.navn + QStringLiteral(".wav"), lyd.wav);
    } catch (const TavlixError& e) {
        // Any TavlixError ends the run with exit code 1, keeping 2 for wrong usage and 0 for
        // success.
        std::fprintf(stderr, "tavlix_skabelon: %s\n", e.what());
        return 1;
    }
    return 0;
}
