/*
 * The game master's control panel. It builds the actions, a column of command panel, letter
 * keyboard, guess panel and guess box, and a menu bar, and wires them to Spilstyring's slots.
 * Spilstyring reports back through vis, which changes only the keys and commands that differ from
 * the last shown Tavlebillede. The constructor's order matters: makeActions runs before
 * makeLayout, because the guess button copies AheleBegrebet's icon and text. makeMenu runs before
 * the size is fixed, because the height includes the menu bar. A letter is played by click, by the
 * keyboard's Tab, arrows and Enter, or by Alt and the letter; each route ends in spilBogstav.
 */
#include "kontrolform.h"

#include "billeder.h"
#include "bogstavtaster.h"
#include "compotekst.h"
#include "genvejsvagt.h"
#include "hintrouter.h"
#include "messages.h"
#include "pointform.h"
#include "spilstyring.h"
#include "tavlegitre.h"
#include "tavlixfonts.h"
#include "tavlixregler.h"
#include "tavlixspil.h"
#include "windowplacement.h"

#include "knabber.h"
#include "skema.h"
#include "toolknabber.h"

#include <QAction>
#include <QCloseEvent>
#include <QCommandLinkButton>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

// Static, so the capture-free lambda in makeActions can reach it.
const QString Tkontrolform::hjemmesideAdresse = QStringLiteral("https://www.tavlix.dk/");

