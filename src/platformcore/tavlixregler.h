#pragma once

#include <QString>

// The game's fixed numbers and names, each written once.
namespace Regler {

// Players in one game: the scoreboard has rows for ten, a participant file gives
// the first ten names and a saved game holds at most ten scores.
inline constexpr int maksSpillere = 10;

// Point values on the wheel (specials not counted). The settings window offers 8 to
// 32, and 32 is also the default and what a 0 in the options file means. Only the
// distinct multiples of 50 from 100 to 1950, and 2000, exist: 39 values, the most a
// hand-edited options file can give a wheel.
inline constexpr int standardPointVaerdier = 32;
inline constexpr int minPointVaerdier = 8;
inline constexpr int maksValgtePointVaerdier = 32;
inline constexpr int maksPointVaerdier = 39;

// The letters of the keyboard and the letter boards: consonants, then vowels.
inline const QString konsonanter = QStringLiteral("BCDFGHJKLMNPQRSTVWXZ");
inline const QString vokaler = QStringLiteral("AEIOUYÆØÅ");

// The design of a first start.
inline const QString standardDesign = QStringLiteral("Iceberg Classico");

// The program's version, from the project's version in the build.
QString version();

} // namespace Regler
