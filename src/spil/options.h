#pragma once

#include "tavlixregler.h"

#include <QString>

// The game master's settings, kept between runs in "Options.txt".
struct TavlixOptions {
    QString designname = Regler::standardDesign;
    QChar optHentDeltagere = u'1';
    QString optDeltagerfil;
    int styrkePos = 14;
    int lydIndex1 = 0;
    int lydIndex2 = 0;
    int lydIndex3 = 0;
    int lydIndex4 = 0;
    int lydIndex5 = 0;
    int lydIndex6 = 0;
    bool medtagXtur = false;
    bool medtagUtur = false;
    bool medtagFalit = false;
    bool medtagGet = false;
    int antalLykke = Regler::standardPointVaerdier;
    // Window positions; hasMainPos is false when the file gave none (designed place).
    bool hasMainPos = false;
    int mainTop = 111;
    int mainLeft = 197;
    int kTop = 0;
    int kLeft = 0;
};

// Reading and writing "Options.txt": 19 lines, one value a line.
namespace OptionsFile {

// False (options untouched but for the defaults) when the file does not exist.
bool read(const QString& path, TavlixOptions& options);
// Throws TavlixError when the file cannot be written.
void write(const QString& path, const TavlixOptions& options);

} // namespace OptionsFile
