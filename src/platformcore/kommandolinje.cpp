/*
 * Answers the command line before the Qt application exists: foerStart turns argv into strings and
 * prints svar's help or version text to standard output with exit status 0. On Unix desktops other
 * than macOS it prints ingenSkaerm's reason to standard error with status 1; otherwise main
 * continues.
 */
#include "kommandolinje.h"

#include "datafolders.h"
#include "tavlixregler.h"

#include <QDir>

#include <cstdio>

namespace Kommandolinje {

std::optional<QString> svar(const QStringList& argumenter, const QString& dataRod) {
    // The first of --version or --help on the line decides; for example, "--help --version" prints
    // the help.
    for (const QString& a : argumenter) {
        if (a == u"--version")
            return QStringLiteral("Tavlix %1\n").arg(Regler::version());
        if (a == u"--help")
            return QStringLiteral(
                       "Brug: tavlix [--help | --version]\n"
                       "\n"
                       "Starter Tavlix, et bogstavgættespil for hele familien: en tavle, som alle\n"
                       "spillerne ser, og et lille styringspanel til spillederen.\n"
                       "\n"
                       "  --help     vis denne hjælp og afslut\n"
                       "  --version  vis programmets version og afslut\n"
                       "\n"
                       "Emner, deltagere, lyde, indstillinger og det gemte spil ligger i mappen\n"
                       "%1, som oprettes ved første start.\n")
                .arg(QDir::toNativeSeparators(dataRod));
    }
    return std::nullopt;
}

QString ingenSkaerm(const QStringList& argumenter, const QString& platform, const QString& display,
                    const QString& wayland) {
    // Any set variable or a -platform or --platform argument lets Qt try, so a run with a chosen
    // platform is not refused here.
    if (!platform.isEmpty() || !display.isEmpty() || !wayland.isEmpty() ||
        argumenter.contains(u"-platform") || argumenter.contains(u"--platform"))
        return {};
    return QStringLiteral("Tavlix kan ikke starte: der er ingen skærm at vise vinduerne på "
                          "(hverken DISPLAY eller WAYLAND_DISPLAY er sat).\n");
}

std::optional<int> foerStart(int argc, char* argv[]) {
    QStringList argumenter;
    // Index 0 is the program's name and is skipped.
    for (int i = 1; i < argc; ++i)
        argumenter.append(QString::fromLocal8Bit(argv[i]));
    if (const auto tekst = svar(argumenter, DataFolders::defaultRoot())) {
        std::fputs(tekst->toLocal8Bit().constData(), stdout);
        return 0;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString grund =
        ingenSkaerm(argumenter, qEnvironmentVariable("QT_QPA_PLATFORM"),
                    qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
    if (!grund.isEmpty()) {
        std::fputs(grund.toLocal8Bit().constData(), stderr);
        return 1;
    }
#endif
    // Nullopt means the program goes on to start normally.
    return std::nullopt;
}

} // namespace Kommandolinje
