/*
 * Turns a saved game into text lines and back. linjer writes eight fixed lines and then one points
 * line per player. fraLinjer reads them into a local copy and checks every number and range before
 * anything is assigned to spil. Each error text names the one-based line that failed.
 */
#include "gemtspil.h"

#include "tavlixspil.h"

#include <optional>

namespace {

// Gives nullopt for anything toInt rejects, including an empty or out-of-range string, so a bad
// line is told apart from a real 0.
std::optional<int> tal(const QString& s) {
    bool ok = false;
    const int v = s.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

QString ikkeEtTal(int linje) {
    return QStringLiteral("Linje %1 i den gemte tavlix er ikke et tal.").arg(linje);
}

QString ikkeMuligt(int linje) {
    return QStringLiteral("Linje %1 i den gemte tavlix har et tal, som ingen tavlix kan nå.")
        .arg(linje);
}

} // namespace

QStringList GemtSpil::linjer() const {
    QStringList l{deltagerfil,
                  emnefil,
                  QString::number(emneType),
                  QString::number(antalOrdFundet),
                  QString::number(Tur),
                  QString::number(pointSats),
                  kategori,
                  QString::number(point.size())};
    for (int p : point)
        l.append(QString::number(p));
    return l;
}

QString GemtSpil::fraLinjer(const QStringList& linjer, GemtSpil& spil) {
    const QString ufuldstaendig = QStringLiteral("Den gemte tavlix er ufuldstændig.");
    if (linjer.size() < 8)
        return ufuldstaendig;
    GemtSpil g;
    g.deltagerfil = linjer.at(0);
    g.emnefil = linjer.at(1);
    g.kategori = linjer.at(6);
    int* felter[] = {&g.emneType, &g.antalOrdFundet, &g.Tur, &g.pointSats};
    for (int i = 0; i < 4; ++i) {
        const auto v = tal(linjer.at(2 + i));
        if (!v)
            return ikkeEtTal(3 + i);
        *felter[i] = *v;
    }
    const auto antal = tal(linjer.at(7));
    if (!antal || *antal < 0)
        return ikkeEtTal(8);
    if (*antal > TavlixSpil::maksSpillere)
        return QStringLiteral("Den gemte tavlix har flere end ti deltagere.");
    if (linjer.size() < 8 + *antal)
        return ufuldstaendig;
    for (int k = 1; k <= *antal; ++k) {
        const auto p = tal(linjer.at(7 + k));
        if (!p)
            return ikkeEtTal(8 + k);
        if (*p < 0 || *p > TavlixSpil::maksPoint)
            return ikkeMuligt(8 + k);
        g.point.append(*p);
    }
    // These range checks come only after every line has parsed, so a non-number further down is
    // reported before an impossible value above it.
    if (g.antalOrdFundet < 0)
        return ikkeMuligt(4);
    if (g.pointSats <= 0 || g.pointSats > TavlixSpil::maksPoint)
        return ikkeMuligt(6);
    if (g.Tur < 0 || g.Tur > *antal)
        return QStringLiteral("Turen i den gemte tavlix tilhører ingen af deltagerne.");
    spil = g;
    return QString();
}
