#include "mainform.h"

#include "billeder.h"
#include "compotekst.h"
#include "hintrouter.h"
#include "styles.h"
#include "tavlixfonts.h"
#include "tavlixregler.h"
#include "tavlixspil.h"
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

const QString tahoma = QStringLiteral("Tahoma");
const QString arial = QStringLiteral("Arial");
const QString knabHint = QStringLiteral("Vis meldings information");

QLineEdit* visningsfelt(QWidget* parent, int hojde) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // A right click gives the board's menu, not the edit box's.
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setFont(TavlixFonts::font(tahoma, 32));
    e->setFixedHeight(hojde);
    return e;
}

QLabel* skillestribe(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setPixmap(Billeder::skillestribe());
    l->setScaledContents(true);
    l->setFixedHeight(5);
    return l;
}

// A separator strip with its margins: 2 at the sides, 8 above and below.
QWidget* medMargen(QWidget* strip) {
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
    makeTekstStile();
    makeLayout();
    makeActions();
    display->installEventFilter(this);
    // The height is fixed, only the width may grow.
    setFixedHeight(611);
    setMinimumWidth(1184);
    resize(1184, 611);
    move(197, 111);
}

Tmainform::~Tmainform() = default;

void Tmainform::placer(QWidget* window, int left, int top) {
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
        const QImage band = Billeder::overskriftBaggrund(Styles::overskrift());
        for (TKnabber* k : {meldingKnap, Knabber1, Knabber2, Knabber3, Knabber4})
            k->SetGrundBitmap(band);
    }
}

void Tmainform::afslutUdenOptions() {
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
    display->GrundRamme()->SetAfstandLodret((display->width() - 28 - 38 * display->AntalFelter()) /
                                            2);
}

void Tmainform::setAntalFelter(int antal) {
    display->SetAntalIalt(antal);
    display->SetAntalVandret(antal);
    display->SetAntalFelter(antal);
    centrerDisplay();
}

void Tmainform::setDisplayTekst(int felt, const QString& tekst) {
    display->TekstFelt(felt, tekst);
}

void Tmainform::setKonsonantTekst(int felt, const QString& tekst) {
    konsonanter->TekstFelt(felt, tekst);
}

void Tmainform::setVokalTekst(int felt, const QString& tekst) {
    vokaler->TekstFelt(felt, tekst);
}

void Tmainform::setPointliste(const QStringList& tekster) {
    pointliste->SetTekstListe(tekster);
}

void Tmainform::setStartNr(int startNr) {
    // One paint a step: the wheel's 100 ms clock sends one frame, not two.
    pointliste->SetStartNrAktiv(startNr, 0);
}

void Tmainform::setTurEdit(const QString& tekst) {
    turEdit->setText(tekst);
}

void Tmainform::setKategoriEdit(const QString& tekst) {
    kategoriEdit->setText(tekst);
}

void Tmainform::setInfoMemo(const QStringList& linjer) {
    infoMemo->setPlainText(linjer.join(QLatin1Char('\n')));
}

void Tmainform::setBogstavLabel(const QString& tekst) {
    bogstavLabel->setText(tekst);
}

void Tmainform::setPointLabel(const QString& tekst) {
    pointLabel->setText(tekst);
}

void Tmainform::setInformationLabel(const QString& tekst) {
    informationLabel->setText(tekst);
}

void Tmainform::tomDeltagerSkema() {
    deltagerSkema->SetTekstListe({});
}

void Tmainform::setSkemaTekst(int felt, const QString& tekst) {
    deltagerSkema->TekstFelt(felt, tekst);
}

void Tmainform::makeTekstStile() {
    CompoTekst1 = new TCompoTekst(this);
    TavlixFonts::alleFonte(*CompoTekst1, TavlixFonts::tfont(tahoma, 32));
    CompoTekst1->SetTypeTekst(false);
    CompoTekst1->SetAktivVandret(0);
    CompoTekst1->SetAktivLodret(0);

    PointTekst = new TCompoTekst(this);
    PointTekst->SetAlignVandret(tvVenstre);
    PointTekst->SetMargenVenstre(4);
    PointTekst->SetMargenHojre(4);
    PointTekst->SetFontAktiv(TavlixFonts::tfont(tahoma, 16, clBlue));
    PointTekst->SetFontOver(TavlixFonts::tfont(tahoma, 16, clNavy));
    PointTekst->SetFontInAktiv(TavlixFonts::tfont(tahoma, 16, clBlack));
    PointTekst->SetFontDybde(TavlixFonts::tfont(tahoma, 16, clWindowText));
    PointTekst->SetTypeTekst(false);

    NytTekst = new TCompoTekst(this);
    NytTekst->SetAlignVandret(tvVenstre);
    NytTekst->SetMargenVenstre(12);
    NytTekst->SetFontAktiv(TavlixFonts::tfont(arial, 21, clYellow, true));
    NytTekst->SetFontOver(TavlixFonts::tfont(arial, 21, clCream, true));
    NytTekst->SetFontInAktiv(TavlixFonts::tfont(arial, 21, clGray, true));
    NytTekst->SetFontDybde(TavlixFonts::tfont(arial, 21, clBlack, true));
    NytTekst->SetTypeTekst(true);
    for (auto set : {&TCompoTekst::SetNormal, &TCompoTekst::SetAktiv, &TCompoTekst::SetOver,
                     &TCompoTekst::SetOverAktiv, &TCompoTekst::SetInaktiv})
        (NytTekst->*set)(ttInd);
    NytTekst->SetDybdeLodret(1);
    NytTekst->SetDybdeVandret(1);
}

