/*
 * Drives the information window's web view against a small help structure that initTestCase writes
 * to a temporary folder: Start, Emner with the child Under, and Mangler, whose page is never
 * written. The slots share one window, `info`, and one history, and they run in declaration order:
 * firstPageEntersHistory creates the window, and each later slot starts from the page the previous
 * one left. The tilladNavigation hook records every navigation request and lets only local files
 * load, so searches show up as recorded addresses and never load. missingHelper uses its own
 * window and history.
 */
#include "infoform.h"
#include "infoweb.h"
#include "struktur.h"
#include "urlhistorik.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each target at a fixed place, so the pointer can be put over it.
const char* startSide = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Velkommen</title>
<style>body{margin:0} .p{position:absolute;left:0;width:120px;height:40px;margin:0;display:block}</style>
</head><body>
<a class="p" style="top:0" href="Emner.html">Emner</a>
<a class="p" style="top:100px" href="Under.html"><img style="width:120px;height:40px" alt="billede"></a>
<p class="p" style="top:200px">Almindelig tekst</p>
<a class="p" style="top:300px" href="Under.html" target="_blank">Nyt vindue</a>
</body></html>)";

// Each target is 120 × 40 pixels with its top at 0, 100, 200 and 300, so x 60 and y top + 20 is
// the centre of each.
const QPoint overLink(60, 20), overBillede(60, 120), overTekst(60, 220), overNyt(60, 320);

