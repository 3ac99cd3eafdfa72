#include "infoweb.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QObject>
#include <QPointer>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <unistd.h>

namespace QtWebEngineCore {
// The engine's own set-up of the OpenGL context it shares with the application, exported
// for Qt's modules. Qt runs it before the application object when the engine is linked
// into the program, and the program then starts with OpenGL; loaded as a module, the
// engine is set up here, when the first web page is asked for. Qt warns on the way that
// the engine is set up late; that is the point.
Q_DECL_IMPORT void initialize();
} // namespace QtWebEngineCore

namespace {

class Side : public QWebEnginePage {
public:
    Side(QWebEngineProfile* profile, InfoWeb& web, QObject* parent)
        : QWebEnginePage(profile, parent), m_web(web) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        return !isMainFrame || !m_web.onNavigation || m_web.onNavigation(url);
    }

private:
    InfoWeb& m_web;
};

class Web : public InfoWeb {
public:
    explicit Web(QWidget* parent)
        // Off the record: nothing of the help pages is kept in the home folder.
        : m_profile(std::make_unique<QWebEngineProfile>()),
          m_side(std::make_unique<Side>(m_profile.get(), *this, nullptr)),
          m_view(new QWebEngineView(parent)) {
        Side* side = m_side.get();
        side->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        m_view->setPage(side);
        // The window keeps its own history; the engine's own back and forward would
        // step behind its back.
        for (auto action : {QWebEnginePage::Back, QWebEnginePage::Forward})
            side->action(action)->setEnabled(false);
        QObject::connect(side, &QWebEnginePage::linkHovered, m_view, [this](const QString& url) {
            if (onHover)
                onHover(QUrl(url));
        });
        QObject::connect(side, &QWebEnginePage::newWindowRequested, m_view,
                         [this](QWebEngineNewWindowRequest& request) {
                             if (onNewWindow)
                                 onNewWindow(request.requestedUrl());
                         });
        QObject::connect(side, &QWebEnginePage::loadFinished, m_view, [this, side](bool ok) {
            if (onLoaded)
                onLoaded(side->url(), ok);
        });
    }
    // The view goes first, the profile last, as the engine wants.
    ~Web() override { delete m_view; }

    QWidget* widget() override { return m_view; }
    void load(const QUrl& url) override { m_view->load(url); }

private:
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<Side> m_side;
    QPointer<QWebEngineView> m_view;
};

// The engine aborts the whole process when its helper program is missing.
QString helperFejl() {
    QString helper = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH");
    if (helper.isEmpty())
        helper = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                 QStringLiteral("/QtWebEngineProcess");
    if (QFileInfo(helper).isExecutable())
        return {};
    return QStringLiteral("Webmotorens hjælpeprogram \"%1\" findes ikke.").arg(helper);
}

} // namespace

class WebViewPlugin : public QObject, public InfoWebPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID InfoWebPlugin_iid)
    Q_INTERFACES(InfoWebPlugin)
public:
    std::unique_ptr<InfoWeb> create(QWidget* parent, QString& fejl) override {
        fejl = helperFejl();
        if (!fejl.isEmpty())
            return nullptr;
        // The engine's sandbox refuses to run as root; only then is it turned off.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QtWebEngineCore::initialize();
        return std::make_unique<Web>(parent);
    }
};

#include "webviewplugin.moc"
