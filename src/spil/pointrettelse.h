#pragma once

#include <QString>

// The game master's correction of a player's points ("Ret point..."): the rules,
// apart from any window.
namespace PointRettelse {

enum class Art { saet, laegTil, traekFra };

struct Resultat {
    bool ok = false;
    int point = 0;
    // Why the correction was refused, in Danish.
    QString fejl;
};

// The points a player with nu points gets when art is applied with the amount typed
// as tekst: digits only, surrounding spaces ignored, the result within 0 and the
// game's TavlixSpil::maksPoint.
Resultat beregn(int nu, Art art, const QString& tekst);

} // namespace PointRettelse