namespace {

// What the four list grids of the board share: flat fields that never react to the mouse.
void listeGrundlag(TListe* l, TCompoTekst* stil, int px, const QString& familie) {
    TXCompoRamme& g = *l->GrundRamme();
    g.SetRifleBredde(0);
    g.SetFarve(clBlack);
    g.SetOmrids(false);
    g.SetNytClientRekt(false);
    g.SetTilpasAlign(false);
    TXFeltRamme& f = *l->FeltRamme();
    f.SetRifleBredde(0);
    f.SetDybde(0);
    f.SetArt(rtIngen);
    f.SetFarveSkygge(clBtnShadow);
    f.SetFarveLys(clBtnHighlight);
    f.SetOmrids(false);
    f.SetFarveFelt(true);
    f.SetOverFarve(clWhite);
    f.SetAfstandVandret(4);
    f.SetAfstandLodret(4);
    f.SetTilpasAlign(false);
    l->SetMusOver(false);
    l->SetReaktion(rtIngen);
    l->SetOverReaktion(rtIngen);
    l->SetAlleOppe(true);
    l->SetEnFunktionel(false);
    // Framed fields numbered row by row; only the wheel differs.
    l->SetRulFunktion(false);
    l->SetNumLodret(false);
    l->SetFont(TavlixFonts::tfont(familie, px));
    l->SetCompoTekst(stil);
}

void grundRamme(TListe* l, int bredde, int dybde, TRammeType art, int vandret, int lodret) {
    TXCompoRamme& g = *l->GrundRamme();
    g.SetBredde(bredde);
    g.SetDybde(dybde);
    g.SetArt(art);
    g.SetAfstandVandret(vandret);
    g.SetAfstandLodret(lodret);
}

void feltRamme(TListe* l, int bredde, TColor farve, TColor feltFarve, TColor aktivFarve) {
    TXFeltRamme& f = *l->FeltRamme();
    f.SetBredde(bredde);
    f.SetFarve(farve);
    f.SetFeltFarve(feltFarve);
    f.SetAktivFarve(aktivFarve);
}

void felter(TListe* l, int rows, int cols, int antal, const QStringList& tekster) {
    l->SetAntalLodret(rows);
    l->SetAntalVandret(cols);
    l->SetAntalFelter(antal);
    l->SetTekstListe(tekster);
}

QStringList tegn(const QString& bogstaver) {
    QStringList l;
    for (const QChar c : bogstaver)
        l << QString(c);
    return l;
}

TKnabber* overskrift(QWidget* parent, TCompoTekst* stil, const QString& tekst) {
    auto* k = new TKnabber(parent);
    k->SetAntalLodret(1);
    k->SetAntalVandret(1);
    k->SetAntalFelter(1);
    k->SetTekstListe({tekst});
    HintRouter::setHint(k, knabHint);
    for (TXRamme* r :
         {static_cast<TXRamme*>(k->GrundRamme()), static_cast<TXRamme*>(k->FeltRamme())}) {
        r->SetArt(rtIngen);
        r->SetBredde(0);
        r->SetFeltFarve(clBtnFace);
        r->SetFarveFelt(false);
    }
    k->SetGrundBitmap(Billeder::overskriftBaggrund(Styles::overskrift()));
    k->SetMusOver(true);
    k->SetCursorOver(Qt::PointingHandCursor);
    k->SetNoFoNoOver(true);
    k->SetFont(TavlixFonts::tfont(arial, 21, clCream, true));
    k->SetCompoTekst(stil);
    k->setFixedHeight(36);
    // A screen reader reads a header as its caption.
    k->SetFeltArt(faOverskrift);
    return k;
}

// The scoreboard: a header row ("Point") and a name and a score for each of ten players.
TSkema* makeSkema(QWidget* parent, TCompoTekst* stil) {
    auto* s = new TSkema(parent);
    s->setFixedSize(307, 279);
    s->SetColor(clMoneyGreen);
    s->SetAntalLodret(11);
    s->SetAntalVandret(2);
    s->SetAntalFelter(22);
    TXCompoRamme& g = *s->GrundRamme();
    g.SetBredde(1);
    g.SetDybde(0);
    g.SetArt(rtUd);
    g.SetAfstandVandret(8);
    g.SetAfstandLodret(8);
    g.SetTilpasAlign(true);
    TXFeltRamme& f = *s->FeltRamme();
    f.SetBredde(1);
    f.SetFarve(clBlack);
    f.SetArt(rtIngen);
    f.SetFeltFarve(clBlack);
    f.SetAktivFarve(clBlack);
    f.SetOverFarve(clBlack);
    f.SetAfstandVandret(2);
    f.SetAfstandLodret(4);
    f.SetTilpasAlign(true);
    TXListeRamme& r = *s->SkemaRamme();
    r.SetBredde(1);
    r.SetFarve(clOlive);
    r.SetArt(rtIngen);
    r.SetFeltBredde(160);
    r.SetFeltHojde(0);
    r.SetSkemaBitType(sbIngen);
    r.SetKlikType(ktIngen);
    r.SetIndreFelt(false);
    r.SetFeltFarve(clBtnFace);
    r.SetFarveFelt(true);
    r.SetAktivFarve(clBlack);
    r.SetOverFarve(clBlack);
    r.SetRetning(reBegge);
    r.SetNoNulFelt(false);
    r.SetNoNulMus(false);
    s->SetFont(TavlixFonts::tfont(tahoma, 16, clWhite));
    s->SetSkemaFont(TavlixFonts::tfont(tahoma, 16, clBlue));
    s->SetDisplay(true);
    s->SetMusOver(false);
    s->SetCompoTekst(stil);
    s->SetTekstListe({QString(), QStringLiteral("Point")});
    s->setEnabled(false);
    return s;
}

} // namespace

