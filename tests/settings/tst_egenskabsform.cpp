/*
 * Drives the settings window Tegenskabsform through its widgets and checks the effects on
 * TavlixOptions, on the sound log and on a running game. Each test builds a Fixture: a temporary
 * folder with its own Lydfiler sound folder, fresh options, and a Spillyde whose RecordingPlayer
 * writes into a SoundLog. Plays, loaded files and volume can then be compared instead of heard.
 * Messages go to a recorder installed once and cleared before each test. The global style is reset
 * to Windows after each test. Some tests join the window to a TavlixSpil through SoundBoard, so
 * game events reach the window's sound choices.
 */
#include "egenskabsform.h"
#include "grundfelt.h"
#include "messages.h"
#include "options.h"
#include "randomsource.h"
#include "recordingplayer.h"
#include "soundboard.h"
#include "spillyde.h"
#include "styles.h"
#include "tavlixspil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Collects every message raised while a test runs; init clears it so each test sees only its own.
QList<QPair<Messages::Kind, QString>> g_messages;

void recordMessage(Messages::Kind kind, const QString& text) {
    g_messages.append({kind, text});
}

// A settings window on a sound folder of its own, playing into a log.
struct Fixture {
    QTemporaryDir dir;
    TavlixOptions options;
    SoundLog log;
    // lyde is declared after log because its RecordingPlayer keeps a reference to log. form comes
    // last, so it is destroyed before the options and sounds it was built on.
    Spillyde lyde{std::make_unique<RecordingPlayer>(log)};
    std::unique_ptr<Tegenskabsform> form;

    QString lydDir() const { return dir.filePath(QStringLiteral("Lydfiler")); }
    QString lyd(const QString& file) const { return QDir(lydDir()).filePath(file); }

