/*
 * Builds and drives the players' board: a fixed-height window whose whole surface sits in one
 * widget, with the word row on top, the turn, action log and scoreboard at the left, the wheel in
 * the middle, and the letter boards, letter, points, category and outcome at the right. The
 * constructor makes the text styles first, because the layout's grids take them, then builds the
 * layout and the commands. Game pictures reach the controls only through vis, which compares each
 * part with the previous picture in m_vist and writes only what changed. Closing is gated by
 * maaLukke and foerLuk, and both are skipped once afslutUdenOptions has set its flag. The taskbar
 * buttons and the tray menu offer the same four commands, taken from taskbarHandlinger.
 */
#include "mainform.h"

#include "billeder.h"
#include "compotekst.h"
#include "hintrouter.h"
#include "styles.h"
#include "taskbarknapper.h"
#include "tavlegitre.h"
#include "tavlixfonts.h"
#include "windowplacement.h"

#include "knabber.h"
#include "skema.h"
#include "toolknabber.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace {

// The font family shared by the read-only boxes and the text labels in this file.
const QString tahoma = QStringLiteral("Tahoma");

// Makes a read-only, unfocusable display box in 32-pixel Tahoma at a fixed height; turEdit and
// kategoriEdit both use a height of 47.
QLineEdit* visningsfelt(QWidget* parent, int hoejde) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // A right click gives the board's menu, not the edit box's.
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setFont(TavlixFonts::font(tahoma, 32));
    e->setFixedHeight(hoejde);
    return e;
}

// Makes a 5-pixel-high strip that shows the separator image, stretched to the strip's width by
// setScaledContents.
QLabel* skillestribe(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setPixmap(Billeder::skillestribe());
    l->setScaledContents(true);
    l->setFixedHeight(5);
    return l;
}

// A separator strip with its margins: 2 at the sides, 8 above and below.
QWidget* medMargen(QWidget* strip) {
    // The holder takes the strip's old parent and then becomes the strip's parent, so the strip
    // sits inside the margin layout wherever the holder is added.
    auto* holder = new QWidget(strip->parentWidget());
    auto* lay = new QHBoxLayout(holder);
    lay->setContentsMargins(2, 8, 2, 8);
    strip->setParent(holder);
    lay->addWidget(strip);
    return holder;
}

QLabel* tekstLabel(QWidget* parent, const QString& tekst, int px) {
    auto* l = new QLabel(tekst, parent);
    l->setFont(TavlixFonts::font(tahoma, px));
    return l;
}

} // namespace

Tmainform::Tmainform(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Tavlix"));
    setWindowIcon(Billeder::programIkon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // makeLayout passes CompoTekst1, PointTekst and NytTekst to the grid factories, so the styles
    // must exist before the layout is built.
    makeTekstStile();
    makeLayout();
    makeActions();
    // Resizes of the word board reach eventFilter, which centres its row again.
    display->installEventFilter(this);
    // The height is fixed, only the width may grow.
    setFixedHeight(611);
    setMinimumWidth(1184);
    resize(1184, 611);
    move(197, 111);
}

Tmainform::~Tmainform() = default;

void Tmainform::placer(QWidget* window, int left, int top) {
    // The frame size is tested, so the title bar counts. If no screen can reach the rectangle, the
    // window stays where it is.
    if (WindowPlacement::reachable(QRect(QPoint(left, top), window->frameGeometry().size())))
        window->move(left, top);
}

void Tmainform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        emit vist();
}

void Tmainform::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new design: the header bands take its colour.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        // The band is built once from the current header style and given to all five header grids.
        // It is the same image that Tavlegitre::overskrift gives a header when the header is made.
        const QImage band = Billeder::overskriftBaggrund(Styles::overskrift());
        for (TKnabber* k : {meldingKnap, Knabber1, Knabber2, Knabber3, Knabber4})
            k->SetGrundBitmap(band);
    }
}

void Tmainform::afslutUdenOptions() {
    // The flag is set before quitting, so when closeEvent runs for the board during the quit, it
    // accepts at once without asking maaLukke or foerLuk.
    m_udenOptions = true;
    QCoreApplication::quit();
}

void Tmainform::closeEvent(QCloseEvent* event) {
    // Only the close box asks; the program's own closes at its end do not.
    if (event->spontaneous() && !m_udenOptions && maaLukke && !maaLukke()) {
        event->ignore();
        return;
    }
    if (!m_udenOptions && foerLuk && !foerLuk()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool Tmainform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == display && event->type() == QEvent::Resize)
        centrerDisplay();
    return QWidget::eventFilter(watched, event);
}

