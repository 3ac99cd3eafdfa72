/*
 * Reads and writes text files as lists of lines. decode looks for a byte-order mark for UTF-8,
 * UTF-16 LE or UTF-16 BE, else reads the bytes with AnsiCodec, then splits at CR, LF or CRLF.
 * encode joins the lines with CRLF and puts the chosen encoding's mark in front. read and write
 * wrap these around a file, and write replaces the file only through a QSaveFile commit.
 */
#include "textfile.h"

#include "ansicodec.h"
#include "tavlixerror.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {

namespace {

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // E.g. "a\r\nb\n\nc" gives a, b, an empty line and c: CRLF counts as one break, and a final
    // break adds no empty line.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString joinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        // Every line, the last too, ends with CRLF; an empty list gives empty text, and splitLines
        // gives the lines back when none holds a break.
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

QStringList decode(const QByteArray& bytes, TextEncoding* encoding) {
    // With no mark the bytes are taken as Ansi, and that is what *encoding reports.
    TextEncoding found = TextEncoding::Ansi;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        found = TextEncoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        found = TextEncoding::Utf16LE;
        text = QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        found = TextEncoding::Utf16BE;
        text = QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    } else {
        text = AnsiCodec::decode(bytes);
    }
    // encoding may be null when the caller does not need it.
    if (encoding)
        *encoding = found;
    return splitLines(text);
}

QByteArray encode(const QStringList& lines, TextEncoding encoding) {
    const QString text = joinLines(lines);
    // Text that Ansi cannot hold is written as UTF-8 with a mark, so no character is lost; the
    // caller is not told of the switch.
    if (encoding == TextEncoding::Ansi && !AnsiCodec::canEncode(text))
        encoding = TextEncoding::Utf8Bom;
    switch (encoding) {
    case TextEncoding::Ansi:
        return AnsiCodec::encode(text);
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE:
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text);
    case TextEncoding::Utf16BE:
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE)(text);
    }
    // Reached only for a value outside the enum.
    return {};
}

QStringList read(const QString& path, TextEncoding* encoding) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TavlixError(
            QStringLiteral("Filen \"%1\" kan ikke læses: %2").arg(path, file.errorString()));
    return decode(file.readAll(), encoding);
}

void write(const QString& path, const QStringList& lines, TextEncoding encoding) {
    QSaveFile file(path);
    const auto fail = [&](const QString& why) {
        // cancelWriting makes QSaveFile discard its temporary file, so the existing file stays as
        // it was.
        file.cancelWriting();
        throw TavlixError(QStringLiteral("Filen \"%1\" kan ikke skrives: %2").arg(path, why));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    const QByteArray bytes = encode(lines, encoding);
    // A short write (full disk, quota) comes without a reason from the system, and
    // commit() would forget one: check both here and never commit after a failure.
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        // QFile().errorString() is the text of a file with no error; an equal text means the
        // system gave no reason, so a Danish one stands in.
        fail(why != QFile().errorString() ? why
                                          : QStringLiteral("kun en del af filen blev skrevet; "
                                                           "er disken fuld?"));
    }
    if (!file.commit())
        fail(file.errorString());
}

} // namespace TextFile
