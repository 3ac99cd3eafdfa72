#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QProcess;
class QWidget;
class QWindow;
class WebFlade;

// The web view of the information window for a web search. The web engine runs in a
// program of its own (tavlix_webview, beside the modules), started here and ended when
// this object goes, so its processes and memory end with it. Its window is embedded in
// widget() where the platform allows it (X11); elsewhere it is kept over widget()'s
// place on screen.
class InfoWeb : public QObject {
    Q_OBJECT
public:
    // Starts the program at sti inside parent; throws TavlixError with a Danish reason
    // when it cannot be started.
    InfoWeb(const QString& sti, QWidget* parent);
    // Ends the program: it is asked to close, and killed when it does not.
    ~InfoWeb() override;

    QWidget* widget() const;
    // Loads url when onNavigation allows it.
    void load(const QUrl& url);
    // The program's process id; 0 once it has ended.
    qint64 prosesId() const;

    // A navigation is about to start; false refuses it.
    std::function<bool(const QUrl&)> onNavigation;
    // A page finished loading (ok false: it failed, the engine shows its error page).
    std::function<void(const QUrl&, bool ok)> onLoaded;
    // The link under the mouse changed; empty when it left a link.
    std::function<void(const QUrl&)> onHover;
    // The page asks for a new window.
    std::function<void(const QUrl&)> onNewWindow;
    // The program ended or failed on its own, with a Danish reason.
    std::function<void(const QString&)> onFejl;
    // F6 in the page: the keyboard goes to the address box.
    std::function<void()> onAdresse;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void send(const QByteArray& linje);
    void laes();
    void indlejr(quintptr vindue);
    void placer();
    // The page passed the keyboard on: the control after (frem) or before the page
    // takes it.
    void forlad(bool frem);

    QProcess* m_proces;
    // Not embedded: the program's window is kept over m_flade's place.
    const bool m_flyder;
    WebFlade* m_flade = nullptr;
    // The focus is being put back on m_flade on the way out of the page.
    bool m_udad = false;
    // The program's window and its container inside m_flade (X11).
    QPointer<QWindow> m_fremmed;
    QPointer<QWidget> m_beholder;
    QByteArray m_buffer;
};
