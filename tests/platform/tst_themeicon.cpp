#include "themeicon.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// An icon drawn side by side as it is asked for answers as one holding every side.
class TstThemeIcon : public QObject {
    Q_OBJECT

private:
    static QPixmap tegn(int side) {
        QPixmap pix(side, side);
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(20 * side % 256, 120, 200));
        p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
        p.drawLine(0, 0, side, side / 2);
        return pix;
    }

private slots:
    void somHeleIkonet_data() {
        QTest::addColumn<int>("stoerrelse");
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::addColumn<int>("tegnet");
        QTest::newRow("a side") << 24 << QIcon::Normal << 24;
        QTest::newRow("between two sides") << 20 << QIcon::Normal << 24;
        QTest::newRow("below the smallest") << 10 << QIcon::Normal << 16;
        QTest::newRow("above the largest") << 48 << QIcon::Normal << 32;
        QTest::newRow("disabled") << 16 << QIcon::Disabled << 16;
    }
    void somHeleIkonet() {
        QFETCH(int, stoerrelse);
        QFETCH(QIcon::Mode, mode);
        QFETCH(int, tegnet);
        QIcon hele;
        for (const int side : {16, 24, 32})
            hele.addPixmap(tegn(side));
        QList<int> bestilt;
        const QIcon ikon = ikonISider({32, 16, 24}, [&bestilt](int side) {
            bestilt << side;
            return tegn(side);
        });
        const QSize s(stoerrelse, stoerrelse);
        QCOMPARE(ikon.availableSizes(), hele.availableSizes());
        QCOMPARE(ikon.actualSize(s, mode), hele.actualSize(s, mode));
        QVERIFY(bestilt.isEmpty());
        QCOMPARE(ikon.pixmap(s, mode).toImage(), hele.pixmap(s, mode).toImage());
        QImage malet(s, QImage::Format_ARGB32_Premultiplied);
        malet.fill(Qt::transparent);
        QImage heleMalet = malet;
        {
            QPainter p(&malet);
            ikon.paint(&p, malet.rect(), Qt::AlignCenter, mode);
            QPainter q(&heleMalet);
            hele.paint(&q, heleMalet.rect(), Qt::AlignCenter, mode);
        }
        QCOMPARE(malet, heleMalet);
        // Only the side that serves the size is drawn, and only once.
        QCOMPARE(bestilt, QList<int>{tegnet});
    }

    // A stand-in remembered from an earlier start is shown as it was and drawn anew once
    // the windows are on screen: a changed drawing shows from the next start on. A file
    // cut short counts as none.
    void huskedeTegninger() {
        QTemporaryDir dir;
        const QString fil = dir.filePath(QStringLiteral("cache/ikoner.dat"));
        QColor farve(Qt::red);
        auto ikon = [&farve] {
            return tegnetIkon(
                QStringLiteral("tavlix-test-no-such-icon"),
                [&farve](QPainter& p, int side) { p.fillRect(0, 0, side / 2, side, farve); }, false,
                QStringLiteral("test"));
        };
        auto billede = [](const QIcon& i) { return i.pixmap(16).toImage(); };
        huskTegninger(fil);
        const QImage roed = billede(ikon());
        efterproevTegninger();
        QVERIFY(QFile::exists(fil));

        farve = Qt::blue;
        huskTegninger(fil);
        QCOMPARE(billede(ikon()), roed);
        efterproevTegninger();
        huskTegninger(fil);
        const QImage blaa = billede(ikon());
        QVERIFY(blaa != roed);
        QCOMPARE(blaa.pixel(2, 8), QColor(Qt::blue).rgba());

        QFile f(fil);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(f.size() - 3));
        f.close();
        farve = Qt::green;
        huskTegninger(fil);
        QCOMPARE(billede(ikon()).pixel(2, 8), QColor(Qt::green).rgba());
        huskTegninger(QString());
    }

    // A lazy icon with a key answers sizes and pictures from an earlier start without
    // being resolved; once the windows are on screen it is resolved and a changed answer
    // is written for the next start.
    void huskedeSvar() {
        QTemporaryDir dir;
        const QString fil = dir.filePath(QStringLiteral("ikoner.dat"));
        int hentet = 0;
        QColor farve(Qt::red);
        auto ikon = [&] {
            return vedBrug(
                [&] {
                    ++hentet;
                    QPixmap pix(24, 24);
                    pix.fill(farve);
                    return QIcon(pix);
                },
                QStringLiteral("test"));
        };
        auto svar = [](const QIcon& i) {
            return std::pair(i.actualSize(QSize(16, 16)), i.pixmap(16).toImage().pixel(3, 3));
        };
        huskTegninger(fil);
        QCOMPARE(svar(ikon()), std::pair(QSize(16, 16), QColor(Qt::red).rgba()));
        QCOMPARE(hentet, 1);
        efterproevTegninger();

        farve = Qt::blue;
        huskTegninger(fil);
        hentet = 0;
        QCOMPARE(svar(ikon()), std::pair(QSize(16, 16), QColor(Qt::red).rgba()));
        QCOMPARE(hentet, 0);
        // Shown again before the check, and painted on after it: each answer is checked once.
        const QIcon igen = ikon();
        QCOMPARE(svar(igen), std::pair(QSize(16, 16), QColor(Qt::red).rgba()));
        efterproevTegninger();
        QCOMPARE(hentet, 1);
        for (int i = 0; i < 3; ++i)
            svar(igen);
        efterproevTegninger();
        QCOMPARE(hentet, 1);
        huskTegninger(fil);
        QCOMPARE(svar(ikon()), std::pair(QSize(16, 16), QColor(Qt::blue).rgba()));
        huskTegninger(QString());
    }
};

QTEST_MAIN(TstThemeIcon)
#include "tst_themeicon.moc"
