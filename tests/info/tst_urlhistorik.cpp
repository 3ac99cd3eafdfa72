/*
 * Tests the page history kept by Urlhistorik together with the two windows that share it:
 * Tinfoform with its first, back, forward and last actions, and Turlform with its list, duplicate
 * removal and clear actions. The steps rows drive one history through a small script of visits,
 * steps and actions. They then compare the history drawn by tegn, the four button states from
 * tilstand, the status message and the list. Other tests cover loading another structure, the
 * first showing, keeping a user's own structure, the window place kept in information.txt, and the
 * search address from soegeAdresse.
 */
#include "infoform.h"
#include "textfile.h"
#include "urlform.h"
#include "urlhistorik.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrlQuery>

namespace {

// "A B* C": the pages, the current one starred.
QString tegn(const Urlhistorik& h) {
    // Pages A, B, C with index 1 give "A B* C"; an empty history joins an empty list and gives "".
    QStringList dele;
    for (int i = 0; i < h.antal(); ++i)
        dele.append(h.sider()[i] + (i == h.urlIndex() ? "*" : ""));
    return dele.join(' ');
}

// Four characters in the order first, back, forward, last; on the last of three pages this gives
// "1100", because only first and back can act.
QString tilstand(const Tinfoform& f) {
    QString s;
    for (const QAction* a : {f.Afirst, f.Aback, f.Aforward, f.Alast})
        s += a->isEnabled() ? '1' : '0';
    return s;
}

} // namespace

