#include "tst_shelving_fixture.h"

#include <QStatusTipEvent>
#include <QWindow>

class TestSpmForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TspmForm spm;
        QCOMPARE(spm.windowTitle(), QString("Spørgsmål"));
        QCOMPARE(spm.okButton->text(), QString("&Ja"));
        QCOMPARE(spm.cancelButton->text(), QString("&Nej"));
        QVERIFY(spm.okButton->isDefault() && !spm.cancelButton->isDefault());
    }

    // Enter answers "Ja"; Tab to "Nej" and Enter answers "Nej"; Escape is "Nej" too;
    // Alt and the underlined letter answer wherever the focus is.
    void keys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("result");
        QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << true;
        QTest::newRow("Tab, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << false;
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("Alt+N") << QList<int>{(Qt::ALT | Qt::Key_N).toCombined()} << false;
        QTest::newRow("Tab, Alt+J")
            << QList<int>{Qt::Key_Tab, (Qt::ALT | Qt::Key_J).toCombined()} << true;
    }
    void keys() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, result);
        TspmForm spm;
        bool jaFoerst = false;
        bool svaret = false;
        OnModal<TspmForm> press([&keys, &jaFoerst, &svaret](TspmForm* w) {
            w->activateWindow();
            QTRY_VERIFY(w->isActiveWindow());
            jaFoerst = w->okButton->hasFocus();
            for (const int key : keys) {
                const auto k = QKeyCombination::fromCombined(key);
                QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
            }
            // A mnemonic clicks its button after a short animation; keys that answer
            // nothing must not leave the test waiting.
            svaret = QTest::qWaitFor([w] { return !w->isVisible(); }, 1000);
            if (!svaret)
                w->done(-1);
        });
        QCOMPARE(spm.ask({"Skal filen:", "/home/spilleren/Tavlixmappe/Emner1/Dyr.txt", "?"}),
                 result);
        QCOMPARE(press.count, 1);
        QVERIFY(jaFoerst);
        QVERIFY(svaret);
    }

    // The answer decides, and the width follows the longest line (8 pixels a character,
    // at least 380) whatever the answer, or the room the font needs to show every line;
    // always inside the screen.
    void ask_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("whole");
        // Narrow letters: the 8-pixel rule decides, not the room the font needs.
        const QString sixty(60, 'i');
        const QStringList five{"Skal filen:", sixty, "Flyttes til:", "kort", "?"};
        QTest::newRow("Ja, 60 characters") << five << int(Answer::Ja) << true << 480 << true;
        QTest::newRow("Nej") << five << int(Answer::Nej) << false << 480 << true;
        QTest::newRow("close box") << five << int(Answer::Close) << false << 480 << true;
        QTest::newRow("47 characters")
            << QStringList{QString(47, 'i'), "?"} << int(Answer::Ja) << true << 380 << true;
        QTest::newRow("48 characters")
            << QStringList{QString(48, 'i')} << int(Answer::Ja) << true << 384 << true;
        QTest::newRow("no lines") << QStringList{} << int(Answer::Ja) << true << 380 << true;
        // Wide letters: the font needs more than 8 pixels a character (0 = not checked).
        const QString fra = "/home/spilleren/Tavlixmappe/Deltagere/Familien.txt";
        const QString til = "/home/spilleren/Tavlixmappe/Lager/Deltagere/Fam.txt";
        QTest::newRow("paths of 50 and 51 characters")
            << QStringList{"Skal filen:", fra, "Flyttes til:", til, "?"} << int(Answer::Ja) << true
            << 0 << true;
        // Wider than any screen: scroll bars, the window stays on the screen.
        QTest::newRow("a path of 400 characters")
            << QStringList{"Skal filen:", QString(400, 'W'), "?"} << int(Answer::Ja) << true << 0
            << false;
    }
    void ask() {
        QFETCH(QStringList, lines);
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(int, width);
        QFETCH(bool, whole);
        TspmForm spm;
        AnswerNext next{Answer(answer)};
        QCOMPARE(spm.ask(lines), result);
        QCOMPARE(next.asked(), 1);
        if (width != 0)
            QCOMPARE(next.width, width);
        QCOMPARE(next.showsAll, whole);
        QVERIFY(next.onScreen);
        QCOMPARE(next.lines, lines.isEmpty() ? QStringList{""} : lines);
    }

    // One window answers every question of a session: after a short question, paths
    // of 51 to 55 characters (a topic put on the shelf) still show whole.
    void reusedForLongerPaths() {
        TspmForm spm;
        const QString sti = "/home/familien/Tavlixmappe/Emner1/Husdyr2.txt";
        QList<QStringList> spoergsmaal{{"Skal filen:", "kort.txt", "?"}};
        for (int n = 51; n <= 55; ++n) {
            const QString lang = sti.left(15) + QString(n - sti.size(), 'w') + sti.mid(15);
            spoergsmaal.append({"Skal filen:", lang, "Flyttes til:", lang, "?"});
        }
        for (const QStringList& lines : std::as_const(spoergsmaal)) {
            AnswerNext next(Answer::Ja);
            QVERIFY(spm.ask(lines));
            QVERIFY2(next.showsAll, qPrintable(lines.value(1)));
            QVERIFY(next.onScreen);
        }
    }

    // It opens above the window it is opened from, which it blocks, centred on the
    // board; a window beside them (the settings window) still takes clicks.
    void opensAboveItsOwner() {
        QWidget board;
        board.setGeometry(200, 150, 700, 450);
        QWidget panel(nullptr, Qt::WindowStaysOnTopHint);
        panel.setGeometry(0, 0, 300, 200);
        auto* panelKnap = new QPushButton("Nyt ord", &panel);
        QWidget beside;
        beside.setGeometry(450, 0, 200, 100);
        auto* lukKnap = new QPushButton("Luk", &beside);
        for (QWidget* w : {&board, &beside, &panel})
            w->show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QSignalSpy panelClicks(panelKnap, &QPushButton::clicked);
        QSignalSpy lukClicks(lukKnap, &QPushButton::clicked);

        TspmForm spm;
        spm.setPlacement(&board, nullptr);
        QWindow* owner = nullptr;
        QPoint centre;
        OnModal<TspmForm> on([&](TspmForm* shown) {
            owner = shown->windowHandle()->transientParent();
            centre = shown->frameGeometry().center();
            // Through the window, where the window system's clicks meet modality.
            for (QPushButton* knap : {panelKnap, lukKnap})
                QTest::mouseClick(knap->window()->windowHandle(), Qt::LeftButton, {},
                                  knap->mapTo(knap->window(), knap->rect().center()));
            shown->okButton->click();
        });
        QVERIFY(spm.ask({"Skal filen:", "?"}));
        QCOMPARE(owner, panel.windowHandle());
        QVERIFY((centre - board.frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(panelClicks.size(), 0);
        QCOMPARE(lukClicks.size(), 1);
    }

    // A closed window still counted active (the window system moves the activation
    // later) is never made the owner: owning the window it was opened from closed a loop
    // in which showing the dialog hung.
    void closedActiveWindowIsNoOwner() {
        QWidget panel;
        panel.show();
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        TspmForm first;
        TspmForm second;
        for (TspmForm* d : {&first, &second})
            d->setPlacement(nullptr, &panel);
        first.show();
        QTRY_COMPARE(QApplication::activeWindow(), &first);
        second.show();
        QCOMPARE(second.windowHandle()->transientParent(), first.windowHandle());
        second.hide();
        first.hide();
        QApplication::setActiveWindow(&second);
        first.show();
        QCOMPARE(first.windowHandle()->transientParent(), panel.windowHandle());
    }

    // The control panel shows hints of the window's controls and learns its activation.
    void reportsHintsAndActivation() {
        TspmForm spm;
        QSignalSpy hints(&spm, &EditorDialog::hint);
        QSignalSpy activated(&spm, &EditorDialog::activated);
        QStatusTipEvent tip("Flyt valgte fil til lager");
        QApplication::sendEvent(spm.okButton, &tip);
        QCOMPARE(hints.size(), 1);
        QCOMPARE(hints.at(0).at(0).toString(), QString("Flyt valgte fil til lager"));
        spm.show();
        QVERIFY(QTest::qWaitForWindowActive(&spm));
        QVERIFY(activated.size() >= 1);
    }
};

QTEST_MAIN(TestSpmForm)
#include "tst_spmform.moc"
