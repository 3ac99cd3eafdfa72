#pragma once

#include "kontrolform.h"
#include "mainform.h"
#include "messages.h"
#include "options.h"
#include "randomsource.h"
#include "spilstyring.h"
#include "tavlixspil.h"
#include "tavlixvinduer.h"
#include "textfile.h"

#include "knabber.h"
#include "skema.h"
#include "toolknabber.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Draws that make every spin land on 400: the eight-value wheel is always 400, 100,
// 200, 300, 500, 600, 700, 800 (never +50), and a spin moves 16 steps, a whole turn,
// so it stops where the board's first showing put it.
class HeleOmgangeRandom : public RandomSource {
public:
    int next(int n) override {
        if (n == 2)
            return 0;
        if (n != 20) {
            m_spin = true; // the spin's first draw; its second follows
            return 0;
        }
        if (m_spin) {
            m_spin = false;
            return 5;
        }
        static constexpr int baser[] = {4, 1, 2, 3, 5, 6, 7, 8};
        return baser[m_nr++ % 8];
    }

private:
    bool m_spin = false;
    int m_nr = 0;
};

// The real windows on a data folder of their own.
struct VinduerFixture {
    QTemporaryDir dir;
    QString rod; // the data root; dir itself when empty
    HeleOmgangeRandom random;
    std::unique_ptr<TavlixVinduer> v;
    inline static QStringList beskeder;

    VinduerFixture() {
        beskeder.clear();
        Messages::setRecorder([](Messages::Kind, const QString& tekst) { beskeder << tekst; });
    }
    ~VinduerFixture() {
        v.reset();
        Messages::setRecorder(nullptr);
    }

    QString sti(const QString& mappe, const QString& navn) const {
        QDir().mkpath(dir.path() + "/" + mappe);
        return dir.path() + "/" + mappe + "/" + navn;
    }
    void skrivOptions(const TavlixOptions& o) {
        OptionsFile::write(sti("Options", "Options.txt"), o);
    }
    // The options of the tests: the smallest wheel, nothing loaded at start.
    static TavlixOptions testOptions() {
        TavlixOptions o;
        o.antalLykke = 8;
        o.optHentDeltagere = u'0';
        return o;
    }

    void start() {
        v = std::make_unique<TavlixVinduer>(rod.isEmpty() ? dir.path() : rod, random);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v->mainform.get()));
        QVERIFY(QTest::qWaitForWindowExposed(v->kontrolform.get()));
        v->kontrolform->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v->kontrolform.get()));
    }

    // Makes w the active window. Offscreen, a closed dialog stays the active window
    // until another one asks, where a window manager would pass the activation on.
    static void aktiver(QWidget& w) {
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
    }

    Tmainform& m() { return *v->mainform; }
    Tkontrolform& k() { return *v->kontrolform; }
    Spilstyring& styring() { return *v->styring; }
    TavlixSpil& spil() { return v->styring->spil(); }

    // Runs the wheel's clock until the wheel stops.
    void drejHjul() {
        for (int i = 0; i < 200 && styring().hjulUr().isActive(); ++i)
            styring().tik();
        QVERIFY(!styring().hjulUr().isActive());
    }

    // Clicks keyboard field FeltNr of the control panel.
    void klikTast(int FeltNr) {
        k().ordDisplay->repaint();
        const QRect r = k().ordDisplay->Felt().at(FeltNr).IR.ToQRectExclusive();
        QTest::mouseClick(k().ordDisplay, Qt::LeftButton, {}, r.center());
    }

    // Acts on the next modal window of type W as soon as it is open and active, as a
    // person would: acting earlier lets its activation arrive after it has closed.
    template <typename W> void iModal(std::function<void(W*)> handling) {
        auto* t = new QTimer;
        t->setInterval(10);
        QObject::connect(t, &QTimer::timeout, [t, handling] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            if (w && w->isActiveWindow()) {
                t->stop();
                t->deleteLater();
                handling(w);
            }
        });
        t->start();
    }

    static QStringList tekster(const QStringList& liste, int antal) {
        QStringList l = liste.mid(0, antal);
        while (l.size() < antal)
            l << QString();
        return l;
    }
};
