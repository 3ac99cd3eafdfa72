// Draws the program's icon for the desktop's icon theme: one PNG a size, from the same
// picture the windows carry, so the menu entry and the windows look alike.
//
// Usage: tavlix_ikoner <icon theme folder> <name> <size>...
// writes <icon theme folder>/<size>x<size>/apps/<name>.png for every size.

#include "billeder.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: tavlix_ikoner <icon theme folder> <name> <size>...\n", stderr);
        return 2;
    }
    for (const QString& tal : args.mid(3)) {
        bool ok = false;
        const int side = tal.toInt(&ok);
        const QString mappe = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(side);
        const QString fil = mappe + u'/' + args[2] + QStringLiteral(".png");
        if (!ok || side <= 0 || !QDir().mkpath(mappe) ||
            !Billeder::programBillede(side).save(fil, "PNG")) {
            std::fprintf(stderr, "tavlix_ikoner: cannot write %s\n", qPrintable(fil));
            return 1;
        }
    }
    return 0;
}
