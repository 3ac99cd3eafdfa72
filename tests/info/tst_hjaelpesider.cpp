#include "infoform.h"
#include "strukturmodel.h"
#include "textfile.h"
#include "urlhistorik.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// Stands in for the default web browser.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// The help structure the game ships: its files read as the information window reads
// them, and every page, link and picture is there.
class TstHjaelpesider : public QObject {
    Q_OBJECT

    const QString rod = QStringLiteral(TAVLIX_HJAELP_KILDE);
    Strukturmodel m;

    static QByteArray laes(const QString& sti) {
        QFile f(sti);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() {
        m.Strukturfile = rod + "/struktur.txt";
        m.Datafile = rod + "/data.txt";
        m.Infomappe = rod + "/tekstfiler/";
        m.DataOn = true;
        QVERIFY(QFile::exists(m.Datafile)); // reading would otherwise make it
        QVERIFY(m.HentStruktur());          // levels never jump by two
        QVERIFY(!m.isEmpty());
    }

    void textFiles() {
        for (const QString navn : {"struktur.txt", "data.txt"}) {
            const QByteArray bytes = laes(rod + '/' + navn);
            QVERIFY2(bytes.endsWith("\r\n"), qPrintable(navn));
            QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
            QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));
            // Windows-1252 round trip, or UTF-8 with its mark.
            TextEncoding enc;
            const QStringList linjer = TextFile::decode(bytes, &enc);
            QVERIFY(enc == TextEncoding::Ansi || enc == TextEncoding::Utf8Bom);
            QCOMPARE(TextFile::encode(linjer, enc), bytes);
        }
        QCOMPARE(TextFile::read(m.Datafile).size(), qsizetype(m.dybdeFoerst().size()));
    }

    void everyNodeHasItsPage() {
        for (const StrukturNode* n : m.dybdeFoerst()) {
            QVERIFY2(!n->sideNavn().isEmpty(), qPrintable(n->tekst));
            QVERIFY2(n->ikon >= 0 && n->ikon <= 9, qPrintable(n->tekst));
            QVERIFY2(QFileInfo(m.sideFil(n)).isFile(), qPrintable(m.sideFil(n)));
        }
        // The "Info" buttons open these.
        for (const QString navn : {"Emner", "Deltagere", "Egenskaber"})
            QVERIFY2(m.find(navn, Qt::CaseSensitive), qPrintable(navn));
    }

    void pagesLinksAndPictures() {
        static const QRegularExpression adresse("(?:href|src)\\s*=\\s*\"([^\"]*)\"");
        const QDir sider(m.Infomappe);
        const QStringList filer = sider.entryList({"*.html"}, QDir::Files);
        QVERIFY(!filer.isEmpty());
        int billeder = 0;
        for (const QString& fil : filer) {
            const QByteArray bytes = laes(sider.filePath(fil));
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString tekst = utf8(bytes);
            QVERIFY2(!utf8.hasError(), qPrintable(fil));
            QVERIFY2(tekst.contains("<meta charset=\"utf-8\">"), qPrintable(fil));
            for (const auto& match : adresse.globalMatch(tekst)) {
                const QUrl url(match.captured(1));
                if (url.scheme() == "https" || url.scheme() == "mailto")
                    continue;
                QVERIFY2(url.isRelative(), qPrintable(fil + ": " + match.captured(1)));
                const QString maal = QDir::cleanPath(sider.filePath(url.path()));
                QVERIFY2(QFileInfo(maal).isFile(), qPrintable(fil + ": " + match.captured(1)));
                // Pictures live in the picture folder, pages in the page folder.
                if (match.captured(0).startsWith("src")) {
                    ++billeder;
                    QVERIFY2(maal.startsWith(QDir::cleanPath(rod + "/Billeder/")),
                             qPrintable(fil + ": " + match.captured(1)));
                }
            }
        }
        QVERIFY(billeder >= 2); // the board and the control panel
    }

    // Without the web module (the Windows build has none) the pages show in the
    // window's own view, and a web search goes to the default browser.
    void withoutWebModule() {
        QTemporaryDir dir;
        Tinfoform::setWebModul(dir.filePath("tavlix_webview"));
        Urlhistorik historik;
        Tinfoform info(dir.path(), dir.path(), historik);
        Browser browser;
        QDesktopServices::setUrlHandler("https", &browser, "open");
        info.show();
        QCOMPARE(historik.sider().size(), 1);
        QVERIFY(info.Sider->isVisible());
        QVERIFY(info.Sider->source().isLocalFile());
        QVERIFY(!info.Sider->toPlainText().isEmpty());
        info.Edit->setText("to ord");
        info.Ago->trigger();
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(browser.urls, QList<QUrl>{Tinfoform::soegeAdresse("to ord")});
        QVERIFY(!info.web());
        QVERIFY(info.Sider->isVisible());
        QCOMPARE(historik.sider().size(), 1);
    }
};

QTEST_MAIN(TstHjaelpesider)
#include "tst_hjaelpesider.moc"