namespace {

const QString tahoma = QStringLiteral("Tahoma");
// Serves as the keyboard's accessible description and as the long half of its hint.
const QString bogstavHjaelp =
    QStringLiteral("Spil et bogstav: klik det, tryk Alt og bogstavet (fx Alt+K), eller gå til "
                   "tastaturet med Tab, vælg med piletasterne og tryk Enter");

QFrame* saenketPanel(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// The action belongs to parent. Its category is kept as the dynamic property "kategori". An empty
// hint leaves the tool and status tips unset, and an empty sequence sets no shortcut.
QAction* handling(QObject* parent, const QString& kategori, const QString& tekst,
                  const QString& hint, const QIcon& ikon, const QKeySequence& genvej = {}) {
    auto* a = new QAction(ikon, tekst, parent);
    a->setProperty("kategori", kategori);
    if (!hint.isEmpty())
        HintRouter::setHint(a, hint);
    if (!genvej.isEmpty())
        a->setShortcut(genvej);
    return a;
}

// A command link whose hover frame goes when it is disabled under the pointer.
class KommandoLink : public QCommandLinkButton {
public:
    using QCommandLinkButton::QCommandLinkButton;

protected:
    // The style draws the hover frame from State_MouseOver. Clearing it while disabled stops a
    // button from keeping that frame when vis disables it under the pointer, as with "Nyt ord".
    void initStyleOption(QStyleOptionButton* option) const override {
        QCommandLinkButton::initStyleOption(option);
        if (!isEnabled())
            option->state &= ~QStyle::State_MouseOver;
    }
};

// The sign is read as UTF-8 because several signs, such as the arrows and the check mark, are not
// ASCII.
QIcon ikon(const char* tema, const char* tegn, QColor farve) {
    return Billeder::ikon(QString::fromLatin1(tema), QString::fromUtf8(tegn), farve);
}

} // namespace

// CustomizeWindowHint with only a title hint asks for a frame without close, minimise or maximise
// buttons; the panel stays above the game window.
Tkontrolform::Tkontrolform(Spilstyring& styring, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowStaysOnTopHint),
      m_styring(styring) {
    setWindowTitle(QStringLiteral("Styringspanel"));
    setWindowIcon(Billeder::programIkon());
    // The application does not count this panel when deciding to quit on the last window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(TavlixFonts::font(tahoma, 13));
    // AheleBegrebet must exist before makeLayout reads its icon and text.
    makeActions();
    makeLayout();
    makeMenu();
    // A dialog border of the designed size: the keyboard needs all of it.
    setFixedSize(522, 356 + menuBar()->sizeHint().height());
}

Tkontrolform::~Tkontrolform() = default;

void Tkontrolform::makeLayout() {
    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    // Zero margins and spacing on the column let the sunken panels, the keyboard and the guess box
    // touch.
    Panel1 = saenketPanel(central);
    // The height holds the 36-pixel padlock plus the 2-pixel top and bottom margins.
    Panel1->setFixedHeight(49);
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(4, 2, 4, 2);
    picClosed = new QLabel(Panel1);
    picClosed->setPixmap(Billeder::picClosed());
    picClosed->setFixedSize(32, 36);
    nytOrdKnap = new KommandoLink(QStringLiteral("Nyt ord"), Panel1);
    nytOrdKnap->setFixedWidth(187);
    nytOrdKnap->setCursor(Qt::PointingHandCursor);
    // Starts disabled; vis enables it from Panelkommandoer::nytOrdKnap.
    nytOrdKnap->setEnabled(false);
    HintRouter::setHint(nytOrdKnap, QStringLiteral("Gå videre til næste ord"));
    connect(nytOrdKnap, &QAbstractButton::clicked, &m_styring, &Spilstyring::nytOrd);
    opgivKnap = new QPushButton(ikon("edit-undo", "↶", QColor(200, 120, 0)),
                                QStringLiteral("Opgiv ordet"), Panel1);
    opgivKnap->setFixedWidth(120);
    HintRouter::setHint(opgivKnap, QStringLiteral("Opgiv aktuelle ord og forsæt spillet"));
    connect(opgivKnap, &QAbstractButton::clicked, &m_styring, &Spilstyring::opgivOrdet);
    p1->addWidget(picClosed, 0, Qt::AlignTop);
    p1->addWidget(nytOrdKnap);
    p1->addStretch(1);
    p1->addWidget(opgivKnap);
    lay->addWidget(Panel1);

    // The keyboard is built from CompoTekst, so that must be made first.
    CompoTekst = Tavlegitre::tastaturTekst(this);
    ordDisplay = Tavlegitre::tastatur(central, CompoTekst);
    // Read before any letter is played, so the list holds every key's letter. It becomes the fixed
    // names below, which the per-key tooltip and screen readers use once a played key's text is
    // emptied.
    const QStringList taster = ordDisplay->TekstListe();
    // FeltNr is the key's field index.
    ordDisplay->SetOnMus(
        [this](QObject*, Qt::MouseButton, int FeltNr) { m_styring.spilBogstav(FeltNr); });
    // By keyboard too: Tab reaches it, the arrow keys light a letter and Enter plays it;
    // Alt and a letter plays it from anywhere in the panel.
    ordDisplay->SetTabStop(true);
    // The pointer passing over the keys must not take the focus from a guess being typed.
    ordDisplay->SetFokusVedOver(false);
    ordDisplay->setAccessibleName(QStringLiteral("Bogstaver"));
    ordDisplay->setAccessibleDescription(bogstavHjaelp);
    HintRouter::setHint(ordDisplay,
                        QStringLiteral("Klik et bogstav, eller tryk Alt og bogstavet|") +
                            bogstavHjaelp);
    // A played key shows no letter but keeps its name for a screen reader.
    ordDisplay->SetFasteNavne(taster);
    // Lets eventFilter give each key its own tooltip.
    ordDisplay->installEventFilter(this);
    // The keyboard click and this both hand spilBogstav the same index, so the keyboard's field
    // order must match konsonanter followed by vokaler. For example, index 0 is the first
    // consonant either way. The object is a child of this window and is deleted with it.
    new Bogstavtaster(*this, Regler::konsonanter + Regler::vokaler,
                      [this](int FeltNr) { m_styring.spilBogstav(FeltNr); });
    // Centred at its own width rather than stretched across the panel.
    lay->addWidget(ordDisplay, 0, Qt::AlignHCenter);

    Panel2 = saenketPanel(central);
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(4, 2, 4, 2);
    HeleBegrebetKnap = new KommandoLink(Panel2);
    HeleBegrebetKnap->setFixedWidth(175);
    HeleBegrebetKnap->setCursor(Qt::PointingHandCursor);
    // Copied once, so later changes to the action's text or icon do not reach the button.
    HeleBegrebetKnap->setIcon(AheleBegrebet->icon());
    HeleBegrebetKnap->setText(AheleBegrebet->text());
    HintRouter::setHint(HeleBegrebetKnap, QStringLiteral("Gæt på indførte begreb"));
    connect(HeleBegrebetKnap, &QAbstractButton::clicked, AheleBegrebet, &QAction::trigger);
    // The button follows the action's enabled state, which visGaet sets from the game state and
    // the box's text.
    connect(AheleBegrebet, &QAction::enabledChanged, HeleBegrebetKnap, &QWidget::setEnabled);
    opgivGetKnap = new QPushButton(Billeder::stopIkon(), QStringLiteral("Opgiv at gætte"), Panel2);
    opgivGetKnap->setFixedWidth(136);
    opgivGetKnap->setEnabled(false);
    HintRouter::setHint(opgivGetKnap, QStringLiteral("Opgiv at gætte hele begrebet"));
    connect(opgivGetKnap, &QAbstractButton::clicked, &m_styring, &Spilstyring::opgivAtGaette);
    p2->addWidget(HeleBegrebetKnap);
    p2->addStretch(1);
    p2->addWidget(opgivGetKnap);
    // Stretch 1 gives this panel whatever height the others leave.
    lay->addWidget(Panel2, 1);

    HeleBegrebetEdit = new QLineEdit(central);
    HeleBegrebetEdit->setFixedHeight(33);
    HeleBegrebetEdit->setFont(TavlixFonts::font(tahoma, 21));
    HintRouter::setHint(HeleBegrebetEdit, QStringLiteral("Indfør hele begrebet"));
    // Return goes through HeleBegrebetEditKeyPress, which triggers only an enabled action, so an
    // empty box does nothing.
    connect(HeleBegrebetEdit, &QLineEdit::returnPressed, this,
            &Tkontrolform::HeleBegrebetEditKeyPress);
    // Each edit re-decides whether a guess can be made: emptying the box disables it.
    connect(HeleBegrebetEdit, &QLineEdit::textChanged, this, &Tkontrolform::visGaet);
    // Two filters sit on the box. Qt runs the last installed one first, so Genvejsvagt checks the
    // enabled actions before eventFilter below takes the undo and redo keys.
    HeleBegrebetEdit->installEventFilter(this);
    Genvejsvagt::beskyt(HeleBegrebetEdit);
    lay->addWidget(HeleBegrebetEdit);
    setCentralWidget(central);

    // The panel's status line: InfoHint shows hints there and setInfoBar shows the game's
    // messages.
    infoBar = new QStatusBar(this);
    infoBar->setContentsMargins(2, 2, 2, 2);
    infoBar->setSizeGripEnabled(false);
    setStatusBar(infoBar);
}

// The mnemonic letters clash within a menu only on purpose where the menu's items share a letter.
// Every action is a child of this window, and each has its Spilstyring slot or its own handler.
void Tkontrolform::makeActions() {
    const QString tavlix = QStringLiteral("Tavlix");
    Aemnefil = handling(this, tavlix, QStringLiteral("&Vælg emnefil"),
                        QStringLiteral("Der skal vælges en emnefil før tavlixen kan begynde"),
                        ikon("document-open", "E", QColor(0, 120, 200)), QKeySequence("Ctrl+E"));
    connect(Aemnefil, &QAction::triggered, &m_styring, &Spilstyring::vaelgEmnefil);
    Adeltagere =
        handling(this, tavlix, QStringLiteral("&Vælg deltagere"),
                 QStringLiteral("Der skal være indført deltagere før tavlixen kan begynde"),
                 ikon("system-users", "D", QColor(0, 150, 80)), QKeySequence("Ctrl+D"));
    connect(Adeltagere, &QAction::triggered, &m_styring, &Spilstyring::vaelgDeltagere);
    Atavlix = handling(this, tavlix, QStringLiteral("&Start tavlix"),
                       QStringLiteral("Begynd en ny tavlix"),
                       ikon("document-new", "N", QColor(0, 0, 160)), QKeySequence("Ctrl+N"));
    connect(Atavlix, &QAction::triggered, &m_styring, &Spilstyring::startTavlix);
    AgemTavlix =
        handling(this, tavlix, QStringLiteral("&Gem tavlix"), QStringLiteral("Gem tavlixen"),
                 ikon("document-save", "G", QColor(0, 110, 110)), QKeySequence("Ctrl+G"));
    connect(AgemTavlix, &QAction::triggered, &m_styring, &Spilstyring::gemTavlix);
    AhentTavlix = handling(
        this, tavlix, QStringLiteral("&Hent tavlix"), QStringLiteral("Hent en gemt tavlix"),
        ikon("document-revert", "H", QColor(110, 60, 160)), QKeySequence("Ctrl+H"));
    connect(AhentTavlix, &QAction::triggered, &m_styring, &Spilstyring::hentTavlix);
    Afortryd = handling(this, tavlix, QStringLiteral("&Fortryd"),
                        QStringLiteral("Fortryd den sidste handling i tavlixen"),
                        ikon("edit-undo", "↶", QColor(0, 0, 160)), QKeySequence("Ctrl+Z"));
    connect(Afortryd, &QAction::triggered, &m_styring, &Spilstyring::fortryd);
    // Undo is enabled and disabled only by Spilstyring's signal.
    connect(&m_styring, &Spilstyring::kanFortrydeAendret, Afortryd, &QAction::setEnabled);
    Agentag = handling(this, tavlix, QStringLiteral("Ge&ntag"),
                       QStringLiteral("Gentag det, der sidst blev fortrudt"),
                       ikon("edit-redo", "↷", QColor(0, 0, 160)));
    // Replaces the single shortcut with two. eventFilter therefore tests the redo keys with
    // contains, not equality.
    Agentag->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    connect(Agentag, &QAction::triggered, &m_styring, &Spilstyring::gentag);
    connect(&m_styring, &Spilstyring::kanGentageAendret, Agentag, &QAction::setEnabled);
    AretPoint = handling(this, tavlix, QStringLiteral("&Ret point..."),
                         QStringLiteral("Sæt, læg til eller træk fra i en deltagers point"),
                         ikon("accessories-calculator", "±", QColor(0, 110, 110)));
    // Goes through this window's slot because it opens a modal dialog here.
    connect(AretPoint, &QAction::triggered, this, &Tkontrolform::AretPointExecute);
    AlukTavlix =
        handling(this, tavlix, QStringLiteral("&Luk tavlix"), QStringLiteral("Luk programmet"),
                 ikon("application-exit", "X", QColor(160, 0, 0)), QKeySequence("Ctrl+Q"));
    connect(AlukTavlix, &QAction::triggered, this, &Tkontrolform::lukTavlix);
    AskrivEmnefil = handling(this, QStringLiteral("Emne"), QStringLiteral("&Skriv emnefil"),
                             QStringLiteral("Skriv en ny emnefil"),
                             ikon("document-edit", "S", QColor(0, 120, 200)));
    connect(AskrivEmnefil, &QAction::triggered, this, &Tkontrolform::skrivEmnefil);
    AheleBegrebet = handling(this, tavlix, QStringLiteral("Gæt hele begrebet"),
                             QStringLiteral("Gæt på indførte begreb"),
                             ikon("dialog-ok", "✓", QColor(0, 140, 0)));
    connect(AheleBegrebet, &QAction::triggered, &m_styring, &Spilstyring::gaetBegrebet);
    // The empty hint leaves this action with no tooltip or status tip.
    AskrivDeltagerfil =
        handling(this, QStringLiteral("Deltagere"), QStringLiteral("&Skriv deltagerfil"), QString(),
                 ikon("contact-new", "S", QColor(0, 150, 80)));
    connect(AskrivDeltagerfil, &QAction::triggered, this, &Tkontrolform::skrivDeltagerfil);
    aGemHentDeltagere = handling(
        this, QStringLiteral("Deltagere"), QStringLiteral("Gem og hent deltagere"),
        QStringLiteral("Klik for det modsatte"), ikon("view-refresh", "↻", QColor(0, 150, 80)));
    connect(aGemHentDeltagere, &QAction::triggered, &m_styring,
            &Spilstyring::skiftGemHentDeltagere);
    // The hint names the address that the action opens.
    Ahjemmeside = handling(this, QStringLiteral("Internet"), QStringLiteral("&Hjemmeside..."),
                           QStringLiteral("Besøg Tavlix' hjemmeside på ") + hjemmesideAdresse,
                           ikon("internet-web-browser", "W", QColor(0, 90, 180)));
    connect(Ahjemmeside, &QAction::triggered, this,
            [] { QDesktopServices::openUrl(QUrl(hjemmesideAdresse)); });
    mEgenskaber = handling(this, tavlix, QStringLiteral("&Egenskaber"),
                           QStringLiteral("Lyd og designegenskaber"),
                           ikon("preferences-system", "E", QColor(0, 130, 130)));
    connect(mEgenskaber, &QAction::triggered, this, &Tkontrolform::visEgenskaber);
    Ainformation = handling(this, QStringLiteral("Information"), QStringLiteral("&Information..."),
                            QStringLiteral("Information om tavlix"),
                            ikon("help-contents", "?", QColor(0, 0, 160)), QKeySequence("Ctrl+I"));
    connect(Ainformation, &QAction::triggered, this, &Tkontrolform::visInformationVindue);
    mOmTavlix = handling(this, QStringLiteral("Information"), QStringLiteral("&Om Tavlix..."),
                         QString(), ikon("help-about", "i", QColor(0, 0, 160)));
    connect(mOmTavlix, &QAction::triggered, this, &Tkontrolform::visOmTavlix);
    for (QAction* a : actions())
        a->setShortcutContext(Qt::WindowShortcut);
}

// Menu titles get their first letter as mnemonic, and each title's action carries the title as its
// hint.
void Tkontrolform::makeMenu() {
    auto* bar = menuBar();
    // Alt and a letter plays the letter (Bogstavtaster), so the menus' mnemonics work
    // once the menu bar has the keyboard: after F10 or Alt alone.
    auto menu = [bar](const QString& navn) {
        // The leading '&' makes the first letter the menu's mnemonic.
        QMenu* m = bar->addMenu(QLatin1Char('&') + navn);
        HintRouter::setHint(m->menuAction(), navn);
        // Tooltips are off inside the menus; the status tips still reach the status line through
        // HintRouter.
        m->setToolTipsVisible(false);
        return m;
    };
    // F10 makes the first menu the active action of the bar, opening the menus from the keyboard.
    // value(0) is null when the bar has no menus.
    auto* f10 = new QAction(this);
    f10->setShortcut(Qt::Key_F10);
    f10->setShortcutContext(Qt::WindowShortcut);
    connect(f10, &QAction::triggered, this,
            [bar] { bar->setActiveAction(bar->actions().value(0)); });
    // Added to the window, because a shortcut is live only on an action that belongs to a shown
    // widget.
    addAction(f10);
    mTavlix = menu(QStringLiteral("Tavlix"));
    mTavlix->addAction(Atavlix);
    mTavlix->addSeparator();
    mTavlix->addAction(Afortryd);
    mTavlix->addAction(Agentag);
    mTavlix->addAction(AretPoint);
    mTavlix->addSeparator();
    mTavlix->addAction(AgemTavlix);
    mTavlix->addAction(AhentTavlix);
    mTavlix->addSeparator();
    mTavlix->addAction(mEgenskaber);
    mTavlix->addSeparator();
    mTavlix->addAction(AlukTavlix);
    mEmne = menu(QStringLiteral("Emne"));
    mEmne->addAction(Aemnefil);
    mEmne->addSeparator();
    mEmne->addAction(AskrivEmnefil);
    mDeltagere = menu(QStringLiteral("Deltagere"));
    mDeltagere->addAction(Adeltagere);
    mDeltagere->addSeparator();
    mDeltagere->addAction(AskrivDeltagerfil);
    mDeltagere->addSeparator();
    mDeltagere->addAction(aGemHentDeltagere);
    mInformation = menu(QStringLiteral("Information"));
    mInformation->addAction(Ainformation);
    mInformation->addSeparator();
    mInformation->addAction(Ahjemmeside);
    mInformation->addSeparator();
    mInformation->addAction(mOmTavlix);
    // Actions reach their shortcuts only while they belong to a shown widget.
    addActions({Aemnefil, Adeltagere, Atavlix, Afortryd, Agentag, AretPoint, AgemTavlix,
                AhentTavlix, AlukTavlix, AskrivEmnefil, AheleBegrebet, AskrivDeltagerfil,
                aGemHentDeltagere, Ahjemmeside, Ainformation});
}

// A spontaneous close comes from the window system or its keys.
void Tkontrolform::closeEvent(QCloseEvent* event) {
    // The panel has no close box, but window managers offer one anyway (and Alt+F4):
    // closing it would leave the game with no way back where there is no tray.
    // Closes from the program itself (at its end) go through.
    if (event->spontaneous())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

void Tkontrolform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A spontaneous show, such as a restore from minimised, starts nothing; neither does any show
    // once opstart is false.
    if (event->spontaneous() || !m_styring.spil().opstart)
        return;
    // Queued, out of the showing itself: the loading may report in a message box. The
    // topic is asked for apart, once both game windows are on screen.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Rechecked when the queued call runs, as opstart may have changed since it was
            // queued.
            if (m_styring.spil().opstart)
                m_styring.FormShow();
        },
        Qt::QueuedConnection);
}