void Tmainform::centrerDisplay() {
    // Half of the spare width goes before the row. Example: at the 1184-pixel minimum width with
    // 30 fields, (1184 - 28 - 38*30) / 2 = 8.
    display->GrundRamme()->SetAfstandLodret((display->width() - 28 - 38 * display->AntalFelter()) /
                                            2);
}

void Tmainform::setAntalFelter(int antal) {
    // Total, columns and fields all take antal, which keeps the word in one row. The new field
    // count changes the row's width, so the row is centred again.
    display->SetAntalIalt(antal);
    display->SetAntalVandret(antal);
    display->SetAntalFelter(antal);
    centrerDisplay();
}

void Tmainform::setPointliste(const QStringList& tekster) {
    pointliste->SetTekstListe(tekster);
}

void Tmainform::setStartNr(int startNr) {
    // One paint a step: the wheel's 100 ms clock sends one frame, not two.
    pointliste->SetStartNrAktiv(startNr, 0);
}

namespace {

// Writes the fields of a grid whose text differs from the one shown before (every
// field when nothing was shown).
template <class Grid, std::size_t N>
void skrivFelter(Grid* grid, const std::array<QString, N>* foer, const std::array<QString, N>& nu) {
    // N is the array's fixed size, so both pictures always hold the same number of fields. Each
    // index is handed to the grid as an int.
    for (std::size_t i = 0; i < N; ++i) {
        if (!foer || (*foer)[i] != nu[i])
            grid->TekstFelt(int(i), nu[i]);
    }
}

template <class Widget> void skrivTekst(Widget* w, const QString* foer, const QString& nu) {
    if (!foer || *foer != nu)
        w->setText(nu);
}

} // namespace

void Tmainform::vis(const Tavlebillede& b) {
    // foer points into m_vist, the previous picture, and stays valid until m_vist is replaced at
    // the end of this method.
    const Tavlebillede* foer = m_vist ? &*m_vist : nullptr;
    // del gives the address of one part of the previous picture. Before the first picture it gives
    // null, and every part below is then written in full.
    auto del = [foer](auto Tavlebillede::*d) { return foer ? &(foer->*d) : nullptr; };
    // Example: a wheel step that changes only hjul.startNr finds display, bogstaver, tekster and
    // deltagerSkema equal and skips them. Within hjul, it calls only setStartNr.
    if (const Ordtavle* f = del(&Tavlebillede::display); !f || *f != b.display) {
        // A change in the field count resizes and centres the board before its texts are written,
        // so the texts land in the new fields.
        if (!f || f->antalFelter != b.display.antalFelter)
            setAntalFelter(b.display.antalFelter);
        skrivFelter(display, f ? &f->felter : nullptr, b.display.felter);
    }
    if (const Bogstavtavler* f = del(&Tavlebillede::bogstaver); !f || *f != b.bogstaver) {
        skrivFelter(konsonanter, f ? &f->konsonanter : nullptr, b.bogstaver.konsonanter);
        skrivFelter(vokaler, f ? &f->vokaler : nullptr, b.bogstaver.vokaler);
    }
    if (const Hjulbillede* f = del(&Tavlebillede::hjul); !f || *f != b.hjul) {
        if (!f || f->pointliste != b.hjul.pointliste)
            setPointliste(b.hjul.pointliste);
        if (!f || f->startNr != b.hjul.startNr)
            setStartNr(b.hjul.startNr);
    }
    if (const Tavletekster* f = del(&Tavlebillede::tekster); !f || *f != b.tekster) {
        const Tavletekster& t = b.tekster;
        skrivTekst(turEdit, f ? &f->turEdit : nullptr, t.turEdit);
        skrivTekst(kategoriEdit, f ? &f->kategoriEdit : nullptr, t.kategoriEdit);
        // The action log is a list of lines, shown joined by newlines. The whole box is replaced
        // when any line differs.
        if (!f || f->infoMemo != t.infoMemo)
            infoMemo->setPlainText(t.infoMemo.join(QLatin1Char('\n')));
        skrivTekst(bogstavLabel, f ? &f->bogstavLabel : nullptr, t.bogstavLabel);
        skrivTekst(pointLabel, f ? &f->pointLabel : nullptr, t.pointLabel);
        skrivTekst(informationLabel, f ? &f->informationLabel : nullptr, t.informationLabel);
    }
    if (const Pointtavle* f = del(&Tavlebillede::deltagerSkema); !f || *f != b.deltagerSkema)
        skrivFelter(deltagerSkema, f ? &f->felter : nullptr, b.deltagerSkema.felter);
    // The picture is stored last, so the next call compares against the picture now on screen.
    m_vist = b;
}

void Tmainform::makeTekstStile() {
    CompoTekst1 = Tavlegitre::bogstavTekst(this);
    PointTekst = Tavlegitre::pointTekst(this);
    NytTekst = Tavlegitre::overskriftTekst(this);
}