// Writes the bytes exactly as given, with no encoding or line-end conversion, so the files hold
// the CR LF ends and UTF-8 that the window must read.
void skriv(const QString& sti, const QByteArray& bytes) {
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TstInfoWeb : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Shared by every slot; the expected lists build on the pages loaded by earlier slots.
    UrlHistorik historik;
    std::unique_ptr<Tinfoform> info;
    // Filled by the tilladNavigation hook with every address it is asked about, allowed or not.
    QList<QUrl> navigationer;

    // Mouse moves and clicks go to the widget that the web view names as its focus proxy; this
    // needs a window created by firstPageEntersHistory with a working web view.
    QWidget* flade() { return info->web()->widget()->focusProxy(); }
    // Waits for the next completed page.
    bool vent(QSignalSpy& spy) { return spy.wait(30000); }

private slots:
    // The folder Struktur/tavlix is the one that LoadStruktur("tavlix", ...) opens later; data.txt
    // holds one icon digit plus page name per node, in file order.
    void initTestCase() {
        const QString mappe = dir.filePath("Struktur/tavlix");
        QVERIFY(QDir().mkpath(mappe + "/tekstfiler"));
        skriv(mappe + "/struktur.txt", "Start\r\nEmner\r\n\tUnder\r\nMangler\r\n");
        skriv(mappe + "/data.txt", "0Start\r\n1Emner\r\n0Under\r\n0Mangler\r\n");
        skriv(mappe + "/tekstfiler/Start.html", startSide);
        // Only Emner and Under get a minimal page, so the node Mangler points to a file that does
        // not exist.
        for (const char* side : {"Emner", "Under"})
            skriv(mappe + "/tekstfiler/" + side + ".html",
                  QByteArray("<!DOCTYPE html><meta charset=\"utf-8\"><title>") + side +
                      "</title><p>" + side);
    }

    // The variable is set only around construction and show, so only this window sees the bad
    // helper path; it must then have no web view and an error text naming the helper.
    void missingHelper() {
        qputenv("QTWEBENGINE_PROCESS_PATH", "/findes/ikke/QtWebEngineProcess");
        UrlHistorik h;
        Tinfoform uden(dir.path(), dir.path(), h);
        uden.show();
        qunsetenv("QTWEBENGINE_PROCESS_PATH");
        QVERIFY(!uden.web());
        QVERIFY(uden.webFejl().contains("hjælpeprogram"));
    }

    void firstPageEntersHistory() {
        info = std::make_unique<Tinfoform>(dir.path(), dir.path(), historik);
        // Only the help pages load: every other address is recorded and refused.
        info->tilladNavigation = [this](const QUrl& url) {
            navigationer.append(url);
            return url.isLocalFile();
        };
        // The spy exists before show so that the first completed page cannot be missed.
        QSignalSpy spy(info.get(), &Tinfoform::dokumentKomplet);
        info->show();
        QVERIFY2(info->web(), qPrintable(info->webFejl()));
        QVERIFY(vent(spy));
        // Its title is no file name, yet it enters the history under its own name.
        QCOMPARE(historik.sider(), QStringList{"Start.html"});
        QCOMPARE(info->Edit->text(), "Start.html");
        QCOMPARE(info->windowTitle(), "tavlix");
    }

    // The plain-text row expects an empty status bar, meaning no link address is held.
    void hover_data() {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("status");
        QTest::newRow("link") << overLink << "Emner.html";
        QTest::newRow("picture in a link") << overBillede << "Under.html";
        QTest::newRow("plain text") << overTekst << "";
    }
    void hover() {
        QFETCH(QPoint, pos);
        QFETCH(QString, status);
        // Each row starts over the new-window link and waits until that hover is registered, so an
        // empty status in the plain-text row comes from this move and not from an earlier state.
        QTest::mouseMove(flade(), overNyt); // start from another link
        QTRY_VERIFY_WITH_TIMEOUT(!info->globalUrl.isEmpty(), 10000);
        QTest::mouseMove(flade(), pos);
        QTRY_COMPARE_WITH_TIMEOUT(info->infoBar->currentMessage(), status, 10000);
        QCOMPARE(info->globalUrl.isEmpty(), status.isEmpty());
    }

    // The target _blank link must load in this same window and become the second history entry;
    // the status check before the click makes sure the pointer is registered over the link.
    void newWindowOpensInPlace() {
        QSignalSpy spy(info.get(), &Tinfoform::dokumentKomplet);
        QTest::mouseMove(flade(), overNyt);
        QTRY_COMPARE_WITH_TIMEOUT(info->infoBar->currentMessage(), "Under.html", 10000);
        QTest::mouseClick(flade(), Qt::LeftButton, {}, overNyt);
        QVERIFY(vent(spy));
        QCOMPARE(historik.sider(), QStringList({"Start.html", "Under.html"}));
    }

    void missingPageStaysOut() {
        QSignalSpy spy(info.get(), &Tinfoform::dokumentKomplet);
        // The node exists, so goToInfo returns true and a document still completes, yet its
        // missing page enters neither the history nor the address box.
        QVERIFY(info->goToInfo("Mangler"));
        QVERIFY(vent(spy));
        QCOMPARE(historik.sider(), QStringList({"Start.html", "Under.html"}));
        QCOMPARE(info->Edit->text(), "Under.html");
    }

    void addressBox() {
        info->Edit->setText("Emner.html");
        info->Ago->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(historik.aktuel(), "Emner.html", 30000);

        // Text that is no page, a web address too, becomes a search.
        navigationer.clear();
        // A plain phrase, a web address and a relative path to a file that is not a page each give
        // exactly one request, for soegeAdresse of that text; the hook refuses it as not local, so
        // the current page stays Emner.html.
        for (const QString tekst : {"to ord", "https://tavlix.dk/", "../tavlix/data.txt"}) {
            info->Edit->setText(tekst);
            QTest::keyClick(info->Edit, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!navigationer.isEmpty(), 10000);
            QCOMPARE(navigationer.takeFirst(), Tinfoform::soegeAdresse(tekst));
        }
        QCOMPARE(historik.aktuel(), "Emner.html");
    }

    void nodeNames() {
        navigationer.clear();
        // The second wait gives any load started by the lower-case name time to reach the hook.
        info->LoadStruktur("tavlix", "emner"); // case counts here: nothing opens
        QTest::qWait(1000);
        QVERIFY(navigationer.isEmpty());
        QVERIFY(!info->Struktur->model().selected());

        const int foer = historik.antal();
        QVERIFY(info->goToInfo("emner")); // case ignored here
        QCOMPARE(info->Struktur->model().selected()->tekst, "Emner");
        QTRY_COMPARE_WITH_TIMEOUT(historik.antal(), foer + 1, 30000);
        QCOMPARE(historik.aktuel(), "Emner.html");
        // An unknown name returns false but still selects Start, the first node, and loads its
        // page.
        QVERIFY(!info->goToInfo("ingen"));
        QCOMPARE(info->Struktur->model().selected()->tekst, "Start");
        QTRY_COMPARE_WITH_TIMEOUT(historik.aktuel(), "Start.html", 30000);
    }

    // Destroys the window at the end of the run, inside the test framework, rather than with the
    // test object.
    void cleanupTestCase() { info.reset(); }
};

// foerApplikation must run before the QApplication exists, which QTEST_MAIN cannot arrange.
int main(int argc, char** argv) {
    Tinfoform::foerApplikation();
    QApplication app(argc, argv);
    TstInfoWeb test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_infoweb.moc"
