// Cost of one step of the turning wheel in the running program: the game on its real
// windows plays three words, and every step of the wheel (the clock's tick and the
// events it leaves) is measured in CPU time of the main thread, with the frames it
// sends to the screen (one per update pass of the board) and the paints of the wheel.
// The step that stops the wheel opens a turn and is not counted. Run headless with
// QT_QPA_PLATFORM=offscreen (given a laptop screen here, as the board must fit on it).
#include "kontrolform.h"
#include "mainform.h"
#include "randomsource.h"
#include "spilgang.h"
#include "tavleskaerm.h"
#include "tavlixapplication.h"
#include "toolknabber.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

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

template <typename T> double middel(const QList<T>& v) {
    double sum = 0;
    for (T x : v)
        sum += double(x);
    return v.isEmpty() ? 0 : sum / v.size();
}

} // namespace

int main(int argc, char* argv[]) {
    Spilgang::laptopSkaerm();
    TavlixApplication app(argc, argv);
    QTemporaryDir rod;
    ClockRandom random;
    TavlixVinduer vinduer(rod.path(), random);
    vinduer.show();
    if (!QTest::qWaitForWindowExposed(vinduer.mainform.get()) ||
        !QTest::qWaitForWindowExposed(vinduer.kontrolform.get()))
        return 1;
    if (vinduer.tavleSkaerm->skala() != 1.0) {
        std::fprintf(stderr, "tavlen vises skaleret: brug en skaerm den er plads paa\n");
        return 1;
    }
    QCoreApplication::processEvents();
    Spilgang::startSpil(vinduer, rod.path());
    QCoreApplication::processEvents();

    Spilstyring& styring = *vinduer.styring;
    Taeller taeller(vinduer.mainform.get(), vinduer.mainform->pointliste);
    QList<qint64> cpu;
    QList<int> flushes, maling;
    auto trin = [&] {
        taeller.flushes = 0;
        taeller.maling = 0;
        const qint64 start = traadCpuNs();
        styring.tik();
        QCoreApplication::processEvents();
        const qint64 slut = traadCpuNs();
        if (!styring.hjulUr().isActive())
            return;
        cpu.append(slut - start);
        flushes.append(taeller.flushes);
        maling.append(taeller.maling);
    };
    for (int ord = 0; ord < 3; ++ord)
        Spilgang::spilOrdet(vinduer, trin);

    std::printf("%lld hjultrin (trinnet der stopper hjulet ikke talt med):\n",
                static_cast<long long>(cpu.size()));
    std::printf("  CPU pr. trin: median %.3f ms, middel %.3f ms\n", median(cpu) / 1e6,
                middel(cpu) / 1e6);
    std::printf("  billeder til skaermen (opdateringer af tavlen) pr. trin: median %d, "
                "middel %.2f, hoejst %d\n",
                median(flushes), middel(flushes),
                flushes.isEmpty() ? 0 : *std::max_element(flushes.begin(), flushes.end()));
    std::printf("  maleevents for hjulet pr. trin: median %d, middel %.2f\n", median(maling),
                middel(maling));
    return 0;
}
