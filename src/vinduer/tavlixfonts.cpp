#include "tavlixfonts.h"

#include "compotekst.h"
#include "tavlixerror.h"
#include "textfile.h"
#include "themeicon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
// installed families do not change while the program runs. A family the database lists
// needs no lookup of the aliases the configuration gives.
bool installeret(const QString& family) {
    static QHash<QString, bool> svar;
    const auto found = svar.constFind(family);
    if (found != svar.constEnd())
        return *found;
    return *svar.insert(family, QFontDatabase::families().contains(family, Qt::CaseInsensitive) ||
                                    QFontDatabase::hasFamily(family));
}

QString noegle(const QString& designed, int px) {
    return designed + QLatin1Char('\t') + QString::number(px);
}

// The family measured for designed at px, as if nothing were remembered.
QString maal(const QString& designed, int px) {
    if (installeret(designed))
        return designed;
    for (const QString& c : standIns(designed)) {
        if (installeret(c) && fits(c, px))
            return c;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

struct Valg {
    QHash<QString, QString> chosen; // key: designed and px
    QHash<QString, QString> filens; // what the file holds, or is to hold
    QStringList ikkeMaalt;          // chosen from the file, not measured yet
    QString fil;
    bool efterproevet = false; // the windows are on screen: every choice is measured
    bool nyt = false;          // the file is to be written
};

Valg& valg() {
    static Valg v;
    return v;
}

} // namespace

namespace TavlixFonts {

void husk(const QString& fil) {
    Valg& v = valg();
    v = Valg();
    v.fil = fil;
    if (!QFile::exists(fil))
        return;
    try {
        const QStringList linjer = TextFile::read(fil);
        if (linjer.value(0) != huskeHoved(QStringLiteral("skrifttyper"), 1))
            return;
        for (const QString& l : linjer.mid(1)) {
            const QStringList f = l.split(QLatin1Char('\t'));
            if (f.size() == 3)
                v.filens.insert(noegle(f.at(0), f.at(1).toInt()), f.at(2));
        }
    } catch (const TavlixError&) {
        // Unreadable: every choice is measured again and the file written anew.
    }
}

void efterproev() {
    Valg& v = valg();
    v.efterproevet = true;
    for (const QString& key : std::as_const(v.ikkeMaalt)) {
        const QString maalt =
            maal(key.section(QLatin1Char('\t'), 0, 0), key.section(QLatin1Char('\t'), 1).toInt());
        if (maalt != v.filens.value(key)) {
            v.filens.insert(key, maalt);
            v.nyt = true;
        }
    }
    v.ikkeMaalt.clear();
    if (!v.nyt || v.fil.isEmpty())
        return;
    QStringList linjer;
    for (auto it = v.filens.cbegin(); it != v.filens.cend(); ++it)
        linjer << it.key() + QLatin1Char('\t') + it.value();
    linjer.sort();
    linjer.prepend(huskeHoved(QStringLiteral("skrifttyper"), 1));
    try {
        QDir().mkpath(QFileInfo(v.fil).absolutePath());
        TextFile::write(v.fil, linjer);
        v.nyt = false;
    } catch (const TavlixError&) {
        // Only a later start's speed depends on the file.
    }
}

QString familie(const QString& designed, int px) {
    Valg& v = valg();
    const QString key = noegle(designed, px);
    const auto found = v.chosen.constFind(key);
    if (found != v.chosen.constEnd())
        return *found;
    // Measuring a stand-in loads faces and sizes the windows may never draw: a choice
    // remembered from an earlier start is taken at once and measured once the windows
    // are on screen.
    QString result;
    const auto husket = v.filens.constFind(key);
    if (husket != v.filens.constEnd() && !v.efterproevet && installeret(*husket)) {
        result = *husket;
        v.ikkeMaalt.append(key);
    } else {
        result = maal(designed, px);
        v.nyt = v.nyt || v.filens.value(key) != result;
        v.filens.insert(key, result);
    }
    v.chosen.insert(key, result);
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