void Tmainform::makeLayout() {
    // The whole surface in one widget, so it can be shown scaled on another screen.
    flade = new QWidget(this);
    auto* ramme = new QVBoxLayout(this);
    ramme->setContentsMargins(0, 0, 0, 0);
    ramme->addWidget(flade);
    auto* hoved = new QVBoxLayout(flade);
    hoved->setContentsMargins(0, 0, 0, 0);
    hoved->setSpacing(0);

    display = new TListe(this);
    display->setFixedHeight(73);
    listeGrundlag(display, CompoTekst1, 32, arial);
    display->SetColor(clMedGray);
    grundRamme(display, 6, 1, rtRiflet, 8, 8);
    display->GrundRamme()->SetFarveSkygge(clBtnShadow);
    display->GrundRamme()->SetFarveLys(clBtnHighlight);
    feltRamme(display, 1, clWhite, clSkyBlue, clWhite);
    display->SetAntalIalt(30);
    felter(display, 1, 30, 30, QStringList(30, QString()));
    hoved->addWidget(display);

    auto* under = new QHBoxLayout;
    under->setContentsMargins(0, 0, 0, 0);
    under->setSpacing(0);
    hoved->addLayout(under, 1);

    leftPanel = new QWidget(this);
    leftPanel->setFixedWidth(313);
    auto* venstre = new QVBoxLayout(leftPanel);
    venstre->setContentsMargins(0, 0, 0, 0);
    venstre->setSpacing(0);
    meldingKnap = overskrift(leftPanel, NytTekst, QStringLiteral("Tur"));
    turEdit = visningsfelt(leftPanel, 47);
    Knabber1 = overskrift(leftPanel, NytTekst, QStringLiteral("Handlinger"));
    infoMemo = new QPlainTextEdit(leftPanel);
    infoMemo->setReadOnly(true);
    infoMemo->setFocusPolicy(Qt::NoFocus);
    infoMemo->setContextMenuPolicy(Qt::NoContextMenu);
    infoMemo->setFont(TavlixFonts::font(tahoma, 16));
    deltagerSkema = makeSkema(leftPanel, PointTekst);
    for (QWidget* w : {static_cast<QWidget*>(meldingKnap), static_cast<QWidget*>(turEdit),
                       static_cast<QWidget*>(Knabber1)})
        venstre->addWidget(w);
    venstre->addWidget(infoMemo, 1);
    venstre->addWidget(deltagerSkema, 0, Qt::AlignHCenter);
    under->addWidget(leftPanel);

    pointliste = new TListe(this);
    pointliste->setFixedWidth(133);
    listeGrundlag(pointliste, CompoTekst1, 32, tahoma);
    pointliste->SetColor(clMedGray);
    grundRamme(pointliste, 4, 0, rtUd, 8, 8);
    pointliste->GrundRamme()->SetFarveSkygge(clSkyBlue);
    pointliste->GrundRamme()->SetFarveLys(clSkyBlue);
    feltRamme(pointliste, 0, clNavy, clMedGray, clYellow);
    pointliste->SetAntalIalt(TavlixSpil::pointlisteIalt);
    felter(pointliste, TavlixSpil::pointlisteFelter, 1, TavlixSpil::pointlisteFelter, {});
    pointliste->SetBrugAktivFarve(true);
    pointliste->SetRulFunktion(true);
    pointliste->SetNumLodret(true);
    // The wheel moves its items through its fields at every step.
    pointliste->SetFeltCache(true);
    under->addWidget(pointliste);

    PanelBogstaver = new QWidget(this);
    auto* hojre = new QVBoxLayout(PanelBogstaver);
    hojre->setContentsMargins(0, 0, 0, 0);
    hojre->setSpacing(0);
    Knabber2 = overskrift(PanelBogstaver, NytTekst, QStringLiteral("Konsonanter"));
    konsonanter = new TListe(PanelBogstaver);
    konsonanter->setFixedHeight(125);
    Knabber3 = overskrift(PanelBogstaver, NytTekst, QStringLiteral("Vokaler"));
    vokaler = new TListe(PanelBogstaver);
    vokaler->setFixedHeight(54);
    for (TListe* l : {konsonanter, vokaler}) {
        listeGrundlag(l, CompoTekst1, 32, tahoma);
        l->SetColor(clSkyBlue);
        grundRamme(l, 1, 1, rtUd, 4, 4);
    }
    feltRamme(konsonanter, 1, clWhite, clCream, clWhite);
    felter(konsonanter, 2, 10, 20, tegn(Regler::konsonanter));
    feltRamme(vokaler, 1, clCream, clMoneyGreen, clWhite);
    felter(vokaler, 1, 9, 9, tegn(Regler::vokaler));
    Image1 = skillestribe(PanelBogstaver);

    Panel1 = new QWidget(PanelBogstaver);
    Panel1->setFixedHeight(41);
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(12, 0, 0, 0);
    p1->setSpacing(4);
    Label5 = tekstLabel(Panel1, QStringLiteral("Bogstav:"), 24);
    bogstavLabel = tekstLabel(Panel1, QString(), 24);
    pointLabel = tekstLabel(Panel1, QStringLiteral("Point"), 24);
    pointLabel->setFixedWidth(238);
    p1->addWidget(Label5);
    p1->addWidget(bogstavLabel, 1);
    p1->addWidget(pointLabel);

    Knabber4 = overskrift(PanelBogstaver, NytTekst, QStringLiteral("Kategori"));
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
        hojre->addWidget(w);
    hojre->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(Knabber4), static_cast<QWidget*>(kategoriEdit),
                       medMargen(Image4), Panel2})
        hojre->addWidget(w);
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
    connect(aLukProgram, &QAction::triggered, this, &Tmainform::lukProgram);
    aPlayLydfil = new QAction(
        Billeder::ikon(QStringLiteral("media-playback-start"), QStringLiteral("▶"), Qt::darkGreen),
        QStringLiteral("Afspil"), this);
    HintRouter::setHint(aPlayLydfil, QStringLiteral("Afspil valgte lydfil"));
    aPlayLydfil->setEnabled(false);
    aEgenskaber = new QAction(
        Billeder::ikon(QStringLiteral("preferences-system"), QStringLiteral("E"), Qt::darkCyan),
        QStringLiteral("&Egenskaber"), this);
    HintRouter::setHint(aEgenskaber, QStringLiteral("Lyd og designegenskaber"));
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

void Tmainform::makeTrayIcon(QAction* information) {
    if (trayIcon || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    trayIcon = new QSystemTrayIcon(windowIcon(), this);
    trayIcon->setToolTip(QStringLiteral("Tavlix"));
    auto* menu = new QMenu(this);
    menu->addAction(aVisKontrolpanel);
    menu->addAction(aEgenskaber);
    menu->addAction(information);
    menu->addAction(aLukProgram);
    menu->setToolTipsVisible(true);
    trayIcon->setContextMenu(menu);
    trayIcon->show();
}
