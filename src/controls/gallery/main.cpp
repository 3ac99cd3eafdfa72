// The controls gallery: the game's boards drawn by the controls library, to
// look at and try by hand.
#include "gallery.h"
#include "knabber.h"
#include "skemapage.h"
#include "tavlegitre.h"
#include "toolknabber.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds the board page: the word display on top, then a row holding a fixed-width column of
// headers and buttons, the points wheel, and the consonant and vowel columns.
QWidget* boardPage() {
    auto* page = new QWidget;
    auto* stil = Tavlegitre::bogstavTekst(page);
    auto* ny = Tavlegitre::overskriftTekst(page);
    auto* top = new QVBoxLayout(page);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    TListe* display = Tavlegitre::ordtavle(page, stil);
    top->addWidget(display);

    auto* row = new QHBoxLayout;
    top->addLayout(row, 1);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    row->addLayout(left);
    auto* leftBox = new QWidget(page);
    // The column is fixed, so the wheel and letter columns share the stretch.
    leftBox->setFixedWidth(313);
    auto* leftCol = new QVBoxLayout(leftBox);
    leftCol->setContentsMargins(0, 0, 0, 0);
    leftCol->addWidget(gallery::header(QStringLiteral("Tur"), leftBox, ny));
    leftCol->addWidget(gallery::header(QStringLiteral("Handlinger"), leftBox, ny));
    auto* spin = new QPushButton(QStringLiteral("Drej hjulet"), leftBox);
    leftCol->addWidget(spin);
    auto* ord = new QPushButton(QStringLiteral("Vis et ord"), leftBox);
    leftCol->addWidget(ord);
    leftCol->addStretch(1);
    left->addWidget(leftBox);

    TListe* pointliste = Tavlegitre::hjul(page, stil);
    pointliste->SetTekstListe(gallery::hjulEksempel());
    row->addWidget(pointliste);

    auto* letterCol = new QVBoxLayout;
    row->addLayout(letterCol, 1);
    letterCol->addWidget(gallery::header(QStringLiteral("Konsonanter"), page, ny));
    letterCol->addWidget(Tavlegitre::konsonanter(page, stil));
    letterCol->addWidget(gallery::header(QStringLiteral("Vokaler"), page, ny));
    letterCol->addWidget(Tavlegitre::vokaler(page, stil));
    letterCol->addStretch(1);
    letterCol->addWidget(gallery::header(QStringLiteral("Kategori"), page, ny));

    // The wheel moves one entry every 100 ms and marks its top field.
    auto* timer = new QTimer(page);
    timer->setInterval(100);
    // The wheel is the context object, so the connection ends when the wheel is destroyed.
    QObject::connect(timer, &QTimer::timeout, pointliste, [pointliste, timer] {
        const int next = pointliste->StartNr() + 1;
        // The last valid start is AntalIalt - AntalFelter; for example, 40 items and 8 fields give
        // 32. The timer stops rather than scroll past it.
        if (next > pointliste->AntalIalt() - pointliste->AntalFelter()) {
            timer->stop();
            return;
        }
        // Field 0 of the new window is marked active, and the log names the item shown there.
        pointliste->SetStartNrAktiv(next, 0);
        gallery::log(QStringLiteral("Hjulet: %1").arg(pointliste->TekstListe()[next]));
    });
    QObject::connect(spin, &QPushButton::clicked, pointliste, [pointliste, timer] {
        // Each click restarts the wheel from the top, even while it is still turning.
        pointliste->SetStartNr(0);
        timer->start();
    });
    QObject::connect(ord, &QPushButton::clicked, display, [display] {
        const QString w = QStringLiteral("  TAVLIX ER SJOV");
        // The two leading spaces leave the first fields blank. Spaces and every field beyond the
        // text up to 30 are cleared.
        for (int i = 0; i < 30; ++i)
            display->TekstFelt(i, i < w.size() && w[i] != u' ' ? QString(w[i]) : QString());
    });
    return page;
}

// The control panel's letter keyboard: push buttons that report the letter.
QWidget* keyboardPage() {
    auto* page = new QWidget;
    auto* col = new QVBoxLayout(page);
    TToolKnabber* g = Tavlegitre::tastatur(page, Tavlegitre::tastaturTekst(page));
    // A copy of the full letter list, so the reset button can bring back the letters that were
    // played.
    const QStringList alle = g->TekstListe();
    g->SetOnMus([g](QObject*, Qt::MouseButton, int nr) {
        // Clicking a field that was already cleared logs an empty text.
        gallery::log(QStringLiteral("Tastatur: felt %1, \"%2\"").arg(nr).arg(g->TekstListe()[nr]));
        // As in the game, a played letter leaves the keyboard.
        g->TekstFelt(nr, QString());
    });
    g->SetOnMusOver([](QObject*, int nr) { gallery::log(QStringLiteral("Over felt %1").arg(nr)); });
    col->addWidget(g);

    auto* tab =
        new QCheckBox(QStringLiteral("Tastaturet kan få fokus (Tab, piletaster, Enter)"), page);
    QObject::connect(tab, &QCheckBox::toggled, g, [g](bool on) {
        g->SetTabStop(on);
        // The grid takes the focus only when it is switched on; switching it off leaves the focus
        // where it is.
        if (on)
            g->setFocus(Qt::TabFocusReason);
    });
    col->addWidget(tab);
    auto* reset = new QPushButton(QStringLiteral("Alle bogstaver igen"), page);
    QObject::connect(reset, &QPushButton::clicked, g, [g, alle] { g->SetTekstListe(alle); });
    col->addWidget(reset);
    col->addStretch(1);
    return page;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavlix: kontroller"));
    auto* col = new QVBoxLayout(&window);
    auto* tabs = new QTabWidget(&window);
    col->addWidget(tabs, 1);
    auto* log = new QLabel(&window);
    col->addWidget(log);
    // The label is set before the pages are built, so their callbacks always have somewhere to
    // write.
    gallery::setLog(log);

    tabs->addTab(boardPage(), QStringLiteral("Tavle"));
    tabs->addTab(keyboardPage(), QStringLiteral("Styringspanel"));
    tabs->addTab(gallery::skemaPage(), QStringLiteral("Pointtavle"));

    // Qt ends the loop when the last window closes, and the pages are deleted with the window as
    // their parent.
    window.resize(1220, 660);
    window.show();
    return app.exec();
}
