/*
 * The information window's behaviour: a help tree at the left, a page view at the right, and a
 * toolbar with history steps and an address box. On its first showing it copies the shipped help
 * if that help is missing, then loads the structure. A chosen node goes through StrukturClick to
 * naviger, which asks WebBeforeNavigate2, shows the local file in the text view and reports
 * through WebDocumentComplete; that adds the page to the shared Urlhistorik unless the step came
 * from the history itself. Other links and searches go to visWeb, which makes the web view on
 * first use and otherwise opens the desktop browser. The window's place is read from and written
 * to information.txt in optdir.
 */
#include "infoform.h"

#include "infoweb.h"
#include "messages.h"
#include "modul.h"
#include "shippeddata.h"
#include "struktur.h"
#include "tavlixerror.h"
#include "textfile.h"
#include "themeicon.h"
#include "urlform.h"
#include "urlhistorik.h"
#include "windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QStackedLayout>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Base address of the address box's search; soegeAdresse adds the text as its q item.
const QString soegeTjeneste = QStringLiteral("https://search.brave.com/search");

// Shared by every window and kept until the program ends; setWebModul must set it before the first
// lavWeb to have an effect.
QString& webModulSti() {
    static QString sti;
    return sti;
}

} // namespace

// The order matters: makeLayout puts the actions from makeActions on the toolbar, hentPlacering
// centres the size set by makeLayout, and opdaterActions reads Edit. Setting opstart leaves the
// loading of the structure to the first showing.
Tinfoform::Tinfoform(const QString& programdir_, const QString& optdir_, Urlhistorik& historik,
                     QWidget* parent)
    : QMainWindow(parent), m_historik(historik) {
    setObjectName(QStringLiteral("infoform"));
    setWindowTitle(QStringLiteral("Strukturer"));
    strukturnavn = QStringLiteral("tavlix");
    programdir = programdir_;
    optdir = optdir_;
    strukturdir = programdir + QStringLiteral("/Struktur");
    // mkpath succeeds and changes nothing when the folder is there already.
    QDir().mkpath(strukturdir);
    optFilnavn = optdir + QStringLiteral("/information.txt");
    makeActions();
    makeLayout();
    hentPlacering();
    opstart = true;
    // The history can change from other windows, such as the URL list, so the step buttons follow
    // its signal.
    connect(&m_historik, &Urlhistorik::changed, this, &Tinfoform::opdaterActions);
    opdaterActions();
}

Tinfoform::~Tinfoform() = default;

void Tinfoform::makeActions() {
    // Each action is owned by the window, and one text serves as its label, tooltip and status
    // tip.
    auto lav = [this](QStyle::StandardPixmap p, const QString& hint) {
        auto* a = new QAction(styleIcon(p), hint, this);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        return a;
    };
    Afirst = lav(QStyle::SP_MediaSkipBackward, QStringLiteral("Gå til første"));
    Aback = lav(QStyle::SP_ArrowBack, QStringLiteral("Tilbage"));
    Aforward = lav(QStyle::SP_ArrowForward, QStringLiteral("Frem"));
    Alast = lav(QStyle::SP_MediaSkipForward, QStringLiteral("Gå til sidste"));
    Ago = lav(QStyle::SP_BrowserReload, QStringLiteral("Opdater/Gå"));
    connect(Afirst, &QAction::triggered, this, [this] { aabnHistorik(0); });
    // Back and forward are counted from the current position; at position 0, Back would pass -1,
    // which aabnHistorik drops. opdaterActions disables steps the history refuses.
    connect(Aback, &QAction::triggered, this, [this] { aabnHistorik(m_historik.urlIndex() - 1); });
    connect(Aforward, &QAction::triggered, this,
            [this] { aabnHistorik(m_historik.urlIndex() + 1); });
    connect(Alast, &QAction::triggered, this, [this] { aabnHistorik(m_historik.antal() - 1); });
    connect(Ago, &QAction::triggered, this, &Tinfoform::AgoExecute);
}

