/*
 * Checks the two command-line helpers in Kommandolinje. svar returns text to print for --version
 * or --help, and no value for anything else. ingenSkaerm returns a reason when no display can be
 * reached, and an empty string otherwise. Each test slot runs once per row of its _data table, and
 * QFETCH pulls that row's columns by name. QTEST_APPLESS_MAIN runs them without an application
 * object, so both helpers are exercised as plain functions.
 */
#include "kommandolinje.h"

#include <QTest>

class TstKommandolinje : public QObject {
    Q_OBJECT

private slots:
    void svar_data() {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QString>("start");
        QTest::newRow("ingen") << QStringList{} << QString();
        QTest::newRow("version") << QStringList{"--version"} << "Tavlix " TAVLIX_VERSION "\n";
        QTest::newRow("hjælp") << QStringList{"--help"} << "Brug: tavlix [--help | --version]\n";
        // With both options given, only the first one decides the answer: the --version text comes
        // back and --help's usage line does not.
        QTest::newRow("den første tæller")
            << QStringList{"--version", "--help"} << "Tavlix " TAVLIX_VERSION "\n";
        // Qt's own options and anything unknown start the game as before.
        QTest::newRow("qt's") << QStringList{"-platform", "offscreen"} << QString();
        // Near misses such as -h or --versions are not matched, so svar returns no text and the
        // game starts.
        QTest::newRow("ukendt") << QStringList{"-h", "--versions"} << QString();
    }
    void svar() {
        QFETCH(QStringList, argumenter);
        QFETCH(QString, start);
        const auto tekst = Kommandolinje::svar(argumenter, "/hjem/x/Tavlixmappe");
        // An empty expected start marks a row where svar must return no value. Otherwise only the
        // beginning of the text is compared, so lines after it may change without breaking the
        // test.
        QCOMPARE(tekst.has_value(), !start.isEmpty());
        if (tekst)
            QVERIFY2(tekst->startsWith(start), qPrintable(*tekst));
    }

    void ingenSkaerm_data() {
        QTest::addColumn<QStringList>("argumenter");
        // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
        QTest::addColumn<QStringList>("miljoe");
        QTest::addColumn<bool>("kanIkke");
        // A reason is given only when no platform is chosen and neither display variable is set.
        // Any one of the three being non-empty lets the game start.
        QTest::newRow("intet") << QStringList{} << QStringList{"", "", ""} << true;
        QTest::newRow("x11") << QStringList{} << QStringList{"", ":0", ""} << false;
        QTest::newRow("wayland") << QStringList{} << QStringList{"", "", "wayland-0"} << false;
        QTest::newRow("valgt platform")
            << QStringList{} << QStringList{"offscreen", "", ""} << false;
        // A -platform option on the command line counts as a chosen platform even when the
        // environment is empty.
        QTest::newRow("platform på linjen")
            << QStringList{"-platform", "offscreen"} << QStringList{"", "", ""} << false;
    }
    void ingenSkaerm() {
        QFETCH(QStringList, argumenter);
        QFETCH(QStringList, miljoe);
        QFETCH(bool, kanIkke);
        const QString grund =
            Kommandolinje::ingenSkaerm(argumenter, miljoe[0], miljoe[1], miljoe[2]);
        // An empty string means a screen is available. When a reason is returned it must mention
        // the missing screen.
        QCOMPARE(!grund.isEmpty(), kanIkke);
        if (kanIkke)
            QVERIFY(grund.contains("ingen skærm"));
    }
};

QTEST_APPLESS_MAIN(TstKommandolinje)
#include "tst_kommandolinje.moc"
