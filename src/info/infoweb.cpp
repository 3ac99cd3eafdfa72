#include "infoweb.h"

#include "tavlixerror.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

// The program and this window speak in lines, a command and its data:
//   from the program: "vindue <id>" (its window, once), "spoerg <url>" (the page wants
//   to go there; refused until allowed), "hentet <url>" / "fejlede <url>" (a load
//   ended), "over <url>" (the link under the mouse, empty when none), "nyt <url>" (the
//   page asks for a new window);
//   to the program: "hent <url>" (load, allowed), "sted <x> <y> <w> <h>" (show the
//   window at that place of the screen, where it is not embedded), "skjul" (hide it),
//   "fokus <hvordan> <vindue>" (take the keyboard: "frem" by Tab, the page from its
//   first element, "tilbage" by Shift+Tab, from its last, "bliv" as it was; on X11 give
//   it back to window <vindue> when leaving);
//   from the program also: "ud frem" / "ud tilbage" (Tab past the page's last element,
//   Shift+Tab before its first: the keyboard is back here), "ud adresse" (F6).
// Addresses go percent-encoded, so they hold no space or line end. The end of its input
// ends the program.

namespace {

// The engine aborts the whole program when its own helper is missing; that is found
// out here, before the program is started.
QString motorFejl() {
    QString helper = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH");
    if (helper.isEmpty())
        helper = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                 QStringLiteral("/QtWebEngineProcess");
    if (QFileInfo(helper).isExecutable())
        return {};
    return QStringLiteral("Webmotorens hjælpeprogram \"%1\" findes ikke.").arg(helper);
}

} // namespace

// The view's place in the window; it takes part in the window's Tab order.
class WebFlade : public QWidget {
public:
    using QWidget::QWidget;
    void videre(bool frem) { focusNextPrevChild(frem); }
};

InfoWeb::InfoWeb(const QString& sti, QWidget* parent)
    : m_proces(new QProcess(this)),
      m_flyder(QGuiApplication::platformName() != QLatin1String("xcb")) {
    if (!QFileInfo(sti).isExecutable())
        throw TavlixError(QStringLiteral("Programmet \"%1\" findes ikke.").arg(sti));
    if (const QString fejl = motorFejl(); !fejl.isEmpty())
        throw TavlixError(fejl);
    m_flade = new WebFlade(parent);
    m_flade->setObjectName(QStringLiteral("Webvisning"));
    m_flade->setFocusPolicy(Qt::StrongFocus);
    m_flade->installEventFilter(this);
    auto* layout = new QVBoxLayout(m_flade);
    layout->setContentsMargins(0, 0, 0, 0);
    m_proces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_proces, &QProcess::readyReadStandardOutput, this, &InfoWeb::laes);
    connect(m_proces, &QProcess::finished, this, [this] {
        if (onFejl)
            onFejl(QStringLiteral("Webvisningen sluttede uventet."));
    });
    connect(m_proces, &QProcess::errorOccurred, this, [this](QProcess::ProcessError fejl) {
        if (fejl == QProcess::FailedToStart && onFejl)
            onFejl(QStringLiteral("Webvisningen kunne ikke startes."));
    });
    m_proces->start(sti, {});
}

InfoWeb::~InfoWeb() {
    // Out of this window before the window goes, so that it never shows on its own.
    if (m_fremmed) {
        m_fremmed->hide();
        m_fremmed->setParent(nullptr);
    }
    delete m_flade;
    // The program ends at the end of its input; it is given a while to close the
    // engine in order, and then killed. Nothing waits for it here.
    QProcess* proces = m_proces;
    proces->disconnect(this);
    if (proces->state() == QProcess::NotRunning) {
        delete proces;
        return;
    }
    proces->setParent(QCoreApplication::instance());
    connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
    QTimer::singleShot(5000, proces, [proces] { proces->kill(); });
    proces->closeWriteChannel();
}

QWidget* InfoWeb::widget() const {
    return m_flade;
}

qint64 InfoWeb::prosesId() const {
    return m_proces->processId();
}

void InfoWeb::load(const QUrl& url) {
    if (!onNavigation || onNavigation(url))
        send("hent " + url.toEncoded());
}

void InfoWeb::send(const QByteArray& linje) {
    m_proces->write(linje + '\n');
}

void InfoWeb::laes() {
    m_buffer += m_proces->readAllStandardOutput();
    for (qsizetype slut; (slut = m_buffer.indexOf('\n')) >= 0; m_buffer.remove(0, slut + 1)) {
        const QByteArray linje = m_buffer.left(slut);
        const qsizetype mellemrum = linje.indexOf(' ');
        const QByteArray kommando = mellemrum < 0 ? linje : linje.left(mellemrum);
        const QByteArray data = mellemrum < 0 ? QByteArray() : linje.mid(mellemrum + 1);
        const QUrl url = QUrl::fromEncoded(data);
        if (kommando == "vindue")
            indlejr(data.toULongLong());
        else if (kommando == "spoerg")
            load(url);
        else if ((kommando == "hentet" || kommando == "fejlede") && onLoaded)
            onLoaded(url, kommando == "hentet");
        else if (kommando == "over" && onHover)
            onHover(url);
        else if (kommando == "nyt" && onNewWindow)
            onNewWindow(url);
        else if (kommando == "ud" && data == "adresse" && onAdresse)
            onAdresse();
        else if (kommando == "ud" && (data == "frem" || data == "tilbage"))
            forlad(data == "frem");
    }
}

// X11 lets a window of another program live inside ours; elsewhere the program's own
// window is kept over this place.
void InfoWeb::indlejr(quintptr vindue) {
    if (!m_flyder) {
        // A window that the program replaced is gone already.
        delete m_beholder;
        m_fremmed = QWindow::fromWinId(vindue);
        m_beholder = QWidget::createWindowContainer(m_fremmed, m_flade);
        m_beholder->setFocusPolicy(Qt::NoFocus);
        m_flade->layout()->addWidget(m_beholder);
        return;
    }
    m_flade->window()->installEventFilter(this);
    placer();
}

bool InfoWeb::eventFilter(QObject* object, QEvent* event) {
    // The keyboard is moved to the view (Tab, fokusWeb): the program takes it, since
    // the keys go to the window that has the focus on the screen. The focus that comes
    // with the window's own activation stays here, as does the focus on the way out.
    if (event->type() == QEvent::FocusIn && object == m_flade && !m_udad) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::ActiveWindowFocusReason) {
            const QByteArray hvordan = grund == Qt::TabFocusReason       ? "frem"
                                       : grund == Qt::BacktabFocusReason ? "tilbage"
                                                                         : "bliv";
            const quintptr hjem = m_flyder ? 0 : m_flade->window()->winId();
            send("fokus " + hvordan + ' ' + QByteArray::number(hjem));
        }
    }
    // An embedded window follows its container by itself.
    if (!m_flyder)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        placer();
        break;
    case QEvent::Hide:
        send("skjul");
        break;
    default:
        break;
    }
    return false;
}

void InfoWeb::forlad(bool frem) {
    m_udad = true;
    m_flade->setFocus();
    m_udad = false;
    m_flade->videre(frem);
    // On X11 the program has given the keyboard back to this window already.
    if (m_flyder)
        m_flade->window()->activateWindow();
}

void InfoWeb::placer() {
    if (!m_flade->isVisible())
        return;
    const QPoint p = m_flade->mapToGlobal(QPoint(0, 0));
    send(QStringLiteral("sted %1 %2 %3 %4")
             .arg(p.x())
             .arg(p.y())
             .arg(m_flade->width())
             .arg(m_flade->height())
             .toLatin1());
}
