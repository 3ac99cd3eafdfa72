// The web view for a web search from the help, as a program of its own: the help window
// starts it for its first web search and ends it when the window closes, so the web
// engine's processes and memory go with it. It talks with the window through its
// standard input and output, one command a line (the help's infoweb.cpp holds the other end).
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdio>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace {

void svar(const char* kommando, const QByteArray& data = {}) {
    std::fprintf(stdout, "%s %s\n", kommando, data.constData());
    std::fflush(stdout);
}

QByteArray adresse(const QUrl& url) {
    return url.toEncoded();
}

// Every navigation of the main frame is the window's to allow: it is refused here and
// asked for; the window loads what it allows, and that address passes once.
class Side : public QWebEnginePage {
public:
    explicit Side(QWebEngineProfile* profile) : QWebEnginePage(profile) {}
    QUrl tilladt;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame)
            return true;
        if (!tilladt.isEmpty() && url == tilladt) {
            tilladt.clear();
            return true;
        }
        svar("spoerg", adresse(url));
        return false;
    }
};

// Tells the window of the view's window, and of a new one that replaces it.
class Vinduesmelder : public QObject {
public:
    explicit Vinduesmelder(QWidget& view) : m_view(view) { view.installEventFilter(this); }
    void meld() {
        const WId id = m_view.winId();
        if (id != m_sendt)
            svar("vindue", QByteArray::number(m_sendt = id));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange && m_sendt && m_view.internalWinId())
            meld();
        return false;
    }

private:
    QWidget& m_view;
    WId m_sendt = 0;
};

xcb_connection_t* xForbindelse() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Gives the X keyboard focus to window at once: an embedded window is no window of the
// window manager's, and Qt's own request would carry this program's last event time,
// older than the key or click that moved the focus, which the X server would ignore.
void giv(xcb_connection_t* x, xcb_window_t vindue) {
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, vindue, XCB_CURRENT_TIME);
    xcb_flush(x);
}

// The keyboard between the page and the help window's controls. Tab past the page's
// last element (Shift+Tab before its first) makes the engine pass the focus on to the
// next control of the view's window, which is the exit here: the help window is told,
// gets the keyboard back and moves on to its own next control. F6 leaves the page for
// the address box, as in a web browser. Coming in by Tab (Shift+Tab), the page starts
// at its first (last) element.
class Tastatur : public QObject {
public:
    explicit Tastatur(QWidget& view) : m_view(view), m_udgang(new QWidget(&view)) {
        m_udgang->setFocusPolicy(Qt::TabFocus);
        m_udgang->setGeometry(0, 0, 0, 0);
        m_udgang->installEventFilter(this);
        view.installEventFilter(this);
        qApp->installEventFilter(this);
    }

    // data: "frem", "tilbage" or "bliv" (the page keeps its own focus), then the
    // window to give the keyboard back to (X11; 0 elsewhere).
    void tag(const QByteArray& data) {
        const QList<QByteArray> t = data.split(' ');
        const QByteArray hvordan = t.value(0);
        m_hjem = xcb_window_t(t.value(1).toULongLong());
        m_grund = hvordan == "frem"      ? Qt::TabFocusReason
                  : hvordan == "tilbage" ? Qt::BacktabFocusReason
                                         : Qt::OtherFocusReason;
        xcb_connection_t* x = xForbindelse();
        if (x && m_view.isVisible())
            giv(x, xcb_window_t(m_view.winId()));
        else
            m_view.activateWindow();
        if (m_view.isActiveWindow())
            kom();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (object == m_udgang) {
                const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
                if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason)
                    forlad(grund == Qt::TabFocusReason ? "frem" : "tilbage");
            }
            break;
        case QEvent::WindowActivate:
            if (object == &m_view)
                kom();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const auto* tast = static_cast<QKeyEvent*>(event);
            if (tast->key() == Qt::Key_F6 && tast->modifiers() == Qt::NoModifier &&
                object->isWidgetType() && static_cast<QWidget*>(object)->window() == &m_view) {
                if (event->type() == QEvent::KeyPress)
                    forlad("adresse");
                event->accept();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // The focus moves into the page only once its window is active: before that, Qt
    // would hand it over on activation without saying from which side it came.
    void kom() {
        if (m_grund == Qt::OtherFocusReason) {
            m_view.setFocus();
            return;
        }
        const Qt::FocusReason grund = std::exchange(m_grund, Qt::OtherFocusReason);
        // From the exit, so that the page sees the focus come in from that side.
        m_udgang->setFocus();
        m_view.setFocus(grund);
    }

