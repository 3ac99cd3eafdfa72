// Draws the program's icon from the same picture the windows carry, so the menu entry,
// the program file and the windows look alike:
//
//   tavlix_ikoner <icon theme folder> <name> <size>...
//       one PNG a size, <icon theme folder>/<size>x<size>/apps/<name>.png, for the
//       desktop's icon theme;
//   tavlix_ikoner --ico <file> <size>...
//       one Windows icon file holding every size (each a PNG), for the program file's
//       icon resource.

#include "billeder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QtEndian>
#include <cstdio>

namespace {

QList<int> sizes(const QStringList& args) {
    QList<int> sider;
    for (const QString& tal : args) {
        bool ok = false;
        const int side = tal.toInt(&ok);
        if (!ok || side <= 0 || side > 256)
            return {};
        sider.append(side);
    }
    return sider;
}

QByteArray png(int side) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Billeder::programBillede(side).save(&buffer, "PNG");
    return bytes;
}

// The icon file format: a directory of 16-byte entries, then each picture. Windows
// reads a PNG in an entry, which keeps the large sizes small.
QByteArray ico(const QList<int>& sider) {
    QByteArray head;
    QByteArray body;
    const auto u16 = [](QByteArray& to, quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        to.append(b, 2);
    };
    const auto u32 = [](QByteArray& to, quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        to.append(b, 4);
    };
    u16(head, 0);
    u16(head, 1); // an icon, not a cursor
    u16(head, quint16(sider.size()));
    const quint32 start = 6 + 16 * quint32(sider.size());
    for (const int side : sider) {
        const QByteArray bilde = png(side);
        head.append(char(side == 256 ? 0 : side)); // 0 stands for 256
        head.append(char(side == 256 ? 0 : side));
        head.append(char(0)); // no palette
        head.append(char(0));
        u16(head, 1);  // planes
        u16(head, 32); // bits a pixel
        u32(head, quint32(bilde.size()));
        u32(head, start + quint32(body.size()));
        body.append(bilde);
    }
    return head + body;
}

int fejl(const QString& fil) {
    std::fprintf(stderr, "tavlix_ikoner: cannot write %s\n", qPrintable(fil));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QList<int> sider = sizes(args.mid(3));
    if (args.size() < 4 || sider.isEmpty()) {
        std::fputs("usage: tavlix_ikoner <icon theme folder> <name> <size>...\n"
                   "       tavlix_ikoner --ico <file> <size>...\n",
                   stderr);
        return 2;
    }
    if (args[1] == QStringLiteral("--ico")) {
        QFile fil(args[2]);
        if (!fil.open(QIODevice::WriteOnly) || fil.write(ico(sider)) < 0)
            return fejl(args[2]);
        return 0;
    }
    for (const int side : sider) {
        const QString mappe = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(side);
        const QString fil = mappe + u'/' + args[2] + QStringLiteral(".png");
        if (!QDir().mkpath(mappe) || !Billeder::programBillede(side).save(fil, "PNG"))
            return fejl(fil);
    }
    return 0;
}
