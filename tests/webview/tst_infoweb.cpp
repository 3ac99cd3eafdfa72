#include "infoform.h"
#include "infoweb.h"
#include "struktur.h"
#include "urlhistorik.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMultiHash>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

const char* startSide = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Velkommen</title></head><body>
<p><a href="Emner.html">Emner</a></p>
<p><a href="Under.html"><img src="billede.png" width="120" height="40" alt="billede"></a></p>
<p>Almindelig tekst</p>
<p><a href="Under.html" target="_blank">Nyt vindue</a></p>
</body></html>)";

void skriv(const QString& sti, const QByteArray& bytes) {
    QFile f(sti);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A process and all its descendants that are still alive (not ended, not a zombie).
QList<qint64> levende(qint64 rod) {
    QMultiHash<qint64, qint64> boern;
    QSet<qint64> lever;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        const QList<QByteArray> felter = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (felter.value(0) != "Z")
            lever.insert(pid.toLongLong());
        boern.insert(felter.value(1).toLongLong(), pid.toLongLong());
    }
    QList<qint64> svar;
    QList<qint64> tilbage{rod};
    while (!tilbage.isEmpty()) {
        const qint64 pid = tilbage.takeLast();
        if (lever.contains(pid))
            svar.append(pid);
        tilbage += boern.values(pid);
    }
    return svar;
}

xcb_connection_t* x() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The window that has the keyboard on the X server, whichever program owns it.
xcb_window_t xFokus() {
    xcb_get_input_focus_reply_t* svar =
        xcb_get_input_focus_reply(x(), xcb_get_input_focus(x()), nullptr);
    const xcb_window_t w = svar ? svar->focus : XCB_NONE;
    std::free(svar);
    return w;
}

// A key (an X keysym) as the keyboard gives it: the X server hands it to the window that
// has the keyboard, also when that is one of another program.
void tast(xcb_keysym_t symbol, bool shift = false) {
    const xcb_setup_t* setup = xcb_get_setup(x());
    const int antal = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* kort = xcb_get_keyboard_mapping_reply(
        x(), xcb_get_keyboard_mapping(x(), setup->min_keycode, uint8_t(antal)), nullptr);
    QVERIFY(kort);
    const xcb_keysym_t* symboler = xcb_get_keyboard_mapping_keysyms(kort);
    xcb_keycode_t kode = 0;
    for (int i = 0; i < antal && !kode; ++i) {
        if (symboler[i * kort->keysyms_per_keycode] == symbol)
            kode = xcb_keycode_t(setup->min_keycode + i);
    }
    std::free(kort);
    QVERIFY(kode);
    const xcb_window_t fokus = xFokus();
    for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t e{};
        e.response_type = type;
        e.detail = kode;
        e.time = XCB_CURRENT_TIME;
        e.root = xcb_setup_roots_iterator(setup).data->root;
        e.event = fokus;
        e.same_screen = 1;
        e.state = shift ? XCB_MOD_MASK_SHIFT : 0;
        xcb_send_event(x(), false, fokus, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&e));
    }
    xcb_flush(x());
}
const xcb_keysym_t kTab = 0xff09;
const xcb_keysym_t kF6 = 0xffc3;

} // namespace

// The help pages show at once in the page view; the web engine comes only for a web
// search and goes when the window closes.
class TstInfoWeb : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    Urlhistorik historik;
    std::unique_ptr<Tinfoform> info;
    QList<QUrl> navigationer;

    // Where the page view shows a text, or the picture, in its viewport.
    QPoint over(const QString& tekst) const {
        QTextCursor c = info->Sider->document()->find(tekst);
        c.setPosition(c.selectionStart());
        return info->Sider->cursorRect(c).center() + QPoint(6, 0);
    }
    QPoint overBillede() const {
        const QTextDocument* doc = info->Sider->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat()) {
                    QTextCursor c(info->Sider->document());
                    c.setPosition(it.fragment().position());
                    const QRect r = info->Sider->cursorRect(c);
                    return QPoint(r.left() + 60, r.bottom() - 20);
                }
            }
        }
        return {};
    }