void Tinfoform::makeLayout() {
    // The width is fixed at 760, the splitter's 220 plus 540; only the height can grow.
    resize(760, 660);
    setFixedWidth(760);
    setMinimumHeight(660);

    Splitter1 = new QSplitter;
    Struktur = new TStruktur;
    Struktur->setObjectName(QStringLiteral("Struktur"));
    Struktur->setMinimumWidth(200);
    Struktur->setAccessibleName(QStringLiteral("Hjælpesider"));
    Struktur->model().DataOn = true;
    Struktur->setIkoner(
        {styleIcon(QStyle::SP_FileIcon), styleIcon(QStyle::SP_DirIcon),
         styleIcon(QStyle::SP_DirOpenIcon), styleIcon(QStyle::SP_MessageBoxInformation),
         styleIcon(QStyle::SP_MessageBoxQuestion), styleIcon(QStyle::SP_DialogHelpButton),
         styleIcon(QStyle::SP_ComputerIcon), styleIcon(QStyle::SP_DesktopIcon),
         styleIcon(QStyle::SP_MediaVolume), styleIcon(QStyle::SP_FileDialogDetailedView)});
    connect(Struktur, &TStruktur::StrukturClick, this, &Tinfoform::StrukturClick);

    auto* hoejre = new QWidget;
    hoejre->setMinimumWidth(400);
    auto* hoejreLayout = new QVBoxLayout(hoejre);
    hoejreLayout->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QToolBar;
    ToolBar1->addAction(Afirst);
    ToolBar1->addAction(Aback);
    ToolBar1->addAction(Aforward);
    ToolBar1->addAction(Alast);
    Edit = new QLineEdit;
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setMinimumWidth(317);
    Edit->setAccessibleName(QStringLiteral("Adresse eller søgning"));
    ToolBar1->addWidget(Edit);
    ToolBar1->addAction(Ago);
    urlListeKnap = new QToolButton;
    urlListeKnap->setIcon(styleIcon(QStyle::SP_FileDialogListView));
    urlListeKnap->setToolTip(QStringLiteral("Åben urllisten"));
    urlListeKnap->setStatusTip(QStringLiteral("Åben urllisten"));
    urlListeKnap->setAccessibleName(QStringLiteral("Åben urllisten"));
    ToolBar1->addWidget(urlListeKnap);
    connect(Edit, &QLineEdit::textChanged, this, &Tinfoform::opdaterActions);
    // Enter acts only when Go is enabled, that is, when the box holds text.
    connect(Edit, &QLineEdit::returnPressed, this, [this] {
        if (Ago->isEnabled())
            Ago->trigger();
    });
    // A list that is already open keeps its place. A hidden one is centred over this window and
    // gets this window's modality, so it is usable while this window is modal.
    connect(urlListeKnap, &QToolButton::clicked, this, [this] {
        if (!m_urlform)
            return;
        if (!m_urlform->isVisible()) {
            m_urlform->setWindowModality(windowModality());
            m_urlform->move(frameGeometry().center() - m_urlform->rect().center());
        }
        m_urlform->show();
        m_urlform->raise();
        m_urlform->activateWindow();
    });

    // The stack shows Sider, or the web view once lavWeb has added it; lukWeb switches back.
    Web = new QWidget;
    Web->setObjectName(QStringLiteral("Web"));
    m_visning = new QStackedLayout(Web);
    m_visning->setContentsMargins(0, 0, 0, 0);
    Sider = new QTextBrowser;
    Sider->setObjectName(QStringLiteral("Sider"));
    // Every link passes through the window: the history, the web view or the browser.
    Sider->setOpenLinks(false);
    connect(Sider, &QTextBrowser::anchorClicked, this, &Tinfoform::linkKlikket);
    connect(Sider, &QTextBrowser::highlighted, this, &Tinfoform::webMouseOver);
    m_visning->addWidget(Sider);
    hoejreLayout->addWidget(ToolBar1);
    hoejreLayout->addWidget(Web, 1);

    Splitter1->addWidget(Struktur);
    Splitter1->addWidget(hoejre);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setSizes({220, 540});
    setCentralWidget(Splitter1);
    infoBar = statusBar();
}

void Tinfoform::setUrlform(Turlform* form) {
    m_urlform = form;
    connect(form, &Turlform::aabnSide, this, &Tinfoform::aabnHistorik);
}

void Tinfoform::opdaterActions() {
    Afirst->setEnabled(m_historik.kanFoerste());
    Aback->setEnabled(m_historik.kanTilbage());
    Aforward->setEnabled(m_historik.kanFrem());
    Alast->setEnabled(m_historik.kanSidste());
    Ago->setEnabled(!Edit->text().isEmpty());
}

