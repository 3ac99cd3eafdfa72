/*
 * Checks the colour themes. Each name other than "Windows" switches the application to a
 * Fusion-based proxy style with its own palette. "Windows" returns to the style and palette
 * recorded in initTestCase, before any theme was set. The themes are tested for WCAG contrast
 * between foreground and background roles, for being told apart from one another, and for icons
 * that still come from the underlying style. cleanup goes back to "Windows" after each test. An
 * unknown name must leave the current theme alone and report through MessageRecorder only when
 * asked to.
 */
#include "messagerecorder.h"
#include "styles.h"

#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// WCAG contrast ratio of two colours (1 .. 21).
double contrast(const QColor& a, const QColor& b) {
    const auto lum = [](const QColor& c) {
        const auto lin = [](double v) {
            // Linearises an sRGB channel given in 0..1. For example, 0.5 gives (0.555 / 1.055)^2.4
            // ≈ 0.214.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    // The lighter luminance always goes on top, so argument order does not matter. White on black
    // gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The style a theme is built on (themes wrap it to draw some controls themselves).
QString grundstil() {
    QStyle* style = QApplication::style();
    // Themes wrap their base style in a QProxyStyle, so the name compared is that of the wrapped
    // style. The platform style is returned as it is.
    if (auto* proxy = qobject_cast<QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}

} // namespace

class TstStyles : public QObject {
    Q_OBJECT

    QString m_systemStyle;
    QPalette m_systemPalette;

private slots:
    void initTestCase() {
        m_systemStyle = QApplication::style()->name();
        m_systemPalette = QApplication::palette();
    }
    void cleanup() { Styles::setCurrent("Windows"); }

    void names() {
        QCOMPARE(Styles::names(),
                 (QStringList{"Windows", "Aqua Light Slate", "Carbon", "Iceberg Classico", "Jet",
                              "Lavender Classico", "Sky", "Smokey Quartz Kamri"}));
        QCOMPARE(Styles::current(), QString("Windows"));
    }

    void themes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dark");
        // mid(1) skips "Windows", which is the platform look and has no palette of its own to
        // check. Only Carbon and Jet are expected to have a dark window.
        for (const QString& name : Styles::names().mid(1))
            QTest::newRow(qPrintable(name)) << name << (name == "Carbon" || name == "Jet");
    }
    // Each theme is Fusion with its own palette, readable in every state that matters.
    void themes() {
        QFETCH(QString, name);
        QFETCH(bool, dark);
        // Passing the upper-cased name shows that lookup ignores case, while current() still
        // returns the listed spelling.
        QVERIFY(Styles::setCurrent(name.toUpper()));
        QCOMPARE(Styles::current(), name);
        QCOMPARE(grundstil(), QString("fusion"));
        const QPalette p = QApplication::palette();
        QVERIFY(p.color(QPalette::Window) != m_systemPalette.color(QPalette::Window));
        QCOMPARE(p.color(QPalette::Window).lightnessF() < 0.5, dark);

        // Minimum ratios: 7 for window and body text, 4.5 for buttons and tooltips, and 3 for
        // selected text and links.
        const struct {
            QPalette::ColorRole fg, bg;
            double least;
        } pairs[] = {{QPalette::WindowText, QPalette::Window, 7},
                     {QPalette::Text, QPalette::Base, 7},
                     {QPalette::ButtonText, QPalette::Button, 4.5},
                     {QPalette::HighlightedText, QPalette::Highlight, 3},
                     {QPalette::ToolTipText, QPalette::ToolTipBase, 4.5},
                     {QPalette::Link, QPalette::Base, 3}};
        for (const auto& pair : pairs)
            QVERIFY2(contrast(p.color(pair.fg), p.color(pair.bg)) >= pair.least,
                     qPrintable(QString("roles %1/%2").arg(pair.fg).arg(pair.bg)));
        // The board's headers: light letters on a dark band.
        QVERIFY(contrast(QColor(255, 251, 240), Styles::overskrift()) >= 4.5);
        // Disabled text stays visible but is told apart from enabled text.
        const QColor off = p.color(QPalette::Disabled, QPalette::ButtonText);
        QVERIFY(contrast(off, p.color(QPalette::Button)) >= 1.8);
        QVERIFY(off != p.color(QPalette::Active, QPalette::ButtonText));

        // A widget made now takes the theme.
        QPushButton button("OK");
        // The button is made after the switch, so it picks up the application palette that
        // setCurrent installed.
        QCOMPARE(button.palette().color(QPalette::Button), p.color(QPalette::Button));
    }

    // Told apart on a projector: no two designs share a window colour or a header band
    // within a plainly visible distance.
    void themesAreDistinct() {
        const auto afstand = [](const QColor& a, const QColor& b) {
            // Straight-line distance in 0..255 RGB. (0,0,0) and (30,0,0) are exactly 30 apart and
            // just pass. "Windows" and its platform window colour take part too.
            return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
        };
        QList<QPair<QString, QColor>> windows, bands;
        for (const QString& name : Styles::names()) {
            QVERIFY(Styles::setCurrent(name));
            windows.append({name, QApplication::palette().color(QPalette::Window)});
            bands.append({name, Styles::overskrift()});
        }
        for (const auto* list : {&windows, &bands})
            for (qsizetype i = 0; i < list->size(); ++i)
                for (qsizetype j = i + 1; j < list->size(); ++j)
                    QVERIFY2(afstand(list->at(i).second, list->at(j).second) >= 30,
                             qPrintable(list->at(i).first + " / " + list->at(j).first));
    }

    void windowsRestoresThePlatformLook() {
        QVERIFY(Styles::setCurrent("Jet"));
        // Jet is set first so there is a theme to undo. Lower-case "windows" is accepted and
        // reported back as "Windows".
        QVERIFY(Styles::setCurrent("windows"));
        QCOMPARE(Styles::current(), QString("Windows"));
        QCOMPARE(grundstil(), m_systemStyle);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 m_systemPalette.color(QPalette::Window));
    }

    // A command link's arrow, looked up when first shown, is the underlying style's.
    void lazyIcons_data() {
        QTest::addColumn<QStyle::StandardPixmap>("billede");
        QTest::newRow("command link arrow") << QStyle::SP_CommandLink;
        QTest::newRow("menu bar overflow") << QStyle::SP_ToolBarHorizontalExtensionButton;
    }
    void lazyIcons() {
        QFETCH(QStyle::StandardPixmap, billede);
        QVERIFY(Styles::setCurrent("Sky"));
        const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(proxy);
        const QIcon grund = proxy->baseStyle()->standardIcon(billede);
        const QIcon ikon = QApplication::style()->standardIcon(billede);
        QVERIFY(!grund.isNull());
        // The two icons are compared as rendered 20-pixel images.
        QCOMPARE(ikon.pixmap(20).toImage(), grund.pixmap(20).toImage());
    }

    void unknownName_data() {
        QTest::addColumn<bool>("showError");
        QTest::newRow("quiet") << false;
        QTest::newRow("with error report") << true;
    }
    void unknownName() {
        QFETCH(bool, showError);
        MessageRecorder recorder;
        QVERIFY(Styles::setCurrent("Sky"));
        const QPalette before = QApplication::palette();
        // Neither the unknown name nor the empty one changes the theme, palette or style. Only the
        // unknown name may report, and only when showError is true.
        QVERIFY(!Styles::setCurrent("Amethyst Kamri", showError));
        QVERIFY(!Styles::setCurrent("", false));
        QCOMPARE(Styles::current(), QString("Sky"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), before.color(QPalette::Window));
        QCOMPARE(grundstil(), QString("fusion"));
        if (showError)
            QCOMPARE(recorder.entries,
                     (QList<MessageRecorder::Entry>{
                         {Messages::Kind::ErrorClose, "Style 'Amethyst Kamri' not found"}}));
        else
            QVERIFY(recorder.entries.isEmpty());
    }
};

QTEST_MAIN(TstStyles)
#include "tst_styles.moc"