void Tkontrolform::AretPointExecute() {
    // Guards direct calls; the action itself fires only while enabled.
    if (!AretPoint->isEnabled())
        return;
    // The form reports a change through the callback, which applies it via retPoint; the form
    // lives on the stack and is gone when exec returns.
    Tpointform form(
        m_styring.spil(), [this](int spiller, int point) { m_styring.retPoint(spiller, point); },
        this);
    // Sized before placing, so WindowPlacement works with the form's final size.
    form.adjustSize();
    WindowPlacement::vedPanelet(&form);
    form.exec();
}

bool Tkontrolform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ordDisplay && event->type() == QEvent::ToolTip) {
        // Each key names its own shortcut.
        const auto* help = static_cast<QHelpEvent*>(event);
        const QList<TFelt>& felter = ordDisplay->Felt();
        // Only fields below tomTast have tooltips of their own. A pointer anywhere else falls
        // through to the keyboard's general hint.
        for (int i = 0; i < qMin(int(felter.size()), TavlixSpil::tomTast); ++i) {
            // The field rectangle is also handed to QToolTip, which hides the tip once the pointer
            // leaves that key.
            const QRect r = felter.at(i).IR.ToQRectInclusive();
            if (r.contains(help->pos())) {
                // The fixed name is used, so a played key whose text is empty still names its
                // letter. For example, b = "K" gives "K: klik, eller tryk Alt+K".
                const QString b = ordDisplay->FasteNavne().value(i);
                QToolTip::showText(help->globalPos(),
                                   QStringLiteral("%1: klik, eller tryk Alt+%1").arg(b), ordDisplay,
                                   r);
                return true;
            }
        }
    }
    // Ctrl+Z and the redo keys are taken from the box even while those actions are disabled. The
    // box's own undo therefore never runs on them; Genvejsvagt covers the other actions only while
    // they are enabled.
    if (watched == HeleBegrebetEdit && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence tast(static_cast<QKeyEvent*>(event)->keyCombination());
        if (tast == Afortryd->shortcut() || Agentag->shortcuts().contains(tast)) {
            // Ignoring the override leaves the key to the shortcut map, which runs the action.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Takes a full hint or a status tip alike: text with no "|" is shown whole.
void Tkontrolform::InfoHint(const QString& hint) {
    infoBar->showMessage(HintRouter::langHint(hint));
}

// Updates the panel from a game snapshot, comparing it with the last one shown. On the first call,
// with nothing shown yet, every key and every command is applied.
void Tkontrolform::vis(const Tavlebillede& b) {
    const auto& taster = b.bogstaver.ordDisplay;
    for (int i = 0; i < int(taster.size()); ++i) {
        // Indexes the stored snapshot by the new one's positions, so both snapshots must carry the
        // same number of keys.
        if (!m_vist || m_vist->bogstaver.ordDisplay[i] != taster[i])
            setOrdDisplayTekst(i, taster[i]);
    }
    const Panelkommandoer& k = b.kommandoer;
    const bool nye = !m_vist || m_vist->kommandoer != k;
    // Stored before visGaet, which reads heleBegrebet from m_vist.
    m_vist = b;
    // An unchanged command set skips the enabling below, but the keys above have already been
    // updated.
    if (!nye)
        return;
    nytOrdKnap->setEnabled(k.nytOrdKnap);
    opgivGetKnap->setEnabled(k.opgivGetKnap);
    AgemTavlix->setEnabled(k.gemTavlix);
    AhentTavlix->setEnabled(k.hentTavlix);
    AskrivEmnefil->setEnabled(k.skrivFiler);
    AskrivDeltagerfil->setEnabled(k.skrivFiler);
    AretPoint->setEnabled(k.retPoint);
    // The text is game-dependent, switching between saving and loading. The '&' gives it a
    // mnemonic again each time it changes.
    aGemHentDeltagere->setText(QLatin1Char('&') + k.gemHentDeltagere);
    visGaet();
}

void Tkontrolform::visGaet() {
    // heleBegrebet is part of kommandoer, so vis always calls this when it changes.
    const bool gaet = m_vist && m_vist->kommandoer.heleBegrebet;
    // For example, with the game allowing a guess but the box empty, the action and the button
    // that follows it stay disabled.
    AheleBegrebet->setEnabled(gaet && !HeleBegrebetEdit->text().isEmpty());
}

void Tkontrolform::HeleBegrebetEditKeyPress() {
    if (AheleBegrebet->isEnabled())
        AheleBegrebet->trigger();
}

void Tkontrolform::setOrdDisplayTekst(int felt, const QString& tekst) {
    ordDisplay->TekstFelt(felt, tekst);
    // A played key is a disabled field: its look stays, the arrow keys pass it and a
    // screen reader says it is no longer playable. The lit field moves on from it.
    const bool spillet = tekst.isEmpty();
    // Returns early for an index outside the fields, or when the field's inactive state already
    // matches. An emptied field that is already inactive needs nothing more, and text set again on
    // an active field needs nothing either.
    if (felt < 0 || felt >= ordDisplay->Felt().size() ||
        (ordDisplay->Felt().at(felt).FSit == siInAktiv) == spillet)
        return;
    // Text restored on an inactive field, as after an undo, makes it active and playable again.
    ordDisplay->InAktivFelt(felt, spillet);
    // Clears the lit field when it is the one just played, so the highlight does not sit on a dead
    // key.
    if (spillet && ordDisplay->GetOverNr() == felt)
        ordDisplay->SetOverNr(-1);
}

QString Tkontrolform::heleBegrebetEdit() const {
    return HeleBegrebetEdit->text();
}

void Tkontrolform::setHeleBegrebetEdit(const QString& tekst) {
    HeleBegrebetEdit->setText(tekst);
}

void Tkontrolform::fokusHeleBegrebetEdit() {
    HeleBegrebetEdit->setFocus();
}

// Shows the text as given, unlike InfoHint, which first drops the part before "|".
void Tkontrolform::setInfoBar(const QString& tekst) {
    infoBar->showMessage(tekst);
}

void Tkontrolform::visInformation(const QString& tekst) {
    Messages::info(tekst, this);
}

// The game master goes on at the panel once an editor closes.
bool Tkontrolform::vaelgEmnefilDialog(int& emneType, QString& navn) {
    // emneDialog is a callable member. When it is unset, the result is false and the dialog is
    // never called. emneType and navn are filled only by the dialog.
    const bool ok = emneDialog && emneDialog(emneType, navn);
    // Reactivated whatever the outcome, so the game master continues at the panel.
    activateWindow();
    return ok;
}

// Works like vaelgEmnefilDialog: false when deltagerDialog is unset, and the panel is activated
// afterwards either way.
bool Tkontrolform::vaelgDeltagerfilDialog(QString& navn) {
    const bool ok = deltagerDialog && deltagerDialog(navn);
    activateWindow();
    return ok;
}