// Four lines: top, left, width, height. Anything else, or a place no screen shows,
// gives the centred default.
void Tinfoform::hentPlacering() {
    // Reading stops at the first line that is not a number, and a read error empties the list. The
    // file gives top before left. For example, 100, 50, 800, 700 gives move(50, 100) and a size of
    // 800×700; lines after the fourth are ignored.
    QList<int> tal;
    try {
        if (QFileInfo(optFilnavn).isFile()) {
            for (const QString& linje : TextFile::read(optFilnavn)) {
                bool ok = false;
                const int v = linje.trimmed().toInt(&ok);
                if (!ok)
                    break;
                tal.append(v);
            }
        }
    } catch (const TavlixError&) {
        tal.clear();
    }
    if (tal.size() >= 4 && tal[2] > 0 && tal[3] > 0 &&
        WindowPlacement::reachable(QRect(tal[1], tal[0], tal[2], tal[3]))) {
        move(tal[1], tal[0]);
        resize(tal[2], tal[3]);
        return;
    }
    // Without a primary screen the window keeps the place Qt gives it.
    if (const QScreen* skaerm = QGuiApplication::primaryScreen())
        move(skaerm->availableGeometry().center() - rect().center());
}

void Tinfoform::gemPlacering() {
    // Written in the order that hentPlacering reads: top, left, width, height.
    TextFile::write(optFilnavn, {QString::number(y()), QString::number(x()),
                                 QString::number(width()), QString::number(height())});
}

// A failed save is reported but does not stop the close; the web view ends only if the close was
// accepted.
void Tinfoform::closeEvent(QCloseEvent* event) {
    try {
        gemPlacering();
    } catch (const TavlixError& e) {
        Messages::error(e.message(), this);
    }
    QMainWindow::closeEvent(event);
    // The web engine's processes and memory go with its view; the help pages stay.
    if (event->isAccepted() && m_web)
        lukWeb();
}

void Tinfoform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first showing loads; later showings keep the page and history as they were.
    if (!opstart)
        return;
    opstart = false;
    kopierHjaelp();
    LoadStruktur(strukturnavn, QString());
}

// The shipped help comes into a data folder that lacks it; a structure that is there
// is the user's and stays as it is.
void Tinfoform::kopierHjaelp() {
    // The folder name matches the structure name that the constructor sets, so the first load
    // finds the copied help. An empty source means no help was shipped.
    const QString maal = strukturdir + QStringLiteral("/tavlix");
    const QString kilde = ShippedData::subfolder(QStringLiteral("Hjaelp"));
    if (QFileInfo::exists(maal) || kilde.isEmpty())
        return;
    try {
        ShippedData::copyTree(kilde, maal);
    } catch (const TavlixError& e) {
        Messages::error(e.message(), this);
    }
}

void Tinfoform::setWebModul(const QString& sti) {
    webModulSti() = sti;
}

// A web view that could not be made is not tried again: what was missing stays missing.
bool Tinfoform::lavWeb() {
    // After a failure m_webFejl is set, so every later call returns false at once and visWeb uses
    // the desktop browser.
    if (m_web)
        return true;
    if (!m_webFejl.isEmpty())
        return false;
    // An empty stored path falls back to Modul::sti's lookup of the program.
    const QString sti =
        webModulSti().isEmpty() ? Modul::sti(QStringLiteral("tavlix_webview")) : webModulSti();
    try {
        m_web = std::make_unique<InfoWeb>(sti, Web);
    } catch (const TavlixError& e) {
        m_webFejl = QStringLiteral("Websider kan ikke vises i vinduet. ") + e.message();
        return false;
    }
    // The view's own navigations go through WebBeforeNavigate2, so tilladNavigation governs web
    // pages too.
    m_web->onNavigation = [this](const QUrl& url) { return WebBeforeNavigate2(url); };
    m_web->onLoaded = [this](const QUrl& url, bool ok) { WebDocumentComplete(url, ok); };
    m_web->onHover = [this](const QUrl& url) { webMouseOver(url); };
    m_web->onNewWindow = [this](const QUrl&) { WebNewWindow2(); };
    // The view is let go after the signal that told it; the help pages show again.
    m_web->onFejl = [this](const QString& fejl) {
        m_webFejl = QStringLiteral("Websider kan ikke vises i vinduet. ") + fejl;
        infoBar->showMessage(m_webFejl);
        QTimer::singleShot(0, this, [this] { lukWeb(); });
    };
    m_web->onAdresse = [this] {
        Edit->setFocus(Qt::ShortcutFocusReason);
        Edit->selectAll();
        // On X11 the program has given the keyboard back already.
        activateWindow();
    };
    // The widget is added but not made current; visWeb does that when it loads.
    m_visning->addWidget(m_web->widget());
    return true;
}

