#pragma once

#include <QMainWindow>
#include <QUrl>
#include <functional>
#include <memory>

class InfoWeb;
class QAction;
class QLineEdit;
class QSplitter;
class QStackedLayout;
class QStatusBar;
class QTextBrowser;
class QToolBar;
class QToolButton;
class TStruktur;
class Turlform;
class Urlhistorik;

// The information window: the help structure's tree at the left, the chosen page at
// the right, a history of visited pages and an address box. The help pages are our
// own plain HTML and show in a light text view at once; the web engine, in a program of
// its own, is started only for a web search asked for in the address box and ended when
// the window closes. Without that program a web search opens in the default browser.
class Tinfoform : public QMainWindow {
    Q_OBJECT
public:
    Tinfoform(const QString& programdir, const QString& optdir, Urlhistorik& historik,
              QWidget* parent = nullptr);
    ~Tinfoform() override;

    // The window that lists the history, shown by urlListeKnap.
    void setUrlform(Turlform* form);

    // Shows the window above the others. Over a modal window (an editor) it is modal
    // too, so that it can be used; otherwise it is not.
    void vis();
    void LoadStruktur(const QString& aStrukturname, const QString& openNodetekst);
    // Shows the window at the node named openNodetekst (case ignored); false when no
    // node has that name, and the first node's page is shown instead.
    bool goToInfo(const QString& openNodetekst);
    // Opens history position index, as the history's own commands do.
    void aabnHistorik(int index);
    // Gives the keyboard to the page shown.
    void fokusWeb();
    // Loads the search for the address box's text, or the page file it names.
    void AgoExecute();

    // The search service of the address box; the text goes into its key q.
    static QUrl soegeAdresse(const QString& tekst);
    // Where the web view's program is looked for; empty means the standard places.
    static void setWebModul(const QString& sti);

    QString programdir;
    QString optdir;
    QString optFilnavn;
    QString strukturdir;
    QString strukturnavn;
    bool opstart = false;
    QUrl globalUrl;
    bool naviKlikket = false;
    // Every navigation passes here first; false refuses it. Tests keep them offline.
    std::function<bool(const QUrl&)> tilladNavigation;

    TStruktur* Struktur;
    QSplitter* Splitter1;
    QToolBar* ToolBar1;
    QLineEdit* Edit;
    QToolButton* urlListeKnap;
    // Holds the page view and, while a web page shows, the web view.
    QWidget* Web;
    // The help pages' view.
    QTextBrowser* Sider;
    QStatusBar* infoBar;
    QAction* Afirst;
    QAction* Aback;
    QAction* Aforward;
    QAction* Alast;
    QAction* Ago;

    // The web view, from the first web search until the window closes; null otherwise.
    InfoWeb* web() const { return m_web.get(); }
    // Why the web view could not be made; empty before the first try or when it was.
    QString webFejl() const { return m_webFejl; }
    // Opens a page outside the help: in the web view, or without the web engine in
    // the default browser.
    void visWeb(const QUrl& url);

signals:
    // A page finished loading, whether or not it entered the history.
    void dokumentKomplet(const QUrl& url, bool ok);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeLayout();
    void makeActions();
    void opdaterActions();
    void hentPlacering();
    void gemPlacering();
    void kopierHjaelp();
    bool lavWeb();
    void lukWeb();
    // A link in a help page was clicked.
    void linkKlikket(const QUrl& url);
    void StrukturClick();
    void aabnNode(bool fundet);
    void naviger(const QString& fil);
    bool WebBeforeNavigate2(const QUrl& url);
    void WebDocumentComplete(const QUrl& url, bool ok);
    void webMouseOver(const QUrl& url);
    void WebNewWindow2();
    // The page's name relative to the page folder; empty for anything outside it.
    QString sideNavn(const QUrl& url) const;

    Urlhistorik& m_historik;
    Turlform* m_urlform = nullptr;
    QStackedLayout* m_visning = nullptr;
    std::unique_ptr<InfoWeb> m_web;
    QString m_webFejl;
    bool m_dokument = false;
};
