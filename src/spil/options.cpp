#include "options.h"

#include "textfile.h"

#include <QFileInfo>

namespace OptionsFile {

namespace {

// A line that is missing or not a whole number keeps the default.
void readInt(const QStringList& lines, int lineNo, int& value, bool* ok = nullptr) {
    // lineNo is one-based; a line past the end leaves value unchanged and reports it as not
    // parsed.
    bool parsed = false;
    if (lineNo <= lines.size()) {
        const int v = lines.at(lineNo - 1).trimmed().toInt(&parsed);
        if (parsed)
            value = v;
    }
    if (ok)
        *ok = parsed;
}

// Window positions stay within what a desktop's coordinates can hold, so adding a
// window's size never overflows; the off-screen rule then places the window.
constexpr int maksPosition = 32767;

void readPos(const QStringList& lines, int lineNo, int& value, bool* ok = nullptr) {
    readInt(lines, lineNo, value, ok);
    // The clamp applies even when the line did not parse, so the value kept is clamped too; 40000
    // becomes 32767.
    value = qBound(-maksPosition, value, maksPosition);
}

void readBool(const QStringList& lines, int lineNo, bool& value) {
    // Any nonzero number reads as true, such as "2" or "-1"; a missing or non-number line keeps
    // the current flag.
    int v = value ? 1 : 0;
    readInt(lines, lineNo, v);
    value = v != 0;
}

QString boolLine(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

bool read(const QString& path, TavlixOptions& options) {
    // Returns false with options untouched when the path is not a regular file.
    if (!QFileInfo(path).isFile())
        return false;
    const QStringList lines = TextFile::read(path);
    if (!lines.isEmpty())
        options.designname = lines.at(0);
    if (lines.size() >= 2 && !lines.at(1).isEmpty()) {
        // Half of a surrogate pair cannot be written back alone.
        const QChar c = lines.at(1).at(0);
        options.optHentDeltagere = c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
    }
    if (lines.size() >= 3)
        options.optDeltagerfil = lines.at(2);
    readInt(lines, 4, options.styrkePos);
    readInt(lines, 5, options.lydIndex1);
    readInt(lines, 6, options.lydIndex2);
    readInt(lines, 7, options.lydIndex3);
    readInt(lines, 8, options.lydIndex4);
    readInt(lines, 9, options.lydIndex5);
    readInt(lines, 10, options.lydIndex6);
    readBool(lines, 11, options.medtagXtur);
    readBool(lines, 12, options.medtagUtur);
    readBool(lines, 13, options.medtagGet);
    readBool(lines, 14, options.medtagFalit);
    readInt(lines, 15, options.antalLykke);
    // A wheel needs point values, and no more than exist.
    if (options.antalLykke <= 0)
        options.antalLykke = Regler::standardPointVaerdier;
    else if (options.antalLykke > Regler::maksPointVaerdier)
        options.antalLykke = Regler::maksPointVaerdier;
    // The main window's place is taken only when both top and left parse. One bad line keeps the
    // default place and leaves hasMainPos as it was, instead of giving a half-read position.
    bool topOk = false;
    bool leftOk = false;
    int top = options.mainTop;
    int left = options.mainLeft;
    readPos(lines, 16, top, &topOk);
    readPos(lines, 17, left, &leftOk);
    if (topOk && leftOk) {
        options.mainTop = top;
        options.mainLeft = left;
        options.hasMainPos = true;
    }
    readPos(lines, 18, options.kTop);
    readPos(lines, 19, options.kLeft);
    return true;
}

void write(const QString& path, const TavlixOptions& options) {
    // A participant file that no longer exists is written as an empty line, so the next read gets
    // no stale path.
    const QString deltagerfil =
        QFileInfo(options.optDeltagerfil).isFile() ? options.optDeltagerfil : QString();
    const QStringList lines = {
        options.designname,
        QString(options.optHentDeltagere),
        deltagerfil,
        QString::number(options.styrkePos),
        QString::number(options.lydIndex1),
        QString::number(options.lydIndex2),
        QString::number(options.lydIndex3),
        QString::number(options.lydIndex4),
        QString::number(options.lydIndex5),
        QString::number(options.lydIndex6),
        boolLine(options.medtagXtur),
        boolLine(options.medtagUtur),
        boolLine(options.medtagGet),
        boolLine(options.medtagFalit),
        QString::number(options.antalLykke),
        QString::number(options.mainTop),
        QString::number(options.mainLeft),
        QString::number(options.kTop),
        QString::number(options.kLeft),
    };
    TextFile::write(path, lines);
}

} // namespace OptionsFile