void Tinfoform::lukWeb() {
    // The stack turns to Sider first, because the web view's widget is deleted together with
    // m_web.
    m_visning->setCurrentWidget(Sider);
    m_web.reset();
}

// Without a web view, the address must still pass WebBeforeNavigate2 before the desktop browser
// opens it.
void Tinfoform::visWeb(const QUrl& url) {
    if (lavWeb()) {
        m_visning->setCurrentWidget(m_web->widget());
        m_web->load(url);
    } else if (WebBeforeNavigate2(url)) {
        QDesktopServices::openUrl(url);
    }
}

void Tinfoform::linkKlikket(const QUrl& url) {
    if (url.isLocalFile())
        naviger(url.toLocalFile());
    else
        visWeb(url);
}

// Page names in the history are relative to the structure's folder, so loading a structure with
// another name (case ignored) clears the history. The folder comes from the base name:
// "tavlix.txt" gives strukturdir/tavlix.
void Tinfoform::LoadStruktur(const QString& aStrukturname, const QString& openNodetekst) {
    if (aStrukturname.compare(strukturnavn, Qt::CaseInsensitive) != 0)
        m_historik.sletAlle();
    strukturnavn = aStrukturname;
    const QString N = QFileInfo(aStrukturname).completeBaseName();
    Strukturmodel& m = Struktur->model();
    const QString mappe = strukturdir + QLatin1Char('/') + N;
    m.Billedmappe = mappe + QStringLiteral("/Billeder/");
    m.Strukturfile = mappe + QStringLiteral("/struktur.txt");
    m.Datafile = mappe + QStringLiteral("/data.txt");
    m.Infomappe = mappe + QStringLiteral("/tekstfiler/");
    m.Htmlmappe = m.Infomappe + QStringLiteral("Design og funktioner/");
    try {
        m.HentStruktur();
    } catch (const TavlixError& e) {
        Messages::error(e.message(), this);
    }
    // After a load error the model can be empty; the tree stays blank and the title is left
    // unchanged.
    if (m.isEmpty())
        return;
    // An empty node name means the first root. Here the name must match exactly, unlike in
    // goToInfo.
    const QString tekst = openNodetekst.isEmpty() ? m.rodder().front()->tekst : openNodetekst;
    if (StrukturNode* node = m.find(tekst, Qt::CaseSensitive)) {
        m.select(node);
        aabnNode(true);
    }
    setWindowTitle(N);
}

void Tinfoform::vis() {
    // The window is application modal whenever any modal widget is active.
    const Qt::WindowModality modalitet =
        QApplication::activeModalWidget() ? Qt::ApplicationModal : Qt::NonModal;
    // The modality can change only while the window is hidden.
    if (modalitet != windowModality()) {
        hide();
        setWindowModality(modalitet);
    }
    show();
    raise();
    activateWindow();
}

bool Tinfoform::goToInfo(const QString& openNodetekst) {
    vis();
    Strukturmodel& m = Struktur->model();
    if (m.isEmpty())
        return false;
    // When no node has the name, the first root is selected but not expanded.
    const QString tekst = openNodetekst.isEmpty() ? m.rodder().front()->tekst : openNodetekst;
    StrukturNode* node = m.find(tekst, Qt::CaseInsensitive);
    m.select(node ? node : m.rodder().front().get());
    aabnNode(node != nullptr);
    return node != nullptr;
}

void Tinfoform::aabnNode(bool fundet) {
    if (fundet)
        Struktur->expand(Struktur->model().selected());
    StrukturClick();
}

// A node without a page file does nothing.
void Tinfoform::StrukturClick() {
    const Strukturmodel& m = Struktur->model();
    const QString fil = m.sideFil(m.selected());
    if (!fil.isEmpty())
        naviger(fil);
}

// A help page shows at once in the page view; one that is missing says so there and
// stays out of the history.
void Tinfoform::naviger(const QString& fil) {
    // A refused navigation leaves the view and the history as they were.
    const QUrl url = QUrl::fromLocalFile(fil);
    if (!WebBeforeNavigate2(url))
        return;
    m_visning->setCurrentWidget(Sider);
    const bool findes = QFileInfo(fil).isFile();
    // The path is escaped so that characters in a file name cannot form markup.
    // WebDocumentComplete then gets ok false, which keeps the page out of the history.
    if (!findes)
        Sider->setHtml(QStringLiteral("<p>Siden \"%1\" findes ikke.</p>")
                           .arg(QDir::toNativeSeparators(fil).toHtmlEscaped()));
    else if (Sider->source() == url)
        Sider->reload();
    else
        Sider->setSource(url, QTextDocument::HtmlResource);
    WebDocumentComplete(url, findes);
}

