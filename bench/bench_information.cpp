// The cost of the help: from "Information..." to the first help page painted, on a
// fresh data folder, with the web engine loaded only then. Run it several times; it
// prints its own figures and ends.
#include "infoform.h"
#include "infoweb.h"
#include "kontrolform.h"
#include "mainform.h"
#include "randomsource.h"
#include "tavlixapplication.h"
#include "tavlixvinduer.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Resident memory of this process and of its children (the engine's helpers).
long rssKb(const QString& pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const auto m = QRegularExpression(QStringLiteral("VmRSS:\\s*(\\d+) kB"))
                       .match(QString::fromLatin1(status.readAll()));
    return m.captured(1).toLong();
}

long rssMedBoern() {
    const QString self = QString::number(QCoreApplication::applicationPid());
    long sum = rssKb(self);
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        if (s.mid(s.lastIndexOf(')') + 2).split(' ').value(1) == self.toLatin1())
            sum += rssKb(pid);
    }
    return sum;
}

// Ends the measure at the first paint of the page's surface after the page loaded.
class SideMalet : public QObject {
public:
    SideMalet(QElapsedTimer& ur, const bool& indlaest) : m_ur(ur), m_indlaest(indlaest) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_indlaest && !m_faerdig) {
            m_faerdig = true;
            std::printf("Information... til første side malet: %.0f ms\n",
                        m_ur.nsecsElapsed() / 1e6);
            QTimer::singleShot(0, qApp, [] {
                std::printf("hukommelse med webmotorens processer: %ld MB\n", rssMedBoern() / 1024);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QElapsedTimer& m_ur;
    const bool& m_indlaest;
    bool m_faerdig = false;
};

} // namespace

int main(int argc, char* argv[]) {
    Tinfoform::foerApplikation();
    TavlixApplication app(argc, argv);
    QTemporaryDir rod;
    ClockRandom random;
    TavlixVinduer vinduer(rod.path(), random);
    Tinfoform& info = vinduer.info();
    QElapsedTimer ur;
    bool indlaest = false;
    SideMalet malet(ur, indlaest);
    QObject::connect(&info, &Tinfoform::dokumentKomplet, &info, [&](const QUrl&, bool ok) {
        std::printf("Information... til første side indlæst: %.0f ms\n", ur.nsecsElapsed() / 1e6);
        indlaest = ok;
        if (info.web())
            info.web()->widget()->focusProxy()->update();
    });
    vinduer.show();
    QTimer::singleShot(500, &app, [&] {
        std::printf("før: %ld MB\n", rssMedBoern() / 1024);
        ur.start();
        vinduer.kontrolform->Ainformation->trigger();
        if (!info.web()) {
            std::printf("ingen webvisning: %s\n", qPrintable(info.webFejl()));
            QCoreApplication::exit(1);
            return;
        }
        std::printf("Information... til vindue og webvisning lavet: %.0f ms\n",
                    ur.nsecsElapsed() / 1e6);
        info.web()->widget()->focusProxy()->installEventFilter(&malet);
    });
    return app.exec();
}
