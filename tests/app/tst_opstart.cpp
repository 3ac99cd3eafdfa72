// The program as main() starts it, on a data folder in a home folder of its own: once
// both windows are on screen and the work after the first frame is done, no OpenGL
// implementation is mapped into the process (nothing of the first frame needs one; only
// the web engine, loaded for a web search, brings it). Run on xcb under Xvfb: there an
// OpenGL context made at start loads Mesa's renderer.
#include "foerstebillede.h"
#include "kontrolform.h"
#include "mainform.h"
#include "tavlixmain.h"
#include "tavlixvinduer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// The OpenGL implementations: Mesa's (its renderers need libLLVM) or a vendor's. The
// small dispatch libraries the Qt GUI library links (libGLX, libEGL, libOpenGL,
// libGLdispatch) are always there and load no renderer.
QStringList glBiblioteker() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps kan ikke læses")};
    static const QRegularExpression gl(QStringLiteral(
        "/(libGLX_|libEGL_|libgallium|libLLVM|libglapi|libnvidia-gl)[^/]*$|_dri\\.so[^/]*$"));
    QStringList fundet;
    for (const QByteArray& linje : maps.readAll().split('\n')) {
        const QString sti = QString::fromLocal8Bit(linje).section(u' ', -1);
        if (gl.match(sti).hasMatch() && !fundet.contains(sti))
            fundet.append(sti);
    }
    return fundet;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir hjem;
    qputenv("HOME", hjem.path().toLocal8Bit());
    int resultat = 1;
    std::unique_ptr<FoersteBillede> vagt;
    const int rc = tavlixMain(argc, argv, [&](TavlixVinduer& v) {
        vagt = std::make_unique<FoersteBillede>(
            QList<const QWidget*>{v.mainform.get(), v.kontrolform.get()}, [&resultat] {
                const QStringList ved = glBiblioteker();
                // What comes after the first frame has run by then.
                QTimer::singleShot(1000, qApp, [&resultat, ved] {
                    QStringList alle = ved + glBiblioteker();
                    alle.removeDuplicates();
                    for (const QString& sti : alle)
                        std::fprintf(stderr, "FAIL: OpenGL i processen: %s\n", qPrintable(sti));
                    if (alle.isEmpty())
                        std::printf("PASS: intet OpenGL-bibliotek efter start\n");
                    resultat = alle.isEmpty() ? 0 : 1;
                    QCoreApplication::quit();
                });
            });
    });
    return rc != 0 ? rc : resultat;
}
