#pragma once

#include "kontrolform.h"
#include "mainform.h"
#include "messages.h"
#include "options.h"
#include "randomsource.h"
#include "tavlixspil.h"
#include "tavlixvinduer.h"
#include "textfile.h"

#include "knabber.h"
#include "liste.h"
#include "skema.h"
#include "toolknabber.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The real windows on a data folder of their own. Every draw of the wheel is 4: a
// one-value wheel always holds 400 and a spin stops after 15 steps.
struct VinduerFixture {
    QTemporaryDir dir;
    ScriptedRandom random{{4}};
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
    // The options of the tests: a one-value wheel, nothing loaded at start.
    static TavlixOptions testOptions() {
        TavlixOptions o;
        o.antalLykke = 1;
        o.optHentDeltagere = u'0';
        return o;
    }

    void start() {
        v = std::make_unique<TavlixVinduer>(dir.path(), random);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v->mainform.get()));
        QVERIFY(QTest::qWaitForWindowExposed(v->kontrolform.get()));
        v->kontrolform->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v->kontrolform.get()));
    }

    Tmainform& m() { return *v->mainform; }
    Tkontrolform& k() { return *v->kontrolform; }
    TavlixSpil& spil() { return v->kontrolform->spil(); }

    // Runs the wheel's clock until the wheel stops.
    void drejHjul() {
        for (int i = 0; i < 200 && m().Timer->isActive(); ++i)
            m().TimerTimer();
        QVERIFY(!m().Timer->isActive());
    }

    // Clicks keyboard field FeltNr of the control panel.
    void klikTast(int FeltNr) {
        k().ordDisplay->repaint();
        const QRect r = k().ordDisplay->Felt().at(FeltNr).IR.ToQRectExclusive();
        QTest::mouseClick(k().ordDisplay, Qt::LeftButton, {}, r.center());
    }

    // Acts on the next modal window of type W as soon as it is open.
    template <typename W> void iModal(std::function<void(W*)> handling) {
        auto* t = new QTimer;
        t->setInterval(10);
        QObject::connect(t, &QTimer::timeout, [t, handling] {
            if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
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
