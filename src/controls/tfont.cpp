#include "tfont.h"

QFont TFont::ToQFont() const {
    QFont f(FName);
    f.setPixelSize(FSize > 0 ? FSize : 1);
    f.setBold(HasStyle(fsBold));
    f.setItalic(HasStyle(fsItalic));
    f.setUnderline(HasStyle(fsUnderline));
    f.setStrikeOut(HasStyle(fsStrikeOut));
    return f;
}
