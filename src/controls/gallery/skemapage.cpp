/*
 * Builds the gallery's third page. On the left, the scoreboard filled with ten players and a
 * button that adds points in turn. On the right, a 5 by 5 schema grid with check boxes for tool
 * mode, all-up mode and keyboard focus. Both grids are made here and then configured through their
 * setters. The test grid's mouse callback writes to the shared log and toggles an X in the clicked
 * cell.
 */
#include "skemapage.h"

#include "gallery.h"
#include "skema.h"
#include "tavlegitre.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace gallery {

namespace {

const QStringList kNavne = {"Anna",     "Bo",    "Carla", "Dennis", "Ellen",
                            "Frederik", "Gitte", "Hans",  "Ida",    "Jens"};

// The board's scoreboard, filled with ten players.
TSkema* pointtavle(QWidget* parent) {
    TSkema* s = Tavlegitre::pointtavle(parent, Tavlegitre::pointTekst(parent));
    // The list runs row by row: an empty corner and "Point", then one name and one score per
    // player. Player p, counted from 0, has the name at 2p+2 and the score at 2p+3.
    QStringList tekster = {QString(), QStringLiteral("Point")};
    for (const QString& navn : kNavne)
        tekster << navn << QStringLiteral("0");
    s->SetTekstListe(tekster);
    return s;
}

// A schema grid that reacts: the inner cells are buttons or tools, the
// headers only show.
TSkema* proeveSkema(QWidget* parent) {
    auto* s = new TSkema(parent);
    s->setFixedSize(420, 200);
    s->SetColor(clSkyBlue);
    // Five columns by five rows matches the 25 entries built below: a header row of four days,
    // then four rows of a name and four cells.
    s->SetAntalVandret(5);
    s->SetAntalLodret(5);
    s->SetAntalFelter(25);
    s->FeltRamme()->SetBredde(2);
    s->FeltRamme()->SetFarve(clNavy);
    s->FeltRamme()->SetOverFarve(clRed);
    s->SetBrugOverFarve(true);
    s->SetCursorOver(Qt::PointingHandCursor);
    TXListeRamme* k = s->SkemaRamme();
    k->SetRetning(reBegge);
    // Only inner cells respond to clicks, so the day and name headers only show.
    k->SetKlikType(ktIndre);
    k->SetFeltBredde(100);
    k->SetFeltFarve(clCream);
    k->SetFarve(clOlive);
    k->SetNoNulFelt(true);
    auto* stil = new TCompoTekst(s);
    s->SetCompoTekst(stil);
    QStringList tekster = {QString(), "Man", "Tir", "Ons", "Tor"};
    for (const QString& navn : kNavne.mid(0, 4)) {
        tekster << navn;
        for (int i = 0; i < 4; ++i)
            tekster << QString();
    }
    s->SetTekstListe(tekster);
    s->SetOnMus([s](QObject*, Qt::MouseButton b, int nr) {
        log(QStringLiteral("Skema: celle %1, %2")
                .arg(nr)
                .arg(b == Qt::RightButton ? "højre" : "venstre"));
        // A click toggles the cell between "X" and empty.
        s->TekstFelt(nr, s->TekstListe().value(nr).isEmpty() ? QStringLiteral("X") : QString());
    });
    s->SetOnMusOver([](QObject*, int nr) { log(QStringLiteral("Skema: over celle %1").arg(nr)); });
    return s;
}

} // namespace

QWidget* skemaPage() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);

    auto* venstre = new QVBoxLayout;
    row->addLayout(venstre);
    TSkema* tavle = pointtavle(page);
    venstre->addWidget(tavle);
    auto* point = new QPushButton(QStringLiteral("Point til en spiller"), page);
    venstre->addWidget(point);
    venstre->addStretch(1);
    QObject::connect(point, &QPushButton::clicked, tavle, [tavle] {
        // The counter is static, so it keeps counting across clicks. nr is the score cell: spiller
        // 0 gives 3, spiller 9 gives 21, and spiller 10 wraps back to 3.
        static int spiller = 0;
        const int nr = 2 * (spiller % kNavne.size() + 1) + 1;
        tavle->TekstFelt(nr, QString::number(tavle->TekstListe()[nr].toInt() + 250));
        ++spiller;
    });

    auto* hoejre = new QVBoxLayout;
    row->addLayout(hoejre, 1);
    TSkema* skema = proeveSkema(page);
    hoejre->addWidget(skema);
    auto* tool = new QCheckBox(QStringLiteral("Værktøj: den valgte celle bliver nede"), page);
    QObject::connect(tool, &QCheckBox::toggled, skema, [skema](bool on) {
        // The active cell is cleared first, so no cell stays down from the other mode.
        skema->FjernAktiv();
        skema->SetToolFunktion(on);
    });
    hoejre->addWidget(tool);
    auto* alleOppe = new QCheckBox(QStringLiteral("Alle kan være oppe"), page);
    QObject::connect(alleOppe, &QCheckBox::toggled, skema,
                     [skema](bool on) { skema->SetAlleOppe(on); });
    hoejre->addWidget(alleOppe);
    auto* tab =
        new QCheckBox(QStringLiteral("Kan få fokus (Tab, piletaster, Enter, mellemrum)"), page);
    QObject::connect(tab, &QCheckBox::toggled, skema, [skema](bool on) {
        skema->SetTabStop(on);
        if (on)
            skema->setFocus(Qt::TabFocusReason);
    });
    hoejre->addWidget(tab);
    hoejre->addStretch(1);
    return page;
}

} // namespace gallery