void Tmainform::makeLayout() {
    // The whole surface in one widget, so it can be shown scaled on another screen.
    flade = new QWidget(this);
    // The window's own layout holds only flade; the layouts below belong to flade. Widgets made
    // with this as parent move into flade when they are added to those layouts, because Qt
    // reparents a widget added to a layout.
    auto* ramme = new QVBoxLayout(this);
    ramme->setContentsMargins(0, 0, 0, 0);
    ramme->addWidget(flade);
    auto* hoved = new QVBoxLayout(flade);
    hoved->setContentsMargins(0, 0, 0, 0);
    hoved->setSpacing(0);

    display = Tavlegitre::ordtavle(this, CompoTekst1);
    hoved->addWidget(display);

    auto* under = new QHBoxLayout;
    under->setContentsMargins(0, 0, 0, 0);
    under->setSpacing(0);
    // Stretch 1 gives the lower row all the height left after the fixed-height word board.
    hoved->addLayout(under, 1);

    leftPanel = new QWidget(this);
    leftPanel->setFixedWidth(313);
    auto* venstre = new QVBoxLayout(leftPanel);
    venstre->setContentsMargins(0, 0, 0, 0);
    venstre->setSpacing(0);
    meldingKnap = Tavlegitre::overskrift(leftPanel, NytTekst, QStringLiteral("Tur"));
    turEdit = visningsfelt(leftPanel, 47);
    Knabber1 = Tavlegitre::overskrift(leftPanel, NytTekst, QStringLiteral("Handlinger"));
    infoMemo = new QPlainTextEdit(leftPanel);
    infoMemo->setReadOnly(true);
    infoMemo->setFocusPolicy(Qt::NoFocus);
    infoMemo->setContextMenuPolicy(Qt::NoContextMenu);
    infoMemo->setFont(TavlixFonts::font(tahoma, 16));
    deltagerSkema = Tavlegitre::pointtavle(leftPanel, PointTekst);
    for (QWidget* w : {static_cast<QWidget*>(meldingKnap), static_cast<QWidget*>(turEdit),
                       static_cast<QWidget*>(Knabber1)})
        venstre->addWidget(w);
    // The action log takes the left column's spare height. The scoreboard keeps its fixed size and
    // is centred.
    venstre->addWidget(infoMemo, 1);
    venstre->addWidget(deltagerSkema, 0, Qt::AlignHCenter);
    under->addWidget(leftPanel);

    pointliste = Tavlegitre::hjul(this, CompoTekst1);
    under->addWidget(pointliste);

    PanelBogstaver = new QWidget(this);
    auto* hoejre = new QVBoxLayout(PanelBogstaver);
    hoejre->setContentsMargins(0, 0, 0, 0);
    hoejre->setSpacing(0);
    Knabber2 = Tavlegitre::overskrift(PanelBogstaver, NytTekst, QStringLiteral("Konsonanter"));
    konsonanter = Tavlegitre::konsonanter(PanelBogstaver, CompoTekst1);
    Knabber3 = Tavlegitre::overskrift(PanelBogstaver, NytTekst, QStringLiteral("Vokaler"));
    vokaler = Tavlegitre::vokaler(PanelBogstaver, CompoTekst1);
    Image1 = skillestribe(PanelBogstaver);

    Panel1 = new QWidget(PanelBogstaver);
    Panel1->setFixedHeight(41);
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(12, 0, 0, 0);
    p1->setSpacing(4);
    Label5 = tekstLabel(Panel1, QStringLiteral("Bogstav:"), 24);
    bogstavLabel = tekstLabel(Panel1, QString(), 24);
    pointLabel = tekstLabel(Panel1, QStringLiteral("Point"), 24);
    // The point label has a fixed width, so bogstavLabel's stretch takes the rest of the row.
    pointLabel->setFixedWidth(238);
    p1->addWidget(Label5);
    p1->addWidget(bogstavLabel, 1);
    p1->addWidget(pointLabel);

    Knabber4 = Tavlegitre::overskrift(PanelBogstaver, NytTekst, QStringLiteral("Kategori"));
    kategoriEdit = visningsfelt(PanelBogstaver, 47);
    Image4 = skillestribe(PanelBogstaver);
    Panel2 = new QWidget(PanelBogstaver);
    Panel2->setFixedHeight(41);
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    informationLabel = tekstLabel(Panel2, QString(), 21);
    p2->addWidget(informationLabel, 1);

    for (QWidget* w : {static_cast<QWidget*>(Knabber2), static_cast<QWidget*>(konsonanter),
                       static_cast<QWidget*>(Knabber3), static_cast<QWidget*>(vokaler),
                       medMargen(Image1), Panel1})
        hoejre->addWidget(w);
    // The stretch sits between the letter group and the category group, which pushes the category,
    // its separator and the outcome to the bottom of the column.
    hoejre->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(Knabber4), static_cast<QWidget*>(kategoriEdit),
                       medMargen(Image4), Panel2})
        hoejre->addWidget(w);
    // The right column takes any width the window gains beyond its minimum; the left panel and the
    // wheel have fixed widths.
    under->addWidget(PanelBogstaver, 1);
    tilgaengelighed();
}

