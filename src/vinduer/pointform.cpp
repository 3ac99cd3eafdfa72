/*
 * Builds the modal "Ret point" dialog and runs each correction. The three buttons differ only in
 * the PointRettelse::Art they pass to udfoer. udfoer reads the selected row and the typed text and
 * lets PointRettelse::beregn decide the new total or the error. On success it hands the player and
 * the total to m_ret. The dialog reads names and points from the game it holds by reference, so
 * visSpillere after m_ret shows the game as the command left it. farvFejl colours the error text,
 * and it runs again whenever the application palette changes.
 */
#include "pointform.h"

#include "tavlixspil.h"
#include "tcolor.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

Tpointform::Tpointform(const TavlixSpil& spil, std::function<void(int, int)> ret, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_spil(spil),
      m_ret(std::move(ret)) {
    setWindowTitle(QStringLiteral("Ret point"));
    setModal(true);

    spillerListe = new QTreeWidget(this);
    spillerListe->setColumnCount(2);
    spillerListe->setHeaderLabels({QStringLiteral("Deltager"), QStringLiteral("Point")});
    spillerListe->setRootIsDecorated(false);
    spillerListe->setUniformRowHeights(true);
    spillerListe->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    spillerListe->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    spillerListe->header()->setStretchLastSection(false);
    spillerListe->setAccessibleName(QStringLiteral("Deltagere og point"));

    auto* pointLabel = new QLabel(QStringLiteral("&Point:"), this);
    pointEdit = new QLineEdit(this);
    // At most 12 characters can be typed; beregn judges the text itself.
    pointEdit->setMaxLength(12);
    pointEdit->setToolTip(QStringLiteral("Antal point, kun cifre"));
    pointLabel->setBuddy(pointEdit);

    saetKnap = new QPushButton(QStringLiteral("&Sæt"), this);
    saetKnap->setToolTip(QStringLiteral("Giv deltageren netop dette antal point"));
    laegTilKnap = new QPushButton(QStringLiteral("&Læg til"), this);
    laegTilKnap->setToolTip(QStringLiteral("Læg pointene til deltagerens point"));
    traekFraKnap = new QPushButton(QStringLiteral("&Træk fra"), this);
    traekFraKnap->setToolTip(QStringLiteral("Træk pointene fra deltagerens point"));
    lukKnap = new QPushButton(QStringLiteral("Luk"), this);
    // Enter in the points box presses Sæt.
    saetKnap->setDefault(true);

    fejlLabel = new QLabel(this);
    fejlLabel->setWordWrap(true);
    farvFejl();

    auto* knapper = new QHBoxLayout;
    knapper->addWidget(saetKnap);
    knapper->addWidget(laegTilKnap);
    knapper->addWidget(traekFraKnap);
    knapper->addStretch(1);
    knapper->addWidget(lukKnap);
    auto* lay = new QGridLayout(this);
    lay->addWidget(spillerListe, 0, 0, 1, 2);
    lay->addWidget(pointLabel, 1, 0);
    lay->addWidget(pointEdit, 1, 1);
    lay->addWidget(fejlLabel, 2, 0, 1, 2);
    lay->addLayout(knapper, 3, 0, 1, 2);

    connect(saetKnap, &QPushButton::clicked, this, [this] { udfoer(PointRettelse::Art::saet); });
    connect(laegTilKnap, &QPushButton::clicked, this,
            [this] { udfoer(PointRettelse::Art::laegTil); });
    connect(traekFraKnap, &QPushButton::clicked, this,
            [this] { udfoer(PointRettelse::Art::traekFra); });
    // Luk only closes the dialog; each correction was already handed on when its button was
    // pressed.
    connect(lukKnap, &QPushButton::clicked, this, &QDialog::accept);

    visSpillere();
    // The first player is selected from the start. With no players there is no row, and nothing is
    // selected.
    spillerListe->setCurrentItem(spillerListe->topLevelItem(0));
    pointEdit->setFocus();
    resize(360, 380);
}

void Tpointform::visSpillere() {
    // The list is capped at maksSpillere rows, even if spillerAntal is larger.
    const int antal = qMin(m_spil.spillerAntal, TavlixSpil::maksSpillere);
    // Rows are reused: extra rows are taken off the end and missing ones are appended, so the
    // selection survives a refresh while its row still exists.
    while (spillerListe->topLevelItemCount() > antal)
        delete spillerListe->takeTopLevelItem(antal);
    while (spillerListe->topLevelItemCount() < antal)
        new QTreeWidgetItem(spillerListe);
    // The game's name and point arrays are 1-based, so row 0 shows player 1. Example: with three
    // players, rows 0 to 2 show SpillerNavne[1] to SpillerNavne[3].
    for (int k = 1; k <= antal; ++k) {
        QTreeWidgetItem* linje = spillerListe->topLevelItem(k - 1);
        linje->setText(0, m_spil.SpillerNavne[k]);
        linje->setText(1, QString::number(m_spil.SpillerPoint[k]));
        linje->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void Tpointform::udfoer(PointRettelse::Art art) {
    // indexOfTopLevelItem gives -1 when nothing is selected, which makes spiller 0; that case is
    // refused just below.
    const int spiller = spillerListe->indexOfTopLevelItem(spillerListe->currentItem()) + 1;
    if (spiller < 1) {
        fejlLabel->setText(QStringLiteral("Vælg en deltager på listen."));
        return;
    }
    const PointRettelse::Resultat r =
        PointRettelse::beregn(m_spil.SpillerPoint[spiller], art, pointEdit->text());
    // The error text is written on every attempt, whether it succeeds or not, so it always shows
    // what beregn returned for this try.
    fejlLabel->setText(r.fejl);
    if (r.ok) {
        // m_ret receives the point value that beregn computed from the player's current points,
        // the kind of correction and the typed text.
        m_ret(spiller, r.point);
        visSpillere();
        // The box is cleared only on success, so a rejected text stays in place to be corrected.
        pointEdit->clear();
    }
    pointEdit->setFocus();
}

void Tpointform::farvFejl() {
    QPalette rod = QApplication::palette(fejlLabel);
    rod.setColor(QPalette::WindowText,
                 Laeselig(QColor(176, 0, 0), QApplication::palette(this).color(QPalette::Window)));
    fejlLabel->setPalette(rod);
}

void Tpointform::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A new design changes the window colour, so the red is worked out again against the new
    // colour.
    if (event->type() == QEvent::ApplicationPaletteChange)
        farvFejl();
}
