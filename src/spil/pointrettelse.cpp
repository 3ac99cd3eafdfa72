/*
 * Checks the amount typed for a points correction and applies it as set, add or subtract. It
 * returns either the new points or a Danish reason, with the old points kept.
 */
#include "pointrettelse.h"

#include "tavlixspil.h"

namespace PointRettelse {

namespace {

const int maksCifre = QString::number(TavlixSpil::maksPoint).size();

Resultat afvist(int nu, const QString& fejl) {
    return {false, nu, fejl};
}

QString udenforGraense() {
    return QStringLiteral("Point skal være mellem 0 og %1.").arg(TavlixSpil::maksPoint);
}

} // namespace

Resultat beregn(int nu, Art art, const QString& tekst) {
    QString cifre = tekst.trimmed();
    if (cifre.isEmpty())
        return afvist(nu, QStringLiteral("Skriv et antal point."));
    for (const QChar c : cifre) {
        if (c < u'0' || c > u'9')
            return afvist(nu, QStringLiteral("Skriv antallet af point med cifrene 0-9."));
    }
    // Leading zeros are dropped but one digit is always kept, so "0007" counts as one digit and
    // "000" becomes "0".
    while (cifre.size() > 1 && cifre.front() == u'0')
        cifre.remove(0, 1);
    // More digits than the limit has could overflow before the check.
    if (cifre.size() > maksCifre)
        return afvist(nu, udenforGraense());
    // Works in 64 bits so nu plus or minus the amount cannot overflow before the range checks;
    // laegTil with nu 900 and "200" gives 1100.
    const qint64 antal = cifre.toLongLong();
    qint64 point = antal;
    if (art == Art::laegTil)
        point = nu + antal;
    else if (art == Art::traekFra)
        point = nu - antal;
    if (point < 0)
        return afvist(nu, QStringLiteral("Spilleren kan ikke få færre end 0 point."));
    if (point > TavlixSpil::maksPoint)
        return afvist(nu, udenforGraense());
    return {true, static_cast<int>(point), QString()};
}

} // namespace PointRettelse
