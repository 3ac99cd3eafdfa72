// Start-up time and memory of the game, side by side with a bare Qt Widgets program
// that opens two windows of the same sizes (bench_bare). Without arguments it starts
// both in turn, several rounds, and prints their medians and the game's ratios: the
// time from starting the process to both windows' first frames on screen, and the
// peak memory then. Then the game plays three words to the end, to see the memory a
// game needs. With "--en" it is one start of the game, as the rounds run it.
#include "firstframe.h"
#include "kontrolform.h"
#include "lydmodul.h"
#include "mainform.h"
#include "randomsource.h"
#include "spilgang.h"
#include "tavlixapplication.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

int enStart(int argc, char* argv[]) {
    TavlixApplication app(argc, argv);
    QTemporaryDir rod;
    ClockRandom random;
    TavlixVinduer vinduer(rod.path(), random);
    auto spil = [&vinduer, &rod] {
        // The frame is measured before the sounds load, as the player sees it.
        if (vinduer.lydModul->indlaest()) {
            std::fprintf(stderr, "lydene blev indlaest foer foerste billede blev maalt\n");
            std::exit(1);
        }
        const QSize b = vinduer.mainform->size();
        const QSize p = vinduer.kontrolform->size();
        std::printf("sizes %d %d %d %d\n", b.width(), b.height(), p.width(), p.height());
        Spilgang::startSpil(vinduer, rod.path());
        for (int ord = 0; ord < 3; ++ord)
            Spilgang::spilOrdet(vinduer, [&vinduer] {
                vinduer.styring->tik();
                QCoreApplication::processEvents();
            });
        std::printf("played %lld\n", static_cast<long long>(FirstFrame::peakKb()));
        QCoreApplication::quit();
    };
    vinduer.show();
    // Watching from after the game's own watcher, which loads the sounds, it is asked first.
    FirstFrame::Watcher watcher(vinduer.mainform.get(), vinduer.kontrolform.get(), spil);
    return app.exec();
}

struct Maaling {
    double ms = 0;
    qint64 kb = 0;
    qint64 spilletKb = 0;
    QStringList sizes;
};

// Runs program to its end; the time is from just before the start to its first frame.
Maaling koer(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 start = FirstFrame::monotonicNs();
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s fejlede\n", qPrintable(program));
        std::exit(1);
    }
    Maaling m;
    for (const QByteArray& linje : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = linje.split(' ');
        if (f.value(0) == "frame" && f.size() == 3) {
            m.ms = (f.at(1).toLongLong() - start) / 1e6;
            m.kb = f.at(2).toLongLong();
        } else if (f.value(0) == "played") {
            m.spilletKb = f.value(1).toLongLong();
        } else if (f.value(0) == "sizes") {
            for (int i = 1; i < f.size(); ++i)
                m.sizes.append(QString::fromLatin1(f.at(i)));
        }
    }
    return m;
}

template <typename T> double median(QList<T> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : double(v.at(v.size() / 2));
}

int sammenlign(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString mappe = QCoreApplication::applicationDirPath();
    const QString selv = QCoreApplication::applicationFilePath();
    const QString bar = mappe + QStringLiteral("/bench_bare");
    const int runder = 15;

    // A first start of each, not counted, fills the file caches and gives the sizes.
    const QStringList sizes = koer(selv, {QStringLiteral("--en")}).sizes;
    koer(bar, sizes);
    QList<double> spilMs, barMs;
    QList<qint64> spilKb, barKb, spilletKb;
    for (int i = 0; i < runder; ++i) {
        const Maaling s = koer(selv, {QStringLiteral("--en")});
        const Maaling b = koer(bar, sizes);
        spilMs.append(s.ms);
        spilKb.append(s.kb);
        spilletKb.append(s.spilletKb);
        barMs.append(b.ms);
        barKb.append(b.kb);
    }
    std::printf("%d runder, median (vinduer %s):\n", runder, qPrintable(sizes.join(' ')));
    std::printf("  start til foerste billede: tavlix %.1f ms, bar Qt %.1f ms, forhold %.2f\n",
                median(spilMs), median(barMs), median(spilMs) / median(barMs));
    std::printf("  hukommelse (VmHWM): tavlix %.0f kB, bar Qt %.0f kB, forhold %.2f\n",
                median(spilKb), median(barKb), median(spilKb) / median(barKb));
    std::printf("  efter tre ord spillet til ende: tavlix %.0f kB\n", median(spilletKb));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    Spilgang::laptopSkaerm();
    if (argc > 1 && QByteArrayView(argv[1]) == "--en")
        return enStart(argc, argv);
    return sammenlign(argc, argv);
}
