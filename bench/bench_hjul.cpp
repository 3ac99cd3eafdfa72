// Cost of one step of the turning wheel in the running program: the game on its real
// windows plays three words, and every step of the wheel (the clock's tick and the
// events it leaves) is measured in CPU time of the main thread, with the frames it
// sends to the screen (one per update pass of the board) and the paints of the wheel.
// The step that stops the wheel opens a turn and is not counted. Without arguments the
// board is a window; with a size, e.g. "3840x2160", the board is full screen on a screen
// of that size (offscreen: a second screen of that size beside the laptop screen the
// panel is on; xcb: the display's screen, which must have that size), its surface
// scaled to fill it. Run it offscreen (QT_QPA_PLATFORM=offscreen) and on xcb under a
// display server. On xcb it also shows the bytes written per step, which is what goes to
// the X server (QT_XCB_NO_MITSHM=1 shows a server without shared memory).
#include "kontrolform.h"
#include "mainform.h"
#include "randomsource.h"
#include "spilgang.h"
#include "tavleskaerm.h"
#include "tavlixapplication.h"
#include "toolknabber.h"
#include <QCommandLinkButton>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Under callgrind (valgrind --tool=callgrind --instr-atstart=no) only the wheel's steps
// are counted: their instructions are the steady measure on a busy machine.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Bytes the process has written through system calls so far (the "wchar" of
// /proc/self/io): on xcb that is what goes to the X server over its socket, with the
// event loop's few wake-up bytes. Pictures sent through shared memory (MIT-SHM) are
// not in it; only their requests are. -1 where the file is missing.
qint64 skrevetBytes() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linje : io.readAll().split('\n'))
        if (linje.startsWith("wchar:"))
            return linje.mid(6).trimmed().toLongLong();
    return -1;
}

qint64 traadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Counts the update passes of one window (each paints what is due and flushes it to
// the screen; repaint() makes one at once) and the paints of one widget in it.
class Taeller : public QObject {
public:
    Taeller(QWidget* vindue, QWidget* widget) : m_vindue(vindue), m_widget(widget) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int flushes = 0;
    int maling = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        const auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::UpdateRequest && w->window() == m_vindue)
            ++flushes;
        else if (event->type() == QEvent::Paint && w == m_widget)
            ++maling;
        return false;
    }

private:
    QWidget* m_vindue;
    QWidget* m_widget;
};

template <typename T> T median(QList<T> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? T() : v.at(v.size() / 2);
}

// The value below which the fraction del of v lies.
template <typename T> T fraktil(QList<T> v, double del) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? T() : v.at(qMin(v.size() - 1, qsizetype(v.size() * del)));
}

template <typename T> double middel(const QList<T>& v) {
    double sum = 0;
    for (T x : v)
        sum += double(x);
    return v.isEmpty() ? 0 : sum / v.size();
}

} // namespace

