// Start-up time and memory of the game: from process start to the first paint of
// the board and of the control panel, on a fresh data folder. Run it from outside,
// e.g. /usr/bin/time -v, several times; it prints its own figures and ends.
#include "kontrolform.h"
#include "mainform.h"
#include "randomsource.h"
#include "tavlixapplication.h"
#include "tavlixspil.h"
#include "tavlixvinduer.h"
#include "textfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

namespace {

// Milliseconds since the process started, from the kernel's start time.
double sidenProcesStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> felter = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double start = felter.value(19).toDouble() / sysconf(_SC_CLK_TCK);
    const double nu = uptime.readAll().split(' ').value(0).toDouble();
    return (nu - start) * 1000.0;
}

QString vmHWM() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const auto m = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+ kB)"))
                       .match(QString::fromLatin1(status.readAll()));
    return m.captured(1);
}

// Reports once the board and the control panel have both been painted, then plays.
class ForsteMaling : public QObject {
public:
    ForsteMaling(QWidget* board, QWidget* panel, QElapsedTimer& ur, std::function<void()> spil)
        : m_board(board), m_panel(panel), m_ur(ur), m_spil(std::move(spil)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (watched == m_board)
                m_boardMalet = true;
            if (watched == m_panel)
                m_panelMalet = true;
            if (m_boardMalet && m_panelMalet && !m_faerdig) {
                m_faerdig = true;
                std::printf("main til maling: %.1f ms; processtart til maling: %.0f ms; VmHWM %s\n",
                            m_ur.nsecsElapsed() / 1e6, sidenProcesStart(), qPrintable(vmHWM()));
                QTimer::singleShot(0, qApp, m_spil);
            }
        }
        return false;
    }

private:
    QWidget* m_board;
    QWidget* m_panel;
    QElapsedTimer& m_ur;
    std::function<void()> m_spil;
    bool m_boardMalet = false;
    bool m_panelMalet = false;
    bool m_faerdig = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer ur;
    ur.start();
    TavlixApplication app(argc, argv);
    QTemporaryDir rod;
    ClockRandom random;
    TavlixVinduer vinduer(rod.path(), random);
    // Then a few words are played on a 32-value wheel, painting every step, to see the
    // memory a game needs.
    auto spil = [&vinduer, &rod] {
        TavlixSpil& s = vinduer.kontrolform->spil();
        const QString deltagere = rod.path() + QStringLiteral("/Deltagere/Hold.txt");
        const QString emne = rod.path() + QStringLiteral("/Emner1/Dyr.txt");
        TextFile::write(deltagere, {QStringLiteral("Anna"), QStringLiteral("Bo")});
        TextFile::write(emne, {QStringLiteral("Dyr"), QStringLiteral("elefant"),
                               QStringLiteral("giraf"), QStringLiteral("krokodille")});
        s.deltagerfil = deltagere;
        s.indlaesDeltagere();
        s.emnefil = emne;
        s.indlaesEmnefil();
        s.AtavlixExecute();
        for (int ord = 0; ord < 3; ++ord) {
            s.nytOrdKnapClick();
            for (int tast = 0; tast < 29; ++tast) {
                while (vinduer.mainform->Timer->isActive()) {
                    vinduer.mainform->TimerTimer();
                    QCoreApplication::processEvents();
                }
                if (s.spilKanGemmes)
                    break;
                if (s.gameOn)
                    s.ordDisplayMus(tast);
            }
        }
        std::printf("efter tre ord: VmHWM %s\n", qPrintable(vmHWM()));
        QCoreApplication::quit();
    };
    ForsteMaling maling(vinduer.mainform.get(), vinduer.kontrolform.get(), ur, spil);
    vinduer.mainform->installEventFilter(&maling);
    vinduer.kontrolform->installEventFilter(&maling);
    vinduer.show();
    return app.exec();
}