    void forlad(const char* hvorhen) {
        svar("ud", hvorhen);
        xcb_connection_t* x = xForbindelse();
        if (x && m_hjem)
            giv(x, m_hjem);
    }

    QWidget& m_view;
    QWidget* m_udgang;
    xcb_window_t m_hjem = 0;
    Qt::FocusReason m_grund = Qt::OtherFocusReason;
};

} // namespace

int main(int argc, char* argv[]) {
    // The engine's sandbox refuses to run as root; only then is it turned off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The window has made sure that the engine's helper program is there: without it the
    // engine aborts this program.
    QApplication app(argc, argv);

    // Off the record: nothing of the pages is kept in the home folder.
    QWebEngineProfile profil;
    Side side(&profil);
    side.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // The window keeps its own history; the engine's own back and forward would step
    // behind its back.
    for (auto action : {QWebEnginePage::Back, QWebEnginePage::Forward})
        side.action(action)->setEnabled(false);
    QWebEngineView view;
    view.setPage(&side);
    // On X11 the window goes into the help window's, which only a window that Qt shows
    // and draws in can be; until then it is shown out of sight, past the window manager.
    // Elsewhere it is kept over the help window's page area when told where that is.
    const bool indlejret = QGuiApplication::platformName() == QLatin1String("xcb");
    if (indlejret) {
        view.setWindowFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        view.setGeometry(-20000, -20000, 400, 300);
    } else {
        view.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    }
    QObject::connect(&side, &QWebEnginePage::linkHovered,
                     [](const QString& url) { svar("over", adresse(QUrl(url))); });
    QObject::connect(
        &side, &QWebEnginePage::newWindowRequested,
        [](QWebEngineNewWindowRequest& request) { svar("nyt", adresse(request.requestedUrl())); });
    Vinduesmelder melder(view);
    Tastatur tastatur(view);
    QSocketNotifier laes(STDIN_FILENO, QSocketNotifier::Read);
    laes.setEnabled(false);
    // The window is told of once the engine draws in it: its first page makes Qt replace
    // the view's window with one for the engine's drawing, which would leave the
    // embedding with a window that is gone. Should it be replaced later all the same,
    // the new one is told of too.
    QObject::connect(&side, &QWebEnginePage::loadFinished, [&](bool ok) {
        if (laes.isEnabled()) {
            svar(ok ? "hentet" : "fejlede", adresse(side.url()));
            return;
        }
        if (indlejret)
            view.show();
        melder.meld();
        laes.setEnabled(true);
    });
    side.tilladt = QUrl(QStringLiteral("about:blank"));
    view.load(side.tilladt);

    QByteArray buffer;
    QObject::connect(&laes, &QSocketNotifier::activated, [&] {
        char blok[4096];
        const ssize_t n = ::read(STDIN_FILENO, blok, sizeof blok);
        // The window closed (or went away): the engine goes with this program.
        if (n <= 0) {
            laes.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        buffer.append(blok, n);
        for (qsizetype slut; (slut = buffer.indexOf('\n')) >= 0; buffer.remove(0, slut + 1)) {
            const QByteArray linje = buffer.left(slut);
            const qsizetype mellemrum = linje.indexOf(' ');
            const QByteArray kommando = mellemrum < 0 ? linje : linje.left(mellemrum);
            const QByteArray data = mellemrum < 0 ? QByteArray() : linje.mid(mellemrum + 1);
            if (kommando == "hent") {
                side.tilladt = QUrl::fromEncoded(data);
                view.load(side.tilladt);
            } else if (kommando == "sted") {
                const QList<QByteArray> t = data.split(' ');
                if (t.size() == 4)
                    view.setGeometry(t[0].toInt(), t[1].toInt(), t[2].toInt(), t[3].toInt());
                view.show();
            } else if (kommando == "skjul") {
                view.hide();
            } else if (kommando == "fokus") {
                tastatur.tag(data);
            }
        }
    });
    return app.exec();
}