    // "Dong.WAV" is upper case and "mappe.wav" a folder; "noter.txt" is no sound.
    void addSounds() {
        // mkpath also creates Lydfiler itself, so the files below can be opened for writing there.
        QDir().mkpath(lyd(QStringLiteral("mappe.wav")));
        for (const char* name : {"Dong.WAV", "Alarm.wav", "Bjælde.wav", "noter.txt"}) {
            QFile file(lyd(QString::fromUtf8(name)));
            // Opening for writing creates an empty file; only the names matter for the sound
            // lists.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    Tegenskabsform& make() {
        // A later call replaces any earlier window, which is destroyed once the new one is built.
        form = std::make_unique<Tegenskabsform>(options, lydDir(), lyde);
        return *form;
    }
    Tegenskabsform& makeShown() {
        make();
        form->show();
        // This only warns, so tests still run where exposure is never reported.
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("settings window not exposed");
        return *form;
    }
};

QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

void choose(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    QVERIFY(i >= 0);
    box->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, the signal for a user's choice. Emitting it
    // runs the same handler that a real selection would.
    emit box->activated(i);
}

// Clicks the box where its indicator is drawn, as a user does.
void tick(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QColor middlePixel(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    // Samples the centre pixel, enough for a widget filled with a single colour.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TstEgenskabsform : public QObject {
    Q_OBJECT

private slots:
    // The recorder replaces the normal message output for the whole test run.
    void initTestCase() { Messages::setRecorder(recordMessage); }
    void init() { g_messages.clear(); }
    // The style is application-wide, so resetting it keeps one test's style switch from changing
    // the colours seen by later tests.
    void cleanup() { Styles::setCurrent(QStringLiteral("Windows")); }

    void window() {
        Fixture f;
        Tegenskabsform& form = f.make();
        QCOMPARE(form.windowTitle(), QStringLiteral("Egenskaber"));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!form.isModal());
        QCOMPARE(form.size(), QSize(455, 569));
        QCOMPARE(form.PageControl->count(), 3);
        QCOMPARE(form.PageControl->tabText(0), QStringLiteral("Lykke&hjulet"));
        QCOMPARE(form.PageControl->tabText(1), QStringLiteral("L&yde"));
        QCOMPARE(form.PageControl->tabText(2), QStringLiteral("&Design"));
        QCOMPARE(form.PageControl->currentIndex(), 0);

        QStringList help;
        // helpInfo is a replaceable callback; recording its argument shows which help node the
        // info button asks for.
        form.helpInfo = [&help](const QString& node) { help << node; };
        form.show();
        form.infoKnap->click();
        QCOMPARE(help, QStringList{QStringLiteral("Egenskaber")});
        form.lukKnap->click();
        // Closing must only hide the window.
        QVERIFY(form.isHidden());
    }

    // Setting the controls at creation runs their change handlers.
    void creation_data() {
        QTest::addColumn<bool>("falit");
        QTest::addColumn<int>("antal");
        QTest::addColumn<int>("styrke");
        QTest::addColumn<bool>("knapEnabled");
        QTest::addColumn<int>("storedAntal");
        QTest::addColumn<int>("barPos");
        QTest::addColumn<QString>("hint");
        // With the designed values the rebuild button starts disabled, and the bar hint carries no
        // percentage.
        QTest::newRow("designed values") << false << 32 << 0 << false << 32 << 0 << "Lydstyrke";
        QTest::newRow("Falit ticked") << true << 32 << 14 << true << 32 << 14 << "Lydstyrke: 50%";
        QTest::newRow("20 values") << false << 20 << 28 << true << 20 << 28 << "Lydstyrke: 100%";
        // Out-of-range stored values are corrected at creation: 50 is stored back as 32, and
        // styrke 40 sets the bar to 28.
        QTest::newRow("hand-edited") << false << 50 << 40 << true << 32 << 28 << "Lydstyrke: 100%";
    }
    void creation() {
        QFETCH(bool, falit);
        QFETCH(int, antal);
        QFETCH(int, styrke);
        Fixture f;
        f.options.medtagFalit = falit;
        f.options.antalLykke = antal;
        f.options.styrkePos = styrke;
        Tegenskabsform& form = f.make();
        QCOMPARE(form.CheckBox04->isChecked(), falit);
        QCOMPARE(form.antalLykkeEdit->text(), QString::number(antal));
        QTEST(form.makeKnap->isEnabled(), "knapEnabled");
        QTEST(f.options.antalLykke, "storedAntal");
        QTEST(form.lydBar->value(), "barPos");
        QTEST(form.lydBar->toolTip(), "hint");
        // Creation also sends the bar's volume to the player, computed by the same lydstyrke
        // conversion the window exposes.
        QCOMPARE(f.log.volume, Tegenskabsform::lydstyrke(form.lydBar->value()));
    }

    void antalLykkeEdit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("afterMake");
        // Counts below 8 or above 32 are stored clamped but shown as typed, until make rewrites
        // the edit with the clamped value.
        QTest::newRow("below") << "5"
                               << "5" << 8 << "8";
        QTest::newRow("above") << "40"
                               << "40" << 32 << "32";
        QTest::newRow("zero") << "0"
                              << "0" << 8 << "8";
        QTest::newRow("inside") << "17"
                                << "17" << 17 << "17";
        // The edit refuses the letter keystroke, keeping the digits around it.
        QTest::newRow("letters refused") << "4a0"
                                         << "40" << 32 << "32";
        // An empty edit keeps the stored 32 and disables the button, so make is not clicked for
        // this row.
        QTest::newRow("empty") << ""
                               << "" << 32 << "";
    }
    void antalLykkeEdit() {
        QFETCH(QString, typed);
        QFETCH(QString, afterMake);
        Fixture f;
        Tegenskabsform& form = f.makeShown();
        int rebuilds = 0;
        form.makeLykkehjulet = [&rebuilds] { ++rebuilds; };
        QVERIFY(!form.makeKnap->isEnabled());

        form.antalLykkeEdit->clear();
        QTest::keyClicks(form.antalLykkeEdit, typed);
        QTEST(form.antalLykkeEdit->text(), "shown");
        QTEST(f.options.antalLykke, "stored");
        // Typing enables the rebuild button but does not rebuild the wheel by itself.
        QCOMPARE(form.makeKnap->isEnabled(), !typed.isEmpty());
        QCOMPARE(rebuilds, 0);
        if (typed.isEmpty())
            return;
        // Clicking make calls makeLykkehjulet once, and the edit is rewritten to the clamped
        // count.
        QTest::mouseClick(form.makeKnap, Qt::LeftButton);
        QCOMPARE(form.antalLykkeEdit->text(), afterMake);
        QCOMPARE(rebuilds, 1);
        QVERIFY(form.makeKnap->isEnabled());
    }

