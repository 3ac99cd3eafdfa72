#include "textfile.h"

#include "ansicodec.h"
#include "fileops.h"
#include "tavlixerror.h"

#include <QDir>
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

// True for text in strict UTF-8 (no overlong forms, surrogates or truncated sequences)
// with at least one multi-byte sequence. Windows-1252 text practically never forms one.
bool isMultiByteUtf8(const QByteArray& bytes) {
    bool multiByte = false;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (b < 0x80) {
            ++i;
            continue;
        }
        int follow = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            follow = 1;
            c = b & 0x1F;
            least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            follow = 2;
            c = b & 0x0F;
            least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            follow = 3;
            c = b & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + follow >= n)
            return false;
        for (int k = 1; k <= follow; ++k) {
            const auto f = static_cast<unsigned char>(bytes.at(i + k));
            if ((f & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (f & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        multiByte = true;
        i += follow + 1;
    }
    return multiByte;
}

bool startsWithMark(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

// Decodes what follows a mark; a second U+FEFF is text and stays. Whatever the
// encoding cannot hold reads as U+FFFD, which every encoding writes back as itself: a
// malformed or cut-off sequence, and an unpaired surrogate, which Qt's UTF-16 decoder
// passes through and no encoder can write.
QString decodeAfterMark(QStringDecoder::Encoding encoding, QByteArrayView bytes) {
    // A UTF-16 file cut off after an odd byte ends in half a character (which Qt drops
    // when it is the only byte).
    const bool halfUnit = encoding != QStringDecoder::Utf8 && bytes.size() % 2 != 0;
    QString text = QStringDecoder(encoding, QStringDecoder::Flag::ConvertInitialBom |
                                                QStringDecoder::Flag::Stateless)(
        halfUnit ? bytes.chopped(1) : bytes);
    if (halfUnit)
        text += QChar::ReplacementCharacter;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString joinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

QStringList decode(const QByteArray& bytes, TextEncoding* encoding) {
    TextEncoding found = TextEncoding::Ansi;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        found = TextEncoding::Utf8Bom;
        text = decodeAfterMark(QStringDecoder::Utf8, bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        found = TextEncoding::Utf16LE;
        text = decodeAfterMark(QStringDecoder::Utf16LE, bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        found = TextEncoding::Utf16BE;
        text = decodeAfterMark(QStringDecoder::Utf16BE, bytes.mid(2));
    } else if (isMultiByteUtf8(bytes)) {
        // Written by an editor that leaves the mark out; kept in UTF-8, with a mark.
        found = TextEncoding::Utf8Bom;
        text = QString::fromUtf8(bytes);
    } else {
        text = AnsiCodec::decode(bytes);
    }
    if (encoding)
        *encoding = found;
    return splitLines(text);
}

QByteArray encode(const QStringList& lines, TextEncoding encoding) {
    const QString text = joinLines(lines);
    if (encoding == TextEncoding::Ansi) {
        // Plain bytes that would read back as marked or as UTF-8 text get a mark.
        if (AnsiCodec::canEncode(text)) {
            QByteArray bytes = AnsiCodec::encode(text);
            if (!startsWithMark(bytes) && !isMultiByteUtf8(bytes))
                return bytes;
        }
        encoding = TextEncoding::Utf8Bom;
    }
    switch (encoding) {
    case TextEncoding::Ansi:
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE:
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text);
    case TextEncoding::Utf16BE:
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE)(text);
    }
    return {};
}

QStringList read(const QString& path, TextEncoding* encoding) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TavlixError(
            QStringLiteral("Filen \"%1\" kan ikke læses: %2")
                .arg(QDir::toNativeSeparators(path), FileOps::reason(file, path, false)));
    return decode(file.readAll(), encoding);
}

void write(const QString& path, const QStringList& lines, TextEncoding encoding) {
    QSaveFile file(path);
    const auto fail = [&](const QString& why) {
        file.cancelWriting();
        throw TavlixError(QStringLiteral("Filen \"%1\" kan ikke skrives: %2")
                              .arg(QDir::toNativeSeparators(path), why));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail(FileOps::reason(file, path, true));
    const QByteArray bytes = encode(lines, encoding);
    // A short write (full disk, quota) comes without a reason from the system, and
    // commit() would forget one: check both here and never commit after a failure.
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || !file.flush()) {
        const QString why = FileOps::reason(file, path, true);
        fail(why != QFile().errorString() ? why
                                          : QStringLiteral("kun en del af filen blev skrevet; "
                                                           "er disken fuld?"));
    }
    if (!file.commit())
        fail(file.errorString());
}

} // namespace TextFile
