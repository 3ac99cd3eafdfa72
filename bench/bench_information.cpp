// The cost of the help in the running program, on a fresh data folder: from
// "Information..." to the first help page painted on screen, then a web search from the
// address box (the web engine, loaded only then) to its page loaded, then the window
// closed. Memory is the proportional set size (PSS) summed over this process and every
// process it started, children's children too (the web engine's helpers), so shared
// libraries count once. Run it several times; it prints its own figures and ends.
#include "infoform.h"
#include "kontrolform.h"
#include "mainform.h"
#include "randomsource.h"
#include "tavlixapplication.h"
#include "tavlixvinduer.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMultiHash>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

long pssKb(const QString& pid) {
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linje : f.readAll().split('\n')) {
        if (linje.startsWith("Pss:"))
            return linje.mid(4).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// This process and all its descendants.
long pssAlle() {
    QMultiHash<QString, QString> boern;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        boern.insert(QString::fromLatin1(s.mid(s.lastIndexOf(')') + 2).split(' ').value(1)), pid);
    }
    long sum = 0;
    QStringList tilbage{QString::number(QCoreApplication::applicationPid())};
    while (!tilbage.isEmpty()) {
        const QString pid = tilbage.takeLast();
        sum += pssKb(pid);
        tilbage += boern.values(pid);
    }
    return sum;
}

// Ends a measure at the first paint of a widget.
class Malet : public QObject {
public:
    Malet(QWidget* w, std::function<void()> saa) : m_saa(std::move(saa)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_saa)
            QTimer::singleShot(0, qApp, std::exchange(m_saa, {}));
        return false;
    }

private:
    std::function<void()> m_saa;
};

QString belastning() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 2)
                                       : QString();
}

} // namespace

int main(int argc, char* argv[]) {
    TavlixApplication app(argc, argv);
    QTemporaryDir rod;
    ClockRandom random;
    TavlixVinduer vinduer(rod.path(), random);
    std::printf("belastning (1, 5, 15 min): %s\n", qPrintable(belastning()));
    QElapsedTimer ur;
    long foer = 0;
    std::unique_ptr<Malet> malet;
    vinduer.show();
    QTimer::singleShot(1000, &app, [&] {
        Tinfoform& info = vinduer.info();
        foer = pssAlle();
        std::printf("før: %ld kB\n", foer);
        ur.start();
        malet = std::make_unique<Malet>(info.Sider->viewport(), [&] {
            std::printf("Information... til første side malet: %.0f ms\n", ur.nsecsElapsed() / 1e6);
            const long side = pssAlle();
            std::printf("hukommelse med hjælpesiden: %ld kB (+%ld kB)\n", side, side - foer);
            QObject::connect(&info, &Tinfoform::dokumentKomplet, &info, [&](const QUrl& url) {
                if (url.isLocalFile())
                    return;
                std::printf("websøgning til siden indlæst: %.0f ms\n", ur.nsecsElapsed() / 1e6);
                QTimer::singleShot(500, &app, [&] {
                    const long web = pssAlle();
                    std::printf("hukommelse med webmotorens processer: %ld kB (+%ld kB)\n", web,
                                web - foer);
                    info.close();
                    QTimer::singleShot(3000, &app, [&] {
                        const long lukket = pssAlle();
                        std::printf("3 s efter vinduet lukkede: %ld kB (+%ld kB)\n", lukket,
                                    lukket - foer);
                        QCoreApplication::quit();
                    });
                });
            });
            info.Edit->setText(QStringLiteral("tavlix hjælp"));
            ur.start();
            info.Ago->trigger();
            if (!info.web()) {
                std::printf("ingen webvisning: %s\n", qPrintable(info.webFejl()));
                QCoreApplication::exit(1);
            }
        });
        vinduer.kontrolform->Ainformation->trigger();
    });
    return app.exec();
}