class TstUrlHistorik : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test, so all windows built below see the missing module.
    void initTestCase() {
        // Without the web view these windows must work all the same.
        Tinfoform::setWebModul("/findes/ikke/tavlix_webview");
    }

    // Steps: a word visits that page; < back, > forward, << first, >> last, @n
    // position n, r removes duplicates, x clears.
    void steps_data() {
        QTest::addColumn<QString>("trin");
        QTest::addColumn<QString>("historik");
        QTest::addColumn<QString>("knapper"); // first, back, forward, last enabled
        QTest::addColumn<QString>("status");
        QTest::newRow("visits") << "A B C"
                                << "A B C*"
                                << "1100"
                                << "";
        // Back twice makes A current; visiting D puts it right after A and keeps B and C behind it
        // rather than dropping them.
        QTest::newRow("back twice, then a new page") << "A B C < < D"
                                                     << "A D* B C"
                                                     << "1111"
                                                     << "";
        QTest::newRow("stepping adds nothing") << "A B C < << > >> <"
                                               << "A B* C"
                                               << "1111"
                                               << "";
        QTest::newRow("steps stop at the ends") << "A B < < < > > >"
                                                << "A B*"
                                                << "1100"
                                                << "";
        // The later A goes and B, chosen with @1, stays current; one removal gives the singular
        // message.
        QTest::newRow("one duplicate") << "A B A C @1 r"
                                       << "A B* C"
                                       << "1111"
                                       << "Der blev slettet 1 dobbeltgænger";
        // Pages that differ only in case count as duplicates; the first spelling is kept, and two
        // removals give the plural message.
        QTest::newRow("duplicates by case") << "A a A r"
                                            << "A*"
                                            << "0000"
                                            << "Der blev slettet 2 dobbeltgængere";
        // The current page was the second A, so after removal the selection moves to the kept A at
        // index 0.
        QTest::newRow("current page was a duplicate") << "A B A r"
                                                      << "A* B"
                                                      << "0011"
                                                      << "Der blev slettet 1 dobbeltgænger";
        QTest::newRow("no duplicates") << "A B C @0 r"
                                       << "A* B C"
                                       << "0011"
                                       << "Der var ingen dobbeltgængere";
        QTest::newRow("clear") << "A B C < x"
                               << ""
                               << "0000"
                               << "";
        QTest::newRow("clear, then visit") << "A B x C"
                                           << "C*"
                                           << "0000"
                                           << "";
        // With a single page the remove action is disabled, and triggering a disabled QAction does
        // nothing, so no message appears.
        QTest::newRow("clean while disabled") << "A r"
                                              << "A*"
                                              << "0000"
                                              << "";
    }
    void steps() {
        QFETCH(QString, trin);
        QFETCH(QString, historik);
        QFETCH(QString, knapper);
        QFETCH(QString, status);
        QTemporaryDir dir;
        Urlhistorik h;
        // Both folder arguments point at the same temporary folder; the history object is shared,
        // so the windows and the test see the same pages.
        Tinfoform info(dir.path(), dir.path(), h);
        Turlform urlform(h);
        info.setUrlform(&urlform);
        // Any token that is not a step or an action is visited as a page name, so "A" and "a" are
        // two different visits.
        for (const QString& t : trin.split(' ')) {
            if (t == "<")
                info.Aback->trigger();
            else if (t == ">")
                info.Aforward->trigger();
            else if (t == "<<")
                info.Afirst->trigger();
            else if (t == ">>")
                info.Alast->trigger();
            else if (t.startsWith('@'))
                h.gaaTil(t.mid(1).toInt());
            else if (t == "r")
                urlform.ArensDobbelt->trigger();
            else if (t == "x")
                urlform.AsletAlle->trigger();
            else
                h.besoeg(t);
        }
        // The history is checked first, then whether each window reflects it.
        QCOMPARE(tegn(h), historik);
        QCOMPARE(tilstand(info), knapper);
        QCOMPARE(urlform.infoBar->currentMessage(), status);
        // The list shows the history with the current page selected.
        QCOMPARE(urlform.urlListe->count(), h.antal());
        QCOMPARE(urlform.urlListe->currentRow(), h.urlIndex());
        // Removing duplicates needs at least two pages, while clearing needs only one.
        QCOMPARE(urlform.ArensDobbelt->isEnabled(), h.antal() > 1);
        QCOMPARE(urlform.AsletAlle->isEnabled(), h.antal() > 0);
    }

    void anotherStructureEmptiesHistory() {
        QTemporaryDir dir;
        Urlhistorik h;
        Tinfoform info(dir.path(), dir.path(), h);
        h.besoeg("A");
        h.besoeg("B");
        // The history survives because the name matches apart from case.
        info.LoadStruktur("TAVLIX", QString()); // the same name, case ignored
        QCOMPARE(tegn(h), "A B*");
        // Loading a different structure empties the history, so all four step buttons turn off.
        info.LoadStruktur("anden", QString());
        QCOMPARE(tegn(h), "");
        QCOMPARE(tilstand(info), "0000");
        // No structure there: an empty tree, the caption stays.
        QCOMPARE(info.windowTitle(), "Strukturer");
        // With no tree loaded there is no topic to go to.
        QVERIFY(!info.goToInfo("Emner"));
    }

    // The first showing copies the shipped help into a data folder without it and
    // shows its first page at once, without the web engine.
    void firstShowing() {
        QTemporaryDir dir;
        Urlhistorik h;
        Tinfoform info(dir.path(), dir.path(), h);
        // The data folder starts without the structure, so showing the window must copy the
        // shipped one in.
        QVERIFY(!QFile::exists(dir.filePath("Struktur/tavlix")));
        info.show();
        QVERIFY(QFile::exists(dir.filePath("Struktur/tavlix/tekstfiler/emner.html")));
        QCOMPARE(info.windowTitle(), "tavlix");
        // The history holds just the first page the window showed.
        QCOMPARE(h.sider(), QStringList{"velkommen.html"});
        QVERIFY(info.goToInfo("emner"));
        QCOMPARE(h.aktuel(), "emner.html");
        QVERIFY(info.Sider->toPlainText().startsWith("Emner"));
        // The web module path set in initTestCase does not exist, so no web view is used, and
        // showing the page reports no web error.
        QVERIFY(!info.web());
        QVERIFY(info.webFejl().isEmpty());
    }

    void ownStructureIsKept() {
        QTemporaryDir dir;
        // The structure folder already holds its own struktur.txt, so no shipped help is copied
        // over it.
        QVERIFY(QDir().mkpath(dir.filePath("Struktur/tavlix")));
        TextFile::write(dir.filePath("Struktur/tavlix/struktur.txt"), {"Egen"});
        Urlhistorik h;
        Tinfoform info(dir.path(), dir.path(), h);
        info.show();
        QCOMPARE(QDir(dir.filePath("Struktur/tavlix")).entryList(QDir::Files),
                 QStringList({"data.txt", "struktur.txt"})); // the data file made from it
        QCOMPARE(TextFile::read(dir.filePath("Struktur/tavlix/struktur.txt")), QStringList{"Egen"});
    }

    void placement_data() {
        QTest::addColumn<QByteArray>("fil");
        QTest::addColumn<bool>("gemt"); // the saved place is used
        // The lines are read as top, left, width, height: 10 and 20 give the position (20, 10),
        // and the height 700 is applied.
        QTest::newRow("saved") << QByteArray("10\r\n20\r\n760\r\n700\r\n") << true;
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("three lines") << QByteArray("10\r\n20\r\n760\r\n") << false;
        QTest::newRow("not a number") << QByteArray("10\r\nvenstre\r\n760\r\n700\r\n") << false;
        // A zero size and a place outside every screen both count as unusable, just like a missing
        // file or a bad line.
        QTest::newRow("no size") << QByteArray("10\r\n20\r\n0\r\n0\r\n") << false;
        QTest::newRow("off every screen")
            << QByteArray("-5000\r\n-5000\r\n760\r\n700\r\n") << false;
    }
    void placement() {
        QFETCH(QByteArray, fil);
        QFETCH(bool, gemt);
        QTemporaryDir dir;
        if (!fil.isEmpty()) {
            QFile f(dir.filePath("information.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(fil);
        }
        Urlhistorik h;
        Tinfoform info(dir.path(), dir.path(), h);
        // Every row without a usable saved place expects the window centred on the primary
        // screen's free area.
        const QPoint midt =
            QGuiApplication::primaryScreen()->availableGeometry().center() - info.rect().center();
        QCOMPARE(info.pos(), gemt ? QPoint(20, 10) : midt);
        if (gemt)
            QCOMPARE(info.height(), 700);

        info.show();
        info.move(30, 40);
        info.close();
        QVERIFY(!info.isVisible());
        // After move(30, 40) the file holds the top 40 before the left 30; the width is 760 in
        // every row, saved or not.
        QCOMPARE(TextFile::read(dir.filePath("information.txt")),
                 QStringList({"40", "30", "760", QString::number(info.height())}));
    }

    // Space, '+', '&', '=', '#', '%' and non-ASCII letters (as UTF-8) are percent-encoded, while
    // ':', '/' and '?' stay as they are.
    void searchAddress_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("two words") << "to ord"
                                   << "q=to%20ord";
        QTest::newRow("plus and ampersand") << "a+b & c"
                                            << "q=a%2Bb%20%26%20c";
        QTest::newRow("danish letters") << "blå æble"
                                        << "q=bl%C3%A5%20%C3%A6ble";
        QTest::newRow("web address") << "http://x.dk/?a=1#b"
                                     << "q=http://x.dk/?a%3D1%23b";
        QTest::newRow("percent") << "100%"
                                 << "q=100%25";
    }
    void searchAddress() {
        QFETCH(QString, tekst);
        QFETCH(QString, adresse);
        const QUrl url = Tinfoform::soegeAdresse(tekst);
        QCOMPARE(url.toString(QUrl::RemoveQuery), "https://search.brave.com/search");
        QCOMPARE(url.query(QUrl::FullyEncoded), adresse);
        // Decoding the q item must return the exact text typed, so no character is lost or changed
        // by the encoding.
        QCOMPARE(QUrlQuery(url).queryItemValue("q", QUrl::FullyDecoded), tekst);
    }
};

QTEST_MAIN(TstUrlHistorik)
#include "tst_urlhistorik.moc"
