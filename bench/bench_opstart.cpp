// Start-up time and memory of the game as users start it: each start is a process of
// its own running the very function main() runs, on the user's data folder under a
// home folder of its own. Side by side, in the same rounds, two bare Qt Widgets
// programs (bench_bare): one showing the same texts in the same fonts in two windows
// of the game windows' sizes, the honest limit for this content, and one with the
// two windows empty. Measured: the time from starting the process to both windows'
// first frames on screen, the peak memory then, and for the game the peak memory 3 s
// later (the windows built after the first frame, the sounds loaded). A first start,
// which fills a new data folder, is measured too. Each round runs every program once,
// in turn, so the load of the shared machine falls on all alike; the load is printed.
// Run it on xcb under a display server and offscreen (QT_QPA_PLATFORM=offscreen), and
// on xcb also under a session bus of its own (dbus-run-session), as on a desktop: what
// the programs ask the bus before their first frames then costs real round trips.
// With "--en" it is one start of the game, as the rounds run it.
#include "firstframe.h"
#include "grundfelt.h"
#include "kontrolform.h"
#include "lydmodul.h"
#include "mainform.h"
#include "spilgang.h"
#include "tavlixmain.h"
#include "tavlixvinduer.h"
#include "tekstfelter.h"
#include "xtekst.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// The texts a window shows, each with its font and place, for the bare program.
void beskriv(QTextStream& ud, const QWidget& vindue) {
    ud << "vindue\t" << vindue.width() << '\t' << vindue.height() << '\t' << vindue.windowTitle()
       << '\n';
    const auto tekst = [&](const QWidget* w, const QFont& font, const QString& t) {
        if (t.isEmpty())
            return;
        const QRect r(w->mapTo(&vindue, QPoint()), w->size());
        ud << "tekst\t" << r.x() << '\t' << r.y() << '\t' << r.width() << '\t' << r.height() << '\t'
           << font.toString() << '\t' << QString(t).replace(u'\n', u' ') << '\n';
    };
    for (const QWidget* w : vindue.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&vindue))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            tekst(w, w->font(), l->text());
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            tekst(w, w->font(), b->text());
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            tekst(w, w->font(), e->text().isEmpty() ? e->placeholderText() : e->text());
        else if (const auto* m = qobject_cast<const QPlainTextEdit*>(w))
            tekst(w, w->font(), m->toPlainText());
        else if (const auto* s = qobject_cast<const QStatusBar*>(w))
            tekst(w, w->font(), s->currentMessage());
        else if (const auto* mb = qobject_cast<const QMenuBar*>(w)) {
            QStringList t;
            for (const QAction* a : mb->actions())
                t << a->text();
            tekst(w, w->font(), t.join(QStringLiteral("  ")));
        } else if (const auto* f = dynamic_cast<const TTekstFelter*>(w)) {
            const QStringList vist =
                f->TekstListe().mid(f->StartNr(), f->SlutNr() - f->StartNr() + 1);
            tekst(w, f->Font().ToQFont(), vist.join(u' '));
        } else if (const auto* x = dynamic_cast<const TXTekst*>(w)) {
            tekst(w, x->Font().ToQFont(), x->TekstListe().join(u' '));
        }
    }
}

