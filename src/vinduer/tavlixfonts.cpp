#include "tavlixfonts.h"

#include "compotekst.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>

namespace {

// Stand-ins in order of likeness: metric twins first, narrow faces before wide
// ones so a capital stays inside a field as wide as its height.
QStringList standIns(const QString& designed) {
    if (designed.compare(u"Arial", Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed"),
                QStringLiteral("DejaVu Sans")};
    if (designed.compare(u"Tahoma", Qt::CaseInsensitive) == 0)
        return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                QStringLiteral("DejaVu Sans")};
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")};
}

// A face fits when its widest capital is no wider than the pixel size and its
// line is at most a quarter taller: what the designed fields leave room for.
bool fits(const QString& family, int px) {
    QFont f(family);
    f.setPixelSize(px);
    const QFontMetrics m(f);
    int widest = 0;
    for (const QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"))
        widest = qMax(widest, m.horizontalAdvance(c));
    return widest <= px && m.height() * 4 <= px * 5;
}

// Each question to the font database is a font-configuration lookup of its own; the
// installed families do not change while the program runs.
bool installeret(const QString& family) {
    static QHash<QString, bool> svar;
    const auto found = svar.constFind(family);
    if (found != svar.constEnd())
        return *found;
    return *svar.insert(family, QFontDatabase::hasFamily(family));
}

} // namespace

namespace TavlixFonts {

QString familie(const QString& designed, int px) {
    static QHash<QString, QString> chosen;
    const QString key = designed + QLatin1Char('/') + QString::number(px);
    const auto found = chosen.constFind(key);
    if (found != chosen.constEnd())
        return *found;
    QString result = designed;
    if (!installeret(designed)) {
        const QStringList candidates = standIns(designed);
        result = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        for (const QString& c : candidates) {
            if (installeret(c) && fits(c, px)) {
                result = c;
                break;
            }
        }
    }
    chosen.insert(key, result);
    return result;
}

QFont font(const QString& designed, int px, bool bold) {
    QFont f(familie(designed, px));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

TFont tfont(const QString& designed, int px, TColor color, bool bold) {
    return TFont(familie(designed, px), px, color, bold ? TFontStyles(fsBold) : 0);
}

void alleFonte(TCompoTekst& stil, const TFont& font) {
    stil.SetFontAktiv(font);
    stil.SetFontOver(font);
    stil.SetFontInAktiv(font);
    stil.SetFontDybde(font);
}

} // namespace TavlixFonts