private slots:
    void initTestCase() {
        const QString mappe = dir.filePath("Struktur/tavlix");
        QVERIFY(QDir().mkpath(mappe + "/tekstfiler"));
        skriv(mappe + "/struktur.txt", "Start\r\nEmner\r\n\tUnder\r\nMangler\r\n");
        skriv(mappe + "/data.txt", "0Start\r\n1Emner\r\n0Under\r\n0Mangler\r\n");
        skriv(mappe + "/tekstfiler/Start.html", startSide);
        QImage billede(120, 40, QImage::Format_RGB32);
        billede.fill(Qt::darkBlue);
        QVERIFY(billede.save(mappe + "/tekstfiler/billede.png"));
        // Pages outside the help, for the web view: the first goes on to the second.
        QVERIFY(QDir().mkpath(dir.filePath("web")));
        skriv(dir.filePath("web/fra.html"),
              "<!DOCTYPE html><meta http-equiv=\"refresh\" content=\"0; url=til.html\">");
        skriv(dir.filePath("web/til.html"), "<!DOCTYPE html><title>til</title><p>til");
        for (const char* side : {"Emner", "Under"})
            skriv(mappe + "/tekstfiler/" + side + ".html",
                  QByteArray("<!DOCTYPE html><meta charset=\"utf-8\"><title>") + side +
                      "</title><p>" + side);
    }

    void firstPageAtOnce() {
        info = std::make_unique<Tinfoform>(dir.path(), dir.path(), historik);
        // Only the help pages load: every other address is recorded and refused.
        info->tilladNavigation = [this](const QUrl& url) {
            navigationer.append(url);
            return url.isLocalFile();
        };
        QSignalSpy spy(info.get(), &Tinfoform::dokumentKomplet);
        info->show();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!info->web()); // no web engine for the help pages
        QVERIFY(info->Sider->isVisible());
        QVERIFY(info->Sider->toPlainText().contains("Almindelig tekst"));
        // Its title is no file name, yet it enters the history under its own name.
        QCOMPARE(historik.sider(), QStringList{"Start.html"});
        QCOMPARE(info->Edit->text(), "Start.html");
        QCOMPARE(info->windowTitle(), "tavlix");
        QVERIFY(QTest::qWaitForWindowExposed(info.get()));
    }

    void hover_data() {
        QTest::addColumn<QString>("hvor");
        QTest::addColumn<QString>("status");
        QTest::newRow("link") << "Emner"
                              << "Emner.html";
        QTest::newRow("picture in a link") << "billede"
                                           << "Under.html";
        QTest::newRow("plain text") << "Almindelig tekst"
                                    << "";
    }
    void hover() {
        QFETCH(QString, hvor);
        QFETCH(QString, status);
        QWidget* flade = info->Sider->viewport();
        QTest::mouseMove(flade, over("Nyt vindue")); // start from another link
        QTRY_VERIFY(!info->globalUrl.isEmpty());
        QTest::mouseMove(flade, hvor == "billede" ? overBillede() : over(hvor));
        QTRY_COMPARE(info->infoBar->currentMessage(), status);
        QCOMPARE(info->globalUrl.isEmpty(), status.isEmpty());
    }

    void newWindowOpensInPlace() {
        QTest::mouseClick(info->Sider->viewport(), Qt::LeftButton, {}, over("Nyt vindue"));
        QCOMPARE(historik.sider(), QStringList({"Start.html", "Under.html"}));
        QVERIFY(info->Sider->toPlainText().contains("Under"));
    }

    void missingPageStaysOut() {
        QSignalSpy spy(info.get(), &Tinfoform::dokumentKomplet);
        QVERIFY(info->goToInfo("Mangler"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toBool(), false);
        QVERIFY(info->Sider->toPlainText().contains("findes ikke"));
        QCOMPARE(historik.sider(), QStringList({"Start.html", "Under.html"}));
        QCOMPARE(info->Edit->text(), "Under.html");
    }

    // A web search brings the web engine into the window; closing the window ends its
    // program and every process the engine started.
    void webSearch() {
        info->Edit->setText("Emner.html");
        info->Ago->trigger();
        QCOMPARE(historik.aktuel(), "Emner.html");

        // Text that is no page, a web address too, becomes a search.
        navigationer.clear();
        for (const QString tekst : {"to ord", "https://tavlix.dk/", "../tavlix/data.txt"}) {
            info->Edit->setText(tekst);
            QTest::keyClick(info->Edit, Qt::Key_Return);
            QVERIFY2(info->web(), qPrintable(info->webFejl()));
            QTRY_VERIFY_WITH_TIMEOUT(!navigationer.isEmpty(), 30000);
            QCOMPARE(navigationer.takeFirst(), Tinfoform::soegeAdresse(tekst));
        }
        QVERIFY(info->web()->widget()->isVisible());
        QVERIFY(!info->Sider->isVisible());
        QCOMPARE(historik.aktuel(), "Emner.html");

        // What the window allows loads there; where the page goes on to is asked first.
        QSignalSpy spy(info.get(), &Tinfoform::dokumentKomplet);
        const QUrl fra = QUrl::fromLocalFile(dir.filePath("web/fra.html"));
        const QUrl til = QUrl::fromLocalFile(dir.filePath("web/til.html"));
        info->visWeb(fra);
        QTRY_VERIFY_WITH_TIMEOUT(spy.contains(QVariantList({til, true})), 30000);
        QCOMPARE(navigationer, QList<QUrl>({fra, til}));
        QCOMPARE(historik.aktuel(), "Emner.html");
        const QList<qint64> processer = levende(info->web()->prosesId());
        QVERIFY(processer.size() > 1); // the engine's own helpers too

        // A help page shows in the page view again.
        info->aabnHistorik(0);
        QVERIFY(info->Sider->isVisible());
        QCOMPARE(historik.aktuel(), "Start.html");

        info->close();
        QVERIFY(!info->web());
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(processer.begin(), processer.end(),
                                              [](qint64 pid) { return !levende(pid).isEmpty(); }),
                                 10000);
        info->vis();
        QVERIFY(info->Sider->isVisible());
        QVERIFY(info->Sider->toPlainText().contains("Almindelig tekst"));
    }

    // Without the web engine's helper program a web search goes to the default
    // browser; the help pages show as ever.
    void searchWithoutEngine() {
        qputenv("QTWEBENGINE_PROCESS_PATH", "/findes/ikke/QtWebEngineProcess");
        Urlhistorik h;
        Tinfoform uden(dir.path(), dir.path(), h);
        QList<QUrl> browser;
        uden.tilladNavigation = [&browser](const QUrl& url) {
            if (!url.isLocalFile())
                browser.append(url);
            return url.isLocalFile();
        };
        uden.show();
        QCOMPARE(h.sider(), QStringList{"Start.html"});
        uden.Edit->setText("to ord");
        uden.Ago->trigger();
        qunsetenv("QTWEBENGINE_PROCESS_PATH");
        QVERIFY(!uden.web());
        QVERIFY(uden.webFejl().contains("hjælpeprogram"));
        QCOMPARE(browser, QList<QUrl>{Tinfoform::soegeAdresse("to ord")});
        QVERIFY(uden.Sider->isVisible());
    }

    void nodeNames() {
        navigationer.clear();
        info->LoadStruktur("tavlix", "emner"); // case counts here: nothing opens
        QVERIFY(navigationer.isEmpty());
        QVERIFY(!info->Struktur->model().selected());

        const int foer = historik.antal();
        QVERIFY(info->goToInfo("emner")); // case ignored here
        QCOMPARE(info->Struktur->model().selected()->tekst, "Emner");
        QCOMPARE(historik.antal(), foer + 1);
        QCOMPARE(historik.aktuel(), "Emner.html");
        QVERIFY(!info->goToInfo("ingen"));
        QCOMPARE(info->Struktur->model().selected()->tekst, "Start");
        QCOMPARE(historik.aktuel(), "Start.html");
    }

    // X11: the web page is a window of the web view's program inside the window, and
    // keys go to it while it has the keyboard. Tab (Shift+Tab) takes the keyboard in at
    // the page's first (last) link and, past its last (first), back to the window's
    // next (previous) control. F6 goes to the address box.
    void tabLeavesThePage() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("The page is embedded on X11 only");
        skriv(dir.filePath("web/links.html"),
              "<!DOCTYPE html><title>links</title>"
              "<p><a href=\"a.html\">a</a> <a href=\"b.html\">b</a>");
        Urlhistorik h;
        Tinfoform vindue(dir.path(), dir.path(), h);
        vindue.tilladNavigation = [](const QUrl& url) { return url.isLocalFile(); };
        vindue.show();
        vindue.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&vindue));
        // Away from the page view, so that the page does not take the focus as it comes.
        vindue.urlListeKnap->setFocus();
        QSignalSpy spy(&vindue, &Tinfoform::dokumentKomplet);
        const QUrl side = QUrl::fromLocalFile(dir.filePath("web/links.html"));
        vindue.visWeb(side);
        QTRY_VERIFY_WITH_TIMEOUT(spy.contains(QVariantList({side, true})), 30000);
        const xcb_window_t hjem = xcb_window_t(vindue.winId());
        QCOMPARE(xFokus(), hjem);
        QCOMPARE(QApplication::focusWidget(), vindue.urlListeKnap);

        // A link with the keyboard is shown in the status bar, as under the pointer: each
        // key is pressed once the page has done the one before (it may be slow to).
        const auto paaLink = [&](const char* navn) {
            return vindue.globalUrl.fileName() == QLatin1String(navn);
        };
        const auto gennemSiden = [&](bool shift, QWidget* derefter) {
            tast(kTab, shift);
            QTRY_VERIFY(xFokus() != hjem);
            QTRY_VERIFY_WITH_TIMEOUT(paaLink(shift ? "b.html" : "a.html"), 10000);
            tast(kTab, shift); // the other link
            QTRY_VERIFY_WITH_TIMEOUT(paaLink(shift ? "a.html" : "b.html"), 10000);
            QCOMPARE_NE(xFokus(), hjem);
            tast(kTab, shift);
            QTRY_COMPARE(xFokus(), hjem);
            QTRY_COMPARE(QApplication::focusWidget(), derefter);
        };
        gennemSiden(false, vindue.Struktur);
        gennemSiden(true, vindue.urlListeKnap);

        tast(kTab);
        QTRY_VERIFY(xFokus() != hjem);
        tast(kF6);
        QTRY_COMPARE(xFokus(), hjem);
        QTRY_COMPARE(QApplication::focusWidget(), vindue.Edit);
    }

    void cleanupTestCase() { info.reset(); }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TstInfoWeb test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_infoweb.moc"
