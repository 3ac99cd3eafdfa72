/*
 * Turlform is an always-on-top window listing the Urlhistorik it is given by reference. Its two
 * list actions change that history, and each changed signal from the history rebuilds the list
 * through visListe, so the window never edits the list items itself. A double click only emits the
 * row; opening the page is up to whatever connects to aabnSide.
 */
#include "urlform.h"

#include "urlhistorik.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The button follows its action: a click triggers the action, and the action's changed signal
// copies its enabled state, so enabling an action in visListe also enables its button.
QPushButton* knap(QAction* action) {
    auto* b = new QPushButton(action->text());
    b->setToolTip(action->toolTip());
    b->setStatusTip(action->statusTip());
    QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, b,
                     [b, action] { b->setEnabled(action->isEnabled()); });
    b->setEnabled(action->isEnabled());
    return b;
}

QAction* handling(QObject* parent, const QString& tekst, const QString& hint) {
    auto* a = new QAction(tekst, parent);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    return a;
}

} // namespace

Turlform::Turlform(Urlhistorik& historik, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_historik(historik) {
    setObjectName(QStringLiteral("urlform"));
    setWindowTitle(QStringLiteral("Urlboks"));
    // The width is fixed and the height can grow; the list takes the extra height through its
    // stretch factor of 1.
    setFixedWidth(350);
    setMinimumHeight(270);
    resize(350, 270);

    ArensDobbelt = handling(this, QStringLiteral("Rens liste"),
                            QStringLiteral("Rens listen for dobbeltgængere"));
    AsletAlle =
        handling(this, QStringLiteral("Slet liste"), QStringLiteral("Slet alle urls fra listen"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    Label1 = new QLabel(QStringLiteral("&Besøgte sider"));
    urlListe = new QListWidget;
    Label1->setBuddy(urlListe);
    urlListe->setAccessibleName(QStringLiteral("Besøgte sider"));
    urlListe->setObjectName(QStringLiteral("urlListe"));
    urlListe->setUniformItemSizes(true);
    rensKnap = knap(ArensDobbelt);
    sletKnap = knap(AsletAlle);
    lukKnap = new QPushButton(QStringLiteral("Luk"));
    lukKnap->setToolTip(QStringLiteral("Luk urlboksen"));
    lukKnap->setStatusTip(QStringLiteral("Luk urlboksen"));
    auto* strip = new QHBoxLayout;
    strip->addWidget(rensKnap);
    strip->addWidget(sletKnap);
    strip->addStretch();
    strip->addWidget(lukKnap);
    layout->addWidget(Label1);
    layout->addWidget(urlListe, 1);
    layout->addLayout(strip);
    setCentralWidget(central);
    infoBar = statusBar();

    connect(ArensDobbelt, &QAction::triggered, this,
            [this] { infoBar->showMessage(Urlhistorik::rensTekst(m_historik.rensDobbelt())); });
    connect(AsletAlle, &QAction::triggered, &m_historik, &Urlhistorik::sletAlle);
    connect(lukKnap, &QPushButton::clicked, this, &QWidget::hide);
    connect(urlListe, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit aabnSide(urlListe->row(item)); });
    connect(&m_historik, &Urlhistorik::changed, this, &Turlform::visListe);
    visListe();
}

void Turlform::visListe() {
    urlListe->clear();
    urlListe->addItems(m_historik.sider());
    // With an empty history urlIndex is -1, which leaves no current row.
    urlListe->setCurrentRow(m_historik.urlIndex());
    // Cleaning needs at least two pages to compare; clearing needs at least one.
    ArensDobbelt->setEnabled(m_historik.antal() > 1);
    AsletAlle->setEnabled(m_historik.antal() >= 1);
}
