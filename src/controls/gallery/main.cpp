// The controls gallery: the game's boards drawn by the controls library, to
// look at and try by hand.
#include "gallery.h"
#include "skemapage.h"
#include "tavlixregler.h"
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

QWidget* boardPage() {
    auto* page = new QWidget;
    auto* stil = gallery::compoTekst1(page);
    auto* top = new QVBoxLayout(page);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    TListe* display = gallery::wordBoard(page, stil);
    top->addWidget(display);

    auto* row = new QHBoxLayout;
    top->addLayout(row, 1);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    row->addLayout(left);
    auto* leftBox = new QWidget(page);
    leftBox->setFixedWidth(313);
    auto* leftCol = new QVBoxLayout(leftBox);
    leftCol->setContentsMargins(0, 0, 0, 0);
    leftCol->addWidget(gallery::header(QStringLiteral("Tur"), leftBox));
    leftCol->addWidget(gallery::header(QStringLiteral("Handlinger"), leftBox));
    auto* spin = new QPushButton(QStringLiteral("Drej hjulet"), leftBox);
    leftCol->addWidget(spin);
    auto* ord = new QPushButton(QStringLiteral("Vis et ord"), leftBox);
    leftCol->addWidget(ord);
    leftCol->addStretch(1);
    left->addWidget(leftBox);

    TListe* pointliste = gallery::wheel(page, stil);
    row->addWidget(pointliste);

    auto* letterCol = new QVBoxLayout;
    row->addLayout(letterCol, 1);
    letterCol->addWidget(gallery::header(QStringLiteral("Konsonanter"), page));
    letterCol->addWidget(
        gallery::letterBoard(page, stil, Regler::konsonanter, 2, 10, clWhite, clCream));
    letterCol->addWidget(gallery::header(QStringLiteral("Vokaler"), page));
    letterCol->addWidget(
        gallery::letterBoard(page, stil, Regler::vokaler, 1, 9, clCream, clMoneyGreen));
    letterCol->addStretch(1);
    letterCol->addWidget(gallery::header(QStringLiteral("Kategori"), page));

    // The wheel moves one entry every 100 ms and marks its top field.
    auto* timer = new QTimer(page);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, pointliste, [pointliste, timer] {
        const int next = pointliste->StartNr() + 1;
        if (next > pointliste->AntalIalt() - pointliste->AntalFelter()) {
            timer->stop();
            return;
        }
        pointliste->SetStartNrAktiv(next, 0);
        gallery::log(QStringLiteral("Hjulet: %1").arg(pointliste->TekstListe()[next]));
    });
    QObject::connect(spin, &QPushButton::clicked, pointliste, [pointliste, timer] {
        pointliste->SetStartNr(0);
        timer->start();
    });
    QObject::connect(ord, &QPushButton::clicked, display, [display] {
        const QString w = QStringLiteral("  TAVLIX ER SJOV");
        for (int i = 0; i < 30; ++i)
            display->TekstFelt(i, i < w.size() && w[i] != u' ' ? QString(w[i]) : QString());
    });
    return page;
}

// The control panel's letter keyboard: push buttons that report the letter.
QWidget* keyboardPage() {
    auto* page = new QWidget;
    auto* col = new QVBoxLayout(page);
    auto* g = new TToolKnabber(page);
    g->setFixedSize(516, 169);
    g->SetColor(clSkyBlue);
    g->GrundRamme()->SetBredde(6);
    g->GrundRamme()->SetDybde(1);
    g->GrundRamme()->SetArt(rtRiflet);
    g->GrundRamme()->SetAfstandVandret(8);
    g->GrundRamme()->SetAfstandLodret(8);
    TXFeltRamme* f = g->FeltRamme();
    f->SetBredde(2);
    f->SetFarve(clWhite);
    f->SetArt(rtIngen);
    f->SetFarveSkygge(clRed);
    f->SetFarveLys(clYellow);
    f->SetFeltFarve(clMoneyGreen);
    f->SetFarveFelt(true);
    f->SetAktivFarve(clYellow);
    f->SetOverFarve(clCream);
    f->SetAfstandVandret(4);
    f->SetAfstandLodret(4);
    g->SetAntalVandret(10);
    g->SetAntalLodret(3);
    g->SetAntalFelter(30);
    g->SetAntalIalt(30);
    g->SetReaktion(rtInd);
    g->SetOverReaktion(rtUd);
    g->SetBrugAktivFarve(true);
    g->SetBrugOverFarve(true);
    g->SetCursorOver(Qt::PointingHandCursor);
    g->SetAlleOppe(false);
    g->SetToolFunktion(false);
    g->SetFont(TFont(QStringLiteral("Tahoma"), 21, clWindowText));
    auto* stil = new TCompoTekst(g);
    const TFont tahoma(QStringLiteral("Tahoma"), 21, clWindowText);
    stil->SetFontAktiv(tahoma);
    stil->SetFontOver(tahoma);
    stil->SetFontInAktiv(tahoma);
    stil->SetFontDybde(tahoma);
    stil->SetTypeTekst(true);
    stil->SetAktiv(ttInd);
    stil->SetOver(ttInd);
    stil->SetOverAktiv(ttInd);
    stil->SetInaktiv(ttInd);
    stil->SetAktivVandret(1);
    stil->SetAktivLodret(1);
    g->SetCompoTekst(stil);
    const QStringList alle = gallery::letters(Regler::konsonanter + Regler::vokaler);
    g->SetTekstListe(alle);
    g->SetOnMus([g](QObject*, Qt::MouseButton, int nr) {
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
    gallery::setLog(log);

    tabs->addTab(boardPage(), QStringLiteral("Tavle"));
    tabs->addTab(keyboardPage(), QStringLiteral("Styringspanel"));
    tabs->addTab(gallery::skemaPage(), QStringLiteral("Pointtavle"));

    window.resize(1220, 660);
    window.show();
    return app.exec();
}
