#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <memory>

class QWidget;

// The web view of the information window. The web engine is linked only into the
// plugin that implements this, so the program starts without it; the plugin is
// loaded the first time the window is shown. Plain callbacks instead of signals:
// the plugin and the program share no meta-objects.
class InfoWeb {
public:
    virtual ~InfoWeb() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;

    // A navigation is about to start; false refuses it.
    std::function<bool(const QUrl&)> onNavigation;
    // A page finished loading (ok false: it failed, the engine shows its error page).
    std::function<void(const QUrl&, bool ok)> onLoaded;
    // The link under the mouse changed; empty when it left a link.
    std::function<void(const QUrl&)> onHover;
    // The page asks for a new window.
    std::function<void(const QUrl&)> onNewWindow;
};

class InfoWebPlugin {
public:
    virtual ~InfoWebPlugin() = default;
    // A view inside parent, or null with a Danish reason in fejl.
    virtual std::unique_ptr<InfoWeb> create(QWidget* parent, QString& fejl) = 0;
};

#define InfoWebPlugin_iid "dk.tavlix.InfoWebPlugin/1"
Q_DECLARE_INTERFACE(InfoWebPlugin, InfoWebPlugin_iid)