void Tmainform::tilgaengelighed() {
    // The boards read as their letters, the wheel as a list with its top entry
    // selected, the scoreboard as a table; the headers name the boxes under them.
    for (TListe* l : {display, konsonanter, vokaler})
        l->SetFeltArt(faTekst);
    display->setAccessibleName(QStringLiteral("Ordet"));
    pointliste->setAccessibleName(QStringLiteral("Lykkehjulet"));
    konsonanter->setAccessibleName(QStringLiteral("Konsonanter"));
    vokaler->setAccessibleName(QStringLiteral("Vokaler"));
    deltagerSkema->setAccessibleName(QStringLiteral("Deltagere og point"));
    turEdit->setAccessibleName(QStringLiteral("Tur"));
    infoMemo->setAccessibleName(QStringLiteral("Handlinger"));
    kategoriEdit->setAccessibleName(QStringLiteral("Kategori"));
    // The buddy ties the caption "Bogstav:" to the letter shown beside it.
    Label5->setBuddy(bogstavLabel);
    // Without a fixed name the label's text is its name, so each new outcome is
    // announced as a change of name.
    informationLabel->setAccessibleDescription(QStringLiteral("Hjulets udfald"));
}

void Tmainform::makeActions() {
    aVisKontrolpanel = new QAction(
        Billeder::ikon(QStringLiteral("preferences-desktop"), QStringLiteral("K"), Qt::darkBlue),
        QStringLiteral("&Vis kontrolpanel"), this);
    HintRouter::setHint(aVisKontrolpanel, QStringLiteral("Vis kontrolpanel"));
    // Reachable without a tray: by a shortcut and the board's own menu.
    aVisKontrolpanel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    aLukProgram = new QAction(
        Billeder::ikon(QStringLiteral("application-exit"), QStringLiteral("X"), Qt::darkRed),
        QStringLiteral("&Luk program"), this);
    HintRouter::setHint(aLukProgram, QStringLiteral("Luk programmet"));
    // Triggering only emits lukProgram; what ending means is decided by whatever receives that
    // signal.
    connect(aLukProgram, &QAction::triggered, this, &Tmainform::lukProgram);
    aPlayLydfil = new QAction(
        Billeder::ikon(QStringLiteral("media-playback-start"), QStringLiteral("▶"), Qt::darkGreen),
        QStringLiteral("Afspil"), this);
    HintRouter::setHint(aPlayLydfil, QStringLiteral("Afspil valgte lydfil"));
    // Made disabled, and not put in any menu here.
    aPlayLydfil->setEnabled(false);
    aEgenskaber = new QAction(
        Billeder::ikon(QStringLiteral("preferences-system"), QStringLiteral("E"), Qt::darkCyan),
        QStringLiteral("&Egenskaber"), this);
    HintRouter::setHint(aEgenskaber, QStringLiteral("Lyd og designegenskaber"));
    // A right click on the board shows the board's own actions as its menu. It starts with these
    // two, and tilfoejAfslutning adds aLukProgram later.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addActions({aVisKontrolpanel, aEgenskaber});
}

void Tmainform::tilfoejAfslutning() {
    // The ending command last, apart from the others, so no slip of the hand ends the
    // evening.
    auto* skille = new QAction(this);
    skille->setSeparator(true);
    addActions({skille, aLukProgram});
}

QList<QAction*> Tmainform::taskbarHandlinger(QAction* information) const {
    // This one list, in this order, feeds both the taskbar buttons and the tray menu.
    return {aVisKontrolpanel, aEgenskaber, information, aLukProgram};
}

void Tmainform::makeTaskbar(QAction* information) {
    new TaskbarKnapper(this, taskbarHandlinger(information));
}

void Tmainform::makeBakkeikon(QAction* information) {
    // A second call does nothing once the icon exists. Where the desktop has no tray, nothing is
    // made and trayIcon stays null.
    if (trayIcon || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    trayIcon = new QSystemTrayIcon(windowIcon(), this);
    trayIcon->setToolTip(QStringLiteral("Tavlix"));
    auto* menu = new QMenu(this);
    menu->addActions(taskbarHandlinger(information));
    // Lets the tray menu show the actions' tooltips.
    menu->setToolTipsVisible(true);
    trayIcon->setContextMenu(menu);
    trayIcon->show();
}