int enStart(int argc, char* argv[]) {
    const QString beskrivelse = QString::fromLocal8Bit(argv[2]);
    std::unique_ptr<FirstFrame::Watcher> watcher;
    return tavlixMain(argc, argv, [&](TavlixVinduer& vinduer) {
        auto efter = [&vinduer, beskrivelse] {
            // The frame is measured before the sounds load, as the player sees it.
            if (vinduer.lydModul->indlaest()) {
                std::fprintf(stderr, "lydene blev indlaest foer foerste billede blev maalt\n");
                std::exit(1);
            }
            QFile fil(beskrivelse);
            if (!fil.open(QIODevice::WriteOnly | QIODevice::Text))
                std::exit(1);
            QTextStream ud(&fil);
            beskriv(ud, *vinduer.mainform);
            beskriv(ud, *vinduer.kontrolform);
            QTimer::singleShot(3000, qApp, [] {
                std::printf("senere %lld\n", static_cast<long long>(FirstFrame::peakKb()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        };
        // Watching from after the game's own watcher, which loads the sounds, it is asked
        // first.
        watcher = std::make_unique<FirstFrame::Watcher>(vinduer.mainform.get(),
                                                        vinduer.kontrolform.get(), efter);
    });
}

struct Maaling {
    double ms = 0;
    double cpuMs = 0;
    qint64 kb = 0;
    qint64 senereKb = 0;
};

// Runs program to its end; the time is from just before the start to its first frame.
Maaling koer(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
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
        if (f.value(0) == "frame" && f.size() == 4) {
            m.ms = (f.at(1).toLongLong() - start) / 1e6;
            m.kb = f.at(2).toLongLong();
            m.cpuMs = f.at(3).toLongLong() / 1e3;
        } else if (f.value(0) == "senere") {
            m.senereKb = f.value(1).toLongLong();
        }
    }
    return m;
}

template <typename T> double median(QList<T> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : double(v.at(v.size() / 2));
}

QString belastning() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 2)
                                       : QString();
}

int sammenlign(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString selv = QCoreApplication::applicationFilePath();
    const QString bar = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare");
    const int runder = 9;
    QTemporaryDir tmp;
    const QString beskrivelse = tmp.filePath(QStringLiteral("tekster.txt"));
    const QString hjem = tmp.filePath(QStringLiteral("hjem"));
    QDir().mkpath(hjem);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), hjem);
    auto foersteEnv = [&env, &tmp](int i) {
        QProcessEnvironment e = env;
        const QString h = tmp.filePath(QStringLiteral("ny%1").arg(i));
        QDir().mkpath(h);
        e.insert(QStringLiteral("HOME"), h);
        return e;
    };

    // A first start of each, not counted, fills the file caches and the data folder.
    const QStringList spilArgs{QStringLiteral("--en"), beskrivelse};
    koer(selv, spilArgs, env);
    const QStringList samme{beskrivelse}, tom{beskrivelse, QStringLiteral("--tom")};
    koer(bar, samme, env);
    QList<double> spilMs, foersteMs, sammeMs, tomMs, spilCpu, sammeCpu, parvis;
    QList<qint64> spilKb, senereKb, foersteKb, sammeKb, tomKb;
    const QString loadFoer = belastning();
    for (int i = 0; i < runder; ++i) {
        const Maaling s = koer(selv, spilArgs, env);
        const Maaling b = koer(bar, samme, env);
        const Maaling f = koer(selv, spilArgs, foersteEnv(i));
        const Maaling t = koer(bar, tom, env);
        spilMs << s.ms;
        spilCpu << s.cpuMs;
        sammeCpu << b.cpuMs;
        // The two run one after the other: the ratio within a round is the one the
        // machine's changing speed moves least.
        parvis << s.ms / b.ms;
        spilKb << s.kb;
        senereKb << s.senereKb;
        sammeMs << b.ms;
        sammeKb << b.kb;
        foersteMs << f.ms;
        foersteKb << f.kb;
        tomMs << t.ms;
        tomKb << t.kb;
    }
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
    std::printf("%s%s: %d runder, median; belastning (1, 5, 15 min) foer %s, efter %s\n",
                qPrintable(platform.section(u':', 0, 0)),
                qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ? "" : " med sessionsbus",
                runder, qPrintable(loadFoer), qPrintable(belastning()));
    const double bMs = median(sammeMs), bKb = median(sammeKb);
    std::printf("  start til begge vinduers foerste billede: tavlix %.1f ms, samme tekster bart "
                "%.1f ms (forhold %.2f), tomme vinduer %.1f ms; foerste start %.1f ms\n",
                median(spilMs), bMs, median(spilMs) / bMs, median(tomMs), median(foersteMs));
    std::printf("  samme, forholdet i hver runde: median %.2f (%.2f-%.2f)\n", median(parvis),
                *std::min_element(parvis.begin(), parvis.end()),
                *std::max_element(parvis.begin(), parvis.end()));
    std::printf("  CPU-tid (alle traade) til foerste billede: tavlix %.1f ms, samme tekster bart "
                "%.1f ms (forhold %.2f)\n",
                median(spilCpu), median(sammeCpu), median(spilCpu) / median(sammeCpu));
    std::printf("  hukommelse (VmHWM) ved foerste billede: tavlix %.0f kB, samme tekster bart "
                "%.0f kB (forhold %.2f), tomme vinduer %.0f kB; foerste start %.0f kB\n",
                median(spilKb), bKb, median(spilKb) / bKb, median(tomKb), median(foersteKb));
    std::printf("  hukommelse (VmHWM) 3 s senere: tavlix %.0f kB\n", median(senereKb));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    Spilgang::laptopSkaerm();
    if (argc > 2 && QByteArrayView(argv[1]) == "--en")
        return enStart(argc, argv);
    return sammenlign(argc, argv);
}