// gaaTil moves the history's position and returns the page name relative to Infomappe. naviKlikket
// keeps the visit from being added again.
void Tinfoform::aabnHistorik(int index) {
    if (m_historik.antal() == 0 || index < 0)
        return;
    const QString side = m_historik.gaaTil(index);
    naviKlikket = true;
    naviger(Struktur->model().Infomappe + side);
}

void Tinfoform::fokusWeb() {
    // The current widget is Sider or the web view's place; focus on the latter is passed on to the
    // web program by InfoWeb.
    m_visning->currentWidget()->setFocus();
    activateWindow();
}

// For example, "a+b" becomes q=a%2Bb, which the server reads as a plus sign and not as "a b".
QUrl Tinfoform::soegeAdresse(const QString& tekst) {
    QUrl url(soegeTjeneste);
    QUrlQuery query;
    // QUrlQuery leaves "+" alone, which a server reads as a space.
    query.addQueryItem(QStringLiteral("q"),
                       QString(tekst).replace(QLatin1Char('+'), QStringLiteral("%2B")));
    url.setQuery(query);
    return url;
}

// The text is first tried as a page name inside Infomappe. For example, an existing "Forside.html"
// opens as a page, while "vejret i dag" becomes a search.
void Tinfoform::AgoExecute() {
    const QString tekst = Edit->text();
    if (tekst.isEmpty())
        return;
    const QString fil = Struktur->model().Infomappe + tekst;
    if (!sideNavn(QUrl::fromLocalFile(fil)).isEmpty())
        naviger(fil);
    else
        visWeb(soegeAdresse(tekst));
}

// Canonical paths resolve ".." and links, so a name that leads out of the folder gives an empty
// result. If Infomappe does not exist, its canonical path is empty and nothing counts as a page.
QString Tinfoform::sideNavn(const QUrl& url) const {
    if (!url.isLocalFile())
        return {};
    const QFileInfo fil(url.toLocalFile());
    const QString mappe = QFileInfo(Struktur->model().Infomappe).canonicalFilePath();
    const QString sti = fil.canonicalFilePath();
    // For example, with Infomappe /d/tekstfiler/, the file /d/tekstfiler/Design og
    // funktioner/a.html gives "Design og funktioner/a.html".
    if (!fil.isFile() || mappe.isEmpty() || !sti.startsWith(mappe + QLatin1Char('/')))
        return {};
    return sti.mid(mappe.size() + 1);
}

// m_dokument stays false until the load completes, which silences hover messages for a page still
// loading.
bool Tinfoform::WebBeforeNavigate2(const QUrl& url) {
    m_dokument = false;
    return !tilladNavigation || tilladNavigation(url);
}

// Loads in the web view arrive here as well, but only files inside Infomappe enter the history and
// the address box; search results do neither.
void Tinfoform::WebDocumentComplete(const QUrl& url, bool ok) {
    m_dokument = true;
    // A history step that failed must not keep the next visit out of the history.
    const bool fraHistorik = naviKlikket;
    naviKlikket = false;
    const QString side = ok ? sideNavn(url) : QString();
    if (!side.isEmpty()) {
        if (!fraHistorik)
            m_historik.besoeg(side);
        Edit->setText(side);
    }
    emit dokumentKomplet(url, ok);
}

void Tinfoform::webMouseOver(const QUrl& url) {
    if (!m_dokument)
        return;
    infoBar->clearMessage();
    globalUrl.clear();
    // An address that fails the strict check clears the status and globalUrl, so a later
    // new-window request does nothing.
    if (url.isEmpty() || !QUrl(url.toString(QUrl::FullyEncoded), QUrl::StrictMode).isValid())
        return;
    globalUrl = url;
    const QString side = sideNavn(url);
    // Help pages show by their page name, other addresses as readable text.
    infoBar->showMessage(side.isEmpty() ? url.toDisplayString() : side);
}

// A request for a new window loads the last hovered link in the same view.
void Tinfoform::WebNewWindow2() {
    if (!globalUrl.isEmpty() && m_web)
        m_web->load(globalUrl);
}
