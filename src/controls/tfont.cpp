#include "tfont.h"

#include <mutex>

void TFont::InstallSubstitutes() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Qt tries the family itself first; these apply only when it is absent.
        // fontconfig's own stand-in for Arial is a third taller and no longer
        // fits a 32-pixel letter into the word board.
        const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("DejaVu Sans")};
        const QStringList tahoma = {QStringLiteral("DejaVu Sans"),
                                    QStringLiteral("Liberation Sans")};
        QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), tahoma);
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), tahoma);
        QFont::insertSubstitutions(QStringLiteral("System"), tahoma);
    });
}

QFont TFont::ToQFont() const {
    InstallSubstitutes();
    QFont f(FName);
    f.setPixelSize(FSize > 0 ? FSize : 1);
    f.setBold(HasStyle(fsBold));
    f.setItalic(HasStyle(fsItalic));
    f.setUnderline(HasStyle(fsUnderline));
    f.setStrikeOut(HasStyle(fsStrikeOut));
    return f;
}