int main(int argc, char* argv[]) {
    const QSize fuld = argc > 1 ? QSize(QString::fromLatin1(argv[1]).section(u'x', 0, 0).toInt(),
                                        QString::fromLatin1(argv[1]).section(u'x', 1, 1).toInt())
                                : QSize();
    QTemporaryDir rod, skaerme;
    if (fuld.isValid() && qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = skaerme.filePath(QStringLiteral("skaerme.json"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(QStringLiteral(R"({"screens": [
  {"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96},
  {"name": "Projektor", "x": 1366, "y": 0, "width": %1, "height": %2, "logicalDpi": 96}]})")
                    .arg(fuld.width())
                    .arg(fuld.height())
                    .toUtf8());
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    } else {
        Spilgang::laptopSkaerm();
    }
    TavlixApplication app(argc, argv);
    ClockRandom random;
    TavlixVinduer vinduer(rod.path(), random);
    vinduer.show();
    if (!QTest::qWaitForWindowExposed(vinduer.mainform.get()) ||
        !QTest::qWaitForWindowExposed(vinduer.kontrolform.get()))
        return 1;
    if (fuld.isValid()) {
        QScreen* skaerm = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->size() == fuld)
                skaerm = s;
        if (!skaerm) {
            std::fprintf(stderr, "ingen skaerm paa %dx%d\n", fuld.width(), fuld.height());
            return 1;
        }
        vinduer.tavleskaerm->visPaa(skaerm);
        QTest::qWait(500);
        std::printf("tavlen paa fuld skaerm %dx%d, skala %.3f\n", fuld.width(), fuld.height(),
                    vinduer.tavleskaerm->skala());
    } else if (vinduer.tavleskaerm->skala() != 1.0) {
        std::fprintf(stderr, "tavlen vises skaleret: brug en skaerm den er plads paa\n");
        return 1;
    }
    QCoreApplication::processEvents();
    Spilgang::startSpil(vinduer, rod.path());
    // Two passes, as after a play: at full screen the game's first frame comes in the
    // second, and would otherwise be counted with the first "Nyt ord".
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    Spilstyring& styring = *vinduer.styring;
    Taeller taeller(vinduer.mainform.get(), vinduer.mainform->pointliste);
    QList<qint64> cpu;
    QList<int> flushes, maling;
    QList<qint64> bytes;
    auto trin = [&] {
        taeller.flushes = 0;
        taeller.maling = 0;
        const qint64 skrevet = skrevetBytes();
        const qint64 start = traadCpuNs();
        CALLGRIND_START_INSTRUMENTATION;
        styring.tik();
        QCoreApplication::processEvents();
        CALLGRIND_STOP_INSTRUMENTATION;
        const qint64 slut = traadCpuNs();
        const qint64 efter = skrevetBytes();
        if (!styring.hjulUr().isActive())
            return;
        cpu.append(slut - start);
        bytes.append(efter - skrevet);
        flushes.append(taeller.flushes);
        maling.append(taeller.maling);
    };
    // "Nyt ord" from the panel's button starts each word: the frames each window sends
    // and the CPU time, until the events it leaves are handled (the wheel's steps follow).
    Taeller panel(vinduer.kontrolform.get(), vinduer.kontrolform->ordDisplay);
    QList<qint64> nytCpu, tomCpu;
    QList<int> tavleBilleder, panelBilleder, tomBilleder, tomHjul;
    for (int ord = 0; ord < 3; ++ord) {
        taeller.flushes = 0;
        panel.flushes = 0;
        const qint64 start = traadCpuNs();
        vinduer.kontrolform->nytOrdKnap->click();
        // Two passes: at full screen the board's frame comes in the second (see
        // Spilgang::spilTilEnde).
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        nytCpu.append(traadCpuNs() - start);
        tavleBilleder.append(taeller.flushes);
        panelBilleder.append(panel.flushes);
        // A person takes a moment before the wheel is turned: what the program does while
        // idle then (drawing the new wheel ahead) is counted on its own.
        taeller.flushes = 0;
        taeller.maling = 0;
        const qint64 tomStart = traadCpuNs();
        QTest::qWait(300);
        tomCpu.append(traadCpuNs() - tomStart);
        tomBilleder.append(taeller.flushes);
        tomHjul.append(taeller.maling);
        Spilgang::spilTilEnde(vinduer, trin);
    }

    std::printf("%lld hjultrin (trinnet der stopper hjulet ikke talt med):\n",
                static_cast<long long>(cpu.size()));
    std::printf("  CPU pr. trin: median %.3f ms, middel %.3f ms, 90 %% %.3f ms, 99 %% %.3f ms, "
                "hoejst %.3f ms\n",
                median(cpu) / 1e6, middel(cpu) / 1e6, fraktil(cpu, 0.9) / 1e6,
                fraktil(cpu, 0.99) / 1e6, fraktil(cpu, 1.0) / 1e6);
    std::printf("  billeder til skaermen (opdateringer af tavlen) pr. trin: median %d, "
                "middel %.2f, hoejst %d\n",
                median(flushes), middel(flushes),
                flushes.isEmpty() ? 0 : *std::max_element(flushes.begin(), flushes.end()));
    std::printf("  skrevne bytes pr. trin (til X-serveren paa xcb): median %lld, middel %.0f, "
                "hoejst %lld\n",
                static_cast<long long>(median(bytes)), middel(bytes),
                static_cast<long long>(fraktil(bytes, 1.0)));
    std::printf("  maleevents for hjulet pr. trin: median %d, middel %.2f\n", median(maling),
                middel(maling));

    std::printf("\"Nyt ord\" (%lld gange): CPU median %.2f ms; billeder til skaermen: tavlen "
                "median %d, hoejst %d; panelet median %d, hoejst %d\n",
                static_cast<long long>(nytCpu.size()), median(nytCpu) / 1e6, median(tavleBilleder),
                *std::max_element(tavleBilleder.begin(), tavleBilleder.end()),
                median(panelBilleder),
                *std::max_element(panelBilleder.begin(), panelBilleder.end()));
    std::printf("  derefter 300 ms i tomgang: CPU median %.2f ms; billeder til skaermen: tavlen "
                "median %d, hoejst %d; maleevents for hjulet median %d\n",
                median(tomCpu) / 1e6, median(tomBilleder),
                *std::max_element(tomBilleder.begin(), tomBilleder.end()), median(tomHjul));

    return 0;
}
