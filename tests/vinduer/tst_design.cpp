#include "tst_wholegame_fixture.h"

#include "aboutbox.h"
#include "datafolders.h"
#include "deltagerform.h"
#include "egenskabsform.h"
#include "emneform.h"
#include "pointform.h"
#include "spmform.h"
#include "styles.h"
#include "tcolor.h"

#include <QButtonGroup>
#include <QCommandLinkButton>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QToolButton>

// Every window the game master reads is readable in every design: text at least
// 4.5 : 1 with what it stands on, pictures and the rings of unset choices 3 : 1 (the
// board's letters are held to 7 : 1 in tst_mainform).
class TstDesign : public QObject {
    Q_OBJECT

    // The contrast in part of a picture: the commonest colour inside its edge (a
    // button's frame left out) is the background, and the pixel in omraade that stands
    // out most from it is the text or the picture.
    static double kontrast(const QImage& billede, const QRect& omraade) {
        QHash<QRgb, int> antal;
        const QRect indre = billede.rect().adjusted(3, 3, -3, -3);
        for (int y = indre.top(); y <= indre.bottom(); ++y)
            for (int x = indre.left(); x <= indre.right(); ++x)
                ++antal[billede.pixel(x, y)];
        QRgb bund = 0;
        for (auto it = antal.cbegin(); it != antal.cend(); ++it)
            if (it.value() > antal.value(bund))
                bund = it.key();
        double bedst = 1;
        const QRect r = omraade & billede.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                bedst = std::max(bedst, Kontrast(QColor(billede.pixel(x, y)), QColor(bund)));
        return bedst;
    }

    // Checks one widget; a failure keeps the picture for a person to look at.
    static bool tjek(QWidget* w, const QRect& omraade, double mindst, const QString& hvad) {
        const QImage billede = w->grab().toImage();
        const double k = kontrast(billede, omraade);
        if (k >= mindst)
            return true;
        QString fil = hvad;
        fil.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        billede.save(QDir::temp().filePath(fil + ".png"));
        qWarning("%s: %.2f < %.1f", qPrintable(hvad), k, mindst);
        return false;
    }
    static bool tekst(QWidget* w, const QString& hvad) {
        return tjek(w, w->rect(), minKontrast, hvad);
    }
    // A button's picture as it is drawn when the button can be used, on the colours a
    // button shows (its face, or the window behind a flat one): its most distinct pixel.
    static bool billede(QAbstractButton* knap, const QString& hvad) {
        if (knap->icon().isNull())
            return tekst(knap, hvad);
        const QPixmap ikon = knap->icon().pixmap(knap->iconSize());
        for (const QPalette::ColorRole rolle : {QPalette::Button, QPalette::Window}) {
            const QColor bund = knap->palette().color(rolle);
            QImage billede(ikon.size(), QImage::Format_RGB32);
            billede.fill(bund);
            QPainter(&billede).drawPixmap(0, 0, ikon);
            double bedst = 1;
            for (int y = 0; y < billede.height(); ++y)
                for (int x = 0; x < billede.width(); ++x)
                    bedst = std::max(bedst, Kontrast(QColor(billede.pixel(x, y)), bund));
            if (bedst < 3) {
                qWarning("%s: %.2f < 3", qPrintable(hvad), bedst);
                return false;
            }
        }
        return true;
    }

private slots:
    void vinduerneIAlleDesign() {
        VinduerFixture f;
        f.skrivOptions(VinduerFixture::testOptions());
        QFile lyd(f.sti("Lydfiler", "Bip.wav"));
        QVERIFY(lyd.open(QIODevice::WriteOnly));
        lyd.close();
        f.start();
        TAboutBox& om = f.v->about();
        om.show();
        Tpointform point(
            f.spil(), [](int, int) {}, &f.k());
        point.fejlLabel->setText(QStringLiteral("Skriv et antal point med cifre."));
        point.show();
        const DataFolders mapper = DataFolders::under(f.dir.path());
        TspmForm spm;
        Temneform emner(mapper, spm);
        Tdeltagerform deltagere(mapper, spm);
        emner.show();
        deltagere.show();
        Tegenskabsform& eg = f.v->egenskaber();
        eg.show();
        eg.PageControl->setCurrentIndex(1); // "Lyde", with the play buttons
        QVERIFY(QTest::qWaitForWindowExposed(&eg));
        auto* ubrugt = qobject_cast<QRadioButton*>(emner.emnetypeKnapper->button(1));
        QVERIFY(ubrugt && !ubrugt->isChecked());

        for (const QString& design : Styles::names()) {
            QVERIFY(Styles::setCurrent(design));
            QApplication::processEvents(); // the windows lay out in the new style
            for (QLabel* l : om.findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    QVERIFY(tekst(l, design + " Om " + l->text()));
            QVERIFY(tekst(point.fejlLabel, design + " Ret point fejl"));
            for (QPushButton* b : point.findChildren<QPushButton*>())
                QVERIFY(tekst(b, design + " Ret point " + b->text()));
            for (EditorDialog* e : std::initializer_list<EditorDialog*>{&emner, &deltagere})
                for (QToolButton* b : e->findChildren<QToolButton*>())
                    QVERIFY(billede(b, design + " " + e->windowTitle() + " " +
                                           b->defaultAction()->toolTip()));
            QStyleOptionButton opt;
            opt.initFrom(ubrugt);
            const QRect ring =
                ubrugt->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, ubrugt);
            QVERIFY(tjek(ubrugt, ring, 3, design + " ubrugt valg"));
            for (QPushButton* b :
                 eg.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^playknap"))))
                QVERIFY(billede(b, design + " " + b->objectName()));
            for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                     f.k().nytOrdKnap, f.k().opgivKnap, f.k().HeleBegrebetKnap, f.k().opgivGetKnap})
                QVERIFY(billede(b, design + " " + b->text()));
            eg.lydfilBox->setCurrentRow(1);
            QVERIFY(eg.playKnap->isEnabled());
            QVERIFY(tekst(eg.playKnap, design + " Afspil"));
        }
        Styles::setCurrent(QStringLiteral("Windows"));
    }
};

QTEST_MAIN(TstDesign)
#include "tst_design.moc"
