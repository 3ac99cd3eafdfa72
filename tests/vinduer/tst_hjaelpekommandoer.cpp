#include "tst_wholegame_fixture.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <algorithm>

// The help pages name menu paths ("Tavlix → Tavle på skærm → I et vindue") and
// shortcuts ("Start tavlix (Ctrl+N)", "tryk Ctrl+K"): each must be there in the
// program as it runs, so the pages cannot drift from the windows.
class TstHjaelpekommandoer : public QObject {
    Q_OBJECT

    // A page's text as a reader sees it: no comments or tags, entities as characters.
    static QString laesbar(const QString& html) {
        QString s = html;
        s.remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                    QRegularExpression::DotMatchesEverythingOption));
        s.replace(QStringLiteral("&rarr;"), QStringLiteral("→"));
        s.replace(QStringLiteral("&raquo;"), QStringLiteral("»"));
        s.replace(QStringLiteral("&laquo;"), QStringLiteral("«"));
        s.replace(QStringLiteral("&ndash;"), QStringLiteral("–"));
        return s;
    }
    static QString navn(const QAction* a) { return a->text().remove(u'&').section(u'\t', 0, 0); }
    static QAction* find(const QList<QAction*>& actions, const QString& tekst) {
        for (QAction* a : actions)
            if (!a->isSeparator() && navn(a) == tekst)
                return a;
        return nullptr;
    }

private slots:
    void siderneNaevnerKunDetDerFindes() {
        VinduerFixture f;
        f.skrivOptions(VinduerFixture::testOptions());
        f.start();
        // Every command of the program: the panel's menus with their submenus, its own
        // actions and the board's menu.
        QList<QAction*> alle = f.k().actions() + f.m().actions();
        for (QAction* menu : f.k().menuBar()->actions())
            for (QAction* a : menu->menu()->actions()) {
                alle << a;
                if (a->menu())
                    alle << a->menu()->actions();
            }

        const QDir sider(QStringLiteral(TAVLIX_HJAELP_KILDE "/tekstfiler"));
        const QStringList filer = sider.entryList({"*.html"});
        QVERIFY(filer.size() >= 10);
        int stier = 0, genveje = 0;
        static const QRegularExpression sti(QStringLiteral("<i>([^<]*→[^<]*)</i>"));
        static const QRegularExpression genvej(QStringLiteral("Ctrl\\+[A-Z]"));
        static const QRegularExpression foran(
            QStringLiteral("([^,.:;→(»]+)\\s\\((Ctrl\\+[A-Z])\\)"));
        for (const QString& fil : filer) {
            QFile side(sider.filePath(fil));
            QVERIFY(side.open(QIODevice::ReadOnly));
            const QString html = laesbar(QString::fromUtf8(side.readAll()));
            for (const QRegularExpressionMatch& m : sti.globalMatch(html)) {
                const QStringList dele = m.captured(1).simplified().split(QStringLiteral(" → "));
                const QString hvad = fil + ": " + m.captured(1).simplified();
                QMenu* menu = nullptr;
                for (QAction* top : f.k().menuBar()->actions())
                    if (navn(top) == dele.first())
                        menu = top->menu();
                QVERIFY2(menu, qPrintable(hvad));
                for (const QString& del : dele.mid(1)) {
                    QVERIFY2(menu, qPrintable(hvad));
                    const QAction* a = find(menu->actions(), del);
                    QVERIFY2(a, qPrintable(hvad));
                    menu = a->menu();
                }
                ++stier;
            }
            // A shortcut named after a command belongs to that command; a bare one
            // belongs to some command.
            // The words as they run: a block ends a name, a link or italics does not.
            QString tekst = html;
            tekst.replace(
                QRegularExpression(QStringLiteral("</?(p|li|td|th|tr|h\\d|ol|ul|table)[^>]*>")),
                QStringLiteral(";"));
            tekst.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            for (const QRegularExpressionMatch& m : genvej.globalMatch(tekst)) {
                const QKeySequence tast(m.captured(0));
                QVERIFY2(std::any_of(alle.begin(), alle.end(),
                                     [&tast](const QAction* a) { return a->shortcut() == tast; }),
                         qPrintable(fil + ": " + m.captured(0)));
                ++genveje;
            }
            for (const QRegularExpressionMatch& m : foran.globalMatch(tekst)) {
                const QString kommando = m.captured(1).simplified();
                const QString hvad = fil + ": " + kommando + " (" + m.captured(2) + ")";
                const QAction* a = find(alle, kommando);
                QVERIFY2(a, qPrintable(hvad));
                QVERIFY2(a->shortcut() == QKeySequence(m.captured(2)), qPrintable(hvad));
            }
        }
        QVERIFY(stier >= 10);
        QVERIFY(genveje >= 10);
    }
};

QTEST_MAIN(TstHjaelpekommandoer)
#include "tst_hjaelpekommandoer.moc"