    void pastedText_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("stored");
        // Pasting bypasses the keystroke filter, so bad text reaches the edit. It is reported as
        // an error and the stored 20 stays.
        QTest::newRow("word") << "abc" << true << 20;
        QTest::newRow("digits and letter") << "1x" << true << 20;
        // -5 is a number, clamped to 8, and a number too large is clamped to 32; neither raises a
        // message.
        QTest::newRow("negative") << "-5" << false << 8;
        QTest::newRow("too many digits") << "99999999999" << false << 32;
        QTest::newRow("a page of text") << QString(1200, u'x') << true << 20;
    }
    void pastedText() {
        QFETCH(QString, pasted);
        QFETCH(bool, refused);
        Fixture f;
        f.options.antalLykke = 20;
        Tegenskabsform& form = f.makeShown();
        form.antalLykkeEdit->clear();
        QGuiApplication::clipboard()->setText(pasted);
        form.antalLykkeEdit->paste();
        QCOMPARE(form.antalLykkeEdit->text(), pasted);
        QTEST(f.options.antalLykke, "stored");
        QCOMPARE(g_messages.size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(g_messages[0].first, Messages::Kind::Error);
            // Only a short piece of the bad text is quoted.
            QVERIFY(g_messages[0].second.contains(pasted.left(3)));
            QVERIFY(g_messages[0].second.size() < 60);
        }
    }

    // The wheel changes at "Gennemfør straks forandringer", not at the tick.
    void rebuildWithoutFalit() {
        // Falit is included and the wheel has 8 fields before the box is unticked.
        Fixture f;
        f.options.medtagFalit = true;
        f.options.antalLykke = 8;
        Tegenskabsform& form = f.makeShown();
        SoundBoard board(form);
        ClockRandom random;
        // SoundBoard serves as both board arguments, routing the game's sound events to this
        // window.
        TavlixSpil spil(board, board, f.options, DataFolders::under(f.dir.path()), random);
        form.makeLykkehjulet = [&spil] { spil.makeLykkehjulet(); };
        spil.makeLykkehjulet();
        QVERIFY(spil.lykkeliste.contains(QStringLiteral("Falit")));

        tick(form.CheckBox04);
        QVERIFY(!f.options.medtagFalit);
        // Unticking only changes the option; the wheel already built still holds Falit.
        QVERIFY(spil.lykkeliste.contains(QStringLiteral("Falit")));
        QTest::mouseClick(form.makeKnap, Qt::LeftButton);
        QVERIFY(!spil.lykkeliste.contains(QStringLiteral("Falit")));
        // The rebuilt wheel keeps the 8 fields set in antalLykke.
        QCOMPARE(spil.lykkeliste.size(), 8);
    }

    void volume_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<double>("volume");
        // The volume grows by 2304/65535 per position, so 14 gives 14 × 2304 = 32256. The hint
        // shows position/28 as a rounded percent, so 1 gives 4% and 27 gives 96%.
        QTest::newRow("0") << 0 << "Lydstyrke: 0%" << 0.0;
        QTest::newRow("1") << 1 << "Lydstyrke: 4%" << 2304 / 65535.0;
        QTest::newRow("7") << 7 << "Lydstyrke: 25%" << 16128 / 65535.0;
        QTest::newRow("14") << 14 << "Lydstyrke: 50%" << 32256 / 65535.0;
        QTest::newRow("27") << 27 << "Lydstyrke: 96%" << 62208 / 65535.0;
        QTest::newRow("28") << 28 << "Lydstyrke: 100%" << 64512 / 65535.0;
    }
    void volume() {
        QFETCH(int, position);
        QFETCH(QString, hint);
        QFETCH(double, volume);
        Fixture f;
        // Starting from another position makes setValue always change the bar, so its handler
        // runs.
        f.options.styrkePos = position == 14 ? 0 : 14;
        Tegenskabsform& form = f.make();
        form.lydBar->setValue(position);
        QCOMPARE(form.lydBar->toolTip(), hint);
        QCOMPARE(form.lydBar->statusTip(), hint);
        QCOMPARE(f.log.volume, volume);
        // The bar's position reaches the options only through storeSoundChoices.
        form.storeSoundChoices();
        QCOMPARE(f.options.styrkePos, position);
    }

    void soundLists_data() {
        QTest::addColumn<bool>("withFiles");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("choices");
        // Only .wav names in any letter case become items. They are shown without extension and
        // sorted after Ingen lyd. The folder mappe.wav and noter.txt are left out.
        QTest::newRow("sound folder") << true << QStringList{"Ingen lyd", "Alarm", "Bjælde", "Dong"}
                                      << QList<int>{1, 2, 3, 0, -1, -1};
        // With no folder only Ingen lyd is listed, so every stored index above 0 is out of range
        // and is stored back as -1, like 9 in the sound folder row.
        QTest::newRow("missing folder")
            << false << QStringList{"Ingen lyd"} << QList<int>{-1, -1, -1, 0, -1, -1};
    }
    void soundLists() {
        QFETCH(bool, withFiles);
        QFETCH(QStringList, items);
        Fixture f;
        if (withFiles)
            f.addSounds();
        f.options.lydIndex1 = 1;
        f.options.lydIndex2 = 2;
        f.options.lydIndex3 = 3;
        f.options.lydIndex4 = 0;
        f.options.lydIndex5 = 9;
        f.options.lydIndex6 = -1;
        Tegenskabsform& form = f.make();
        QCOMPARE(itemsOf(form.lydfilBox), items);
        QCOMPARE(form.lydfilBox->currentRow(), 0);
        for (QComboBox* box :
             {form.lydbox1, form.lydbox2, form.lydbox3, form.lydbox4, form.lydbox5, form.lydbox6})
            QCOMPARE(itemsOf(box), items);
        form.storeSoundChoices();
        const QList<int> stored{f.options.lydIndex1, f.options.lydIndex2, f.options.lydIndex3,
                                f.options.lydIndex4, f.options.lydIndex5, f.options.lydIndex6};
        QTEST(stored, "choices");
        // Neither a missing folder nor an out-of-range choice raises a message.
        QVERIFY(g_messages.isEmpty());
    }

    void playEvent_data() {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("file");
        // Events 1 to 6 play the file chosen for the slot of the same number, and 0 and 7 play
        // nothing. Slot 4 holds Ingen lyd and slot 5's index 9 is out of range, so both are
        // silent.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("1 right letter") << 1 << "Alarm.wav";
        QTest::newRow("2 wrong letter") << 2 << "Bjælde.wav";
        // The path played keeps the file's upper-case extension.
        QTest::newRow("3 upper-case file") << 3 << "Dong.WAV";
        QTest::newRow("4 Ingen lyd") << 4 << "";
        QTest::newRow("5 no selection") << 5 << "";
        QTest::newRow("6") << 6 << "Alarm.wav";
        QTest::newRow("7") << 7 << "";
    }
    void playEvent() {
        QFETCH(int, event);
        QFETCH(QString, file);
        Fixture f;
        f.addSounds();
        f.options.lydIndex1 = 1;
        f.options.lydIndex2 = 2;
        f.options.lydIndex3 = 3;
        f.options.lydIndex5 = 9;
        f.options.lydIndex6 = 1;
        Tegenskabsform& form = f.make();
        const QStringList spillet = file.isEmpty() ? QStringList() : QStringList{f.lyd(file)};
        // The game's sounds play the slots' choices; the window's own name forwards.
        f.lyde.playEvent(event);
        QCOMPARE(f.log.plays, spillet);
        form.playEvent(event);
        // Both routes add one play each and no beep, so a silent event is not filled in with a
        // beep.
        QCOMPARE(f.log.plays, spillet + spillet);
        QCOMPARE(f.log.beeps, 0);
    }

    // The engine raises event 1 for every place the letter is found.
    void letterFoundThreeTimes() {
        Fixture f;
        f.addSounds();
        // Slot 1, a found letter, plays Bjælde; slot 2, a missing letter, plays Dong.
        f.options.lydIndex1 = 2;
        f.options.lydIndex2 = 3;
        Tegenskabsform& form = f.make();
        SoundBoard board(form);
        ScriptedRandom random({});
        TavlixSpil spil(board, board, f.options, DataFolders::under(f.dir.path()), random);
        spil.Ordet = QStringLiteral("BANANA");
        spil.bogstav = u'A';
        // BANANA holds A three times, so Bjælde plays three times.
        spil.findBogstav();
        QCOMPARE(f.log.plays, QStringList(3, f.lyd(QStringLiteral("Bjælde.wav"))));
        f.log.plays.clear();
        spil.bogstav = u'Q';
        // Q is absent, so the missing-letter sound plays once.
        spil.findBogstav();
        QCOMPARE(f.log.plays, QStringList{f.lyd(QStringLiteral("Dong.WAV"))});
    }

    // Only the files chosen in a slot and the one tried in the list are decoded.
    void keepsChosenSoundsLoaded() {
        Fixture f;
        f.addSounds();
        f.options.lydIndex1 = 1;
        f.options.lydIndex6 = 1;
        f.options.lydIndex2 = 2;
        Tegenskabsform& form = f.make();
        // Reduces the loaded paths to sorted file names, so the order of loading does not matter.
        const auto loaded = [&f] {
            QStringList files = f.log.loaded;
            for (QString& file : files)
                file = QFileInfo(file).fileName();
            files.sort();
            return files;
        };
        // Slots 1 and 6 share Alarm, which is listed once; slots set to Ingen lyd add nothing.
        QCOMPARE(loaded(), (QStringList{"Alarm.wav", "Bjælde.wav"}));
        form.lydbox3->setCurrentIndex(3);
        QCOMPARE(loaded(), (QStringList{"Alarm.wav", "Bjælde.wav", "Dong.WAV"}));
        form.lydbox2->setCurrentIndex(0);
        form.lydbox3->setCurrentIndex(1);
        // A file no longer chosen in any slot is dropped from the loaded set.
        QCOMPARE(loaded(), QStringList{"Alarm.wav"});
        form.lydfilBox->setCurrentRow(2);
        // Selecting a list row loads that file too; row 2 is Bjælde.
        QCOMPARE(loaded(), (QStringList{"Alarm.wav", "Bjælde.wav"}));
    }

    void choicesApplyAtOnce() {
        Fixture f;
        f.addSounds();
        Tegenskabsform& form = f.makeShown();
        // The spy checks that lydfilValgtChanged fires only when whether a file is selected
        // changes.
        QSignalSpy valgt(&form, &Tegenskabsform::lydfilValgtChanged);
        QVERIFY(!form.playKnap->isEnabled());

        // A slot's new choice applies at once, with no store step: the event and the slot's play
        // button both play Bjælde.
        form.lydbox4->setCurrentIndex(2);
        form.playEvent(4);
        form.findChild<QPushButton*>(QStringLiteral("playknap4"))->click();
        QCOMPARE(f.log.plays, QStringList(2, f.lyd(QStringLiteral("Bjælde.wav"))));

        f.log.plays.clear();
        form.lydfilBox->setCurrentRow(3);
        // alarmIndex follows the list's current row.
        QCOMPARE(form.alarmIndex, 3);
        QVERIFY(form.lydfilValgt());
        QVERIFY(form.playKnap->isEnabled());
        QCOMPARE(valgt.size(), 1);
        QCOMPARE(valgt[0][0].toBool(), true);
        QTest::mouseClick(form.playKnap, Qt::LeftButton);
        form.PageControl->setCurrentIndex(1);
        QApplication::processEvents(); // lays the list out
        const QRect row = form.lydfilBox->visualItemRect(form.lydfilBox->item(3));
        // A double click starts with a click on the same row.
        QTest::mouseClick(form.lydfilBox->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(form.lydfilBox->viewport(), Qt::LeftButton, {}, row.center());
        // The play button and the double click each play Dong once, and the single click plays
        // nothing.
        QCOMPARE(f.log.plays, QStringList(2, f.lyd(QStringLiteral("Dong.WAV"))));

        form.lydfilBox->setCurrentRow(0);
        QVERIFY(!form.playKnap->isEnabled());
        // Row 0 is Ingen lyd, so no file counts as selected and playLydfil plays nothing.
        QCOMPARE(valgt.last()[0].toBool(), false);
        f.log.plays.clear();
        form.playLydfil();
        QVERIFY(f.log.plays.isEmpty());
    }

    void designList_data() {
        QTest::addColumn<QString>("designname");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("storedName");
        // A stored name is matched ignoring case and kept as stored. An unknown name selects
        // nothing but stays in the options. An empty name is replaced by Iceberg Classico.
        QTest::newRow("stored") << "Jet"
                                << "Jet"
                                << "Jet";
        QTest::newRow("other case") << "carbon"
                                    << "Carbon"
                                    << "carbon";
        QTest::newRow("unknown") << "Ukendt"
                                 << ""
                                 << "Ukendt";
        QTest::newRow("empty") << ""
                               << "Iceberg Classico"
                               << "Iceberg Classico";
    }
    void designList() {
        QFETCH(QString, designname);
        Fixture f;
        f.options.designname = designname;
        Tegenskabsform& form = f.make();
        form.fyldDesignliste();
        QCOMPARE(itemsOf(form.designBox), Styles::names());
        QCOMPARE(form.designBox->itemText(0), QStringLiteral("Windows"));
        // maxVisibleItems equals the count, so the drop-down shows every style without scrolling.
        QCOMPARE(form.designBox->maxVisibleItems(), form.designBox->count());
        QTEST(form.designBox->currentText(), "selected");
        QTEST(f.options.designname, "storedName");
    }

    // A drawn control takes its system colours from the style in force.
    void styleSwitch() {
        Fixture f;
        f.options.designname = QStringLiteral("Windows");
        Tegenskabsform& form = f.make();
        form.fyldDesignliste();
        TGrundFelt felt;
        felt.SetColor(clBtnFace);
        felt.resize(40, 20);
        // Under Windows the field draws clBtnFace in the application palette's Button colour.
        QCOMPARE(middlePixel(felt), QApplication::palette().color(QPalette::Button));

        choose(form.designBox, QStringLiteral("Carbon"));
        QCOMPARE(f.options.designname, QStringLiteral("Carbon"));
        QCOMPARE(Styles::current(), QStringLiteral("Carbon"));
        // After the choice the same field draws in Carbon's colour.
        QCOMPARE(middlePixel(felt), QColor(0x3B3B3B));
        // Windows repaint in the new colours once the palette change is delivered.
        QApplication::processEvents();
        QCOMPARE(form.grab().toImage().pixelColor(2, 2), QColor(0x2D2D2D));
        QVERIFY(g_messages.isEmpty());

        // The style in force, named in other case, is not applied again.
        f.options.designname = QStringLiteral("CARBON");
        // Marking the palette with magenta shows whether choosing re-applies the style, since
        // re-applying would replace the magenta.
        QPalette marked = QApplication::palette();
        marked.setColor(QPalette::Button, Qt::magenta);
        QApplication::setPalette(marked);
        choose(form.designBox, QStringLiteral("Carbon"));
        // The style did not change, so the stored name keeps its own letter case.
        QCOMPARE(f.options.designname, QStringLiteral("CARBON"));
        QCOMPARE(middlePixel(felt), QColor(Qt::magenta));
    }

    // What the window set survives the options file and a new start.
    void closeAndRestart() {
        Fixture f;
        f.addSounds();
        f.options.designname = QStringLiteral("Windows");
        {
            Tegenskabsform& form = f.makeShown();
            form.fyldDesignliste();
            // CheckBox01 and CheckBox03 are ticked, leaving 02 and 04 as checked below.
            tick(form.CheckBox01);
            tick(form.CheckBox03);
            form.antalLykkeEdit->clear();
            QTest::keyClicks(form.antalLykkeEdit, QStringLiteral("12"));
            form.lydbox2->setCurrentIndex(3);
            form.lydbox6->setCurrentIndex(1);
            form.lydBar->setValue(21);
            choose(form.designBox, QStringLiteral("Jet"));
            form.lukKnap->click();
            // The board's close: its settings go to the options file.
            form.storeSoundChoices();
            OptionsFile::write(f.dir.filePath(QStringLiteral("Options.txt")), f.options);
        }
        // Resetting the global style shows that the restarted window's design comes from the file.
        Styles::setCurrent(QStringLiteral("Windows"));

        TavlixOptions restarted;
        QVERIFY(OptionsFile::read(f.dir.filePath(QStringLiteral("Options.txt")), restarted));
        // This window is built from the reread options alone, on the same sound folder and
        // players.
        Tegenskabsform form(restarted, f.lydDir(), f.lyde);
        form.fyldDesignliste();
        QVERIFY(form.CheckBox01->isChecked());
        QVERIFY(!form.CheckBox02->isChecked());
        QVERIFY(form.CheckBox03->isChecked());
        QVERIFY(!form.CheckBox04->isChecked());
        QCOMPARE(form.antalLykkeEdit->text(), QStringLiteral("12"));
        QCOMPARE(restarted.antalLykke, 12);
        QCOMPARE(form.lydbox1->currentIndex(), 0);
        QCOMPARE(form.lydbox2->currentIndex(), 3);
        QCOMPARE(form.lydbox6->currentIndex(), 1);
        QCOMPARE(form.lydBar->value(), 21);
        // Position 21 of 28 shows as 75%.
        QCOMPARE(form.lydBar->toolTip(), QStringLiteral("Lydstyrke: 75%"));
        QCOMPARE(form.designBox->currentText(), QStringLiteral("Jet"));
    }
};

QTEST_MAIN(TstEgenskabsform)
#include "tst_egenskabsform.moc"
