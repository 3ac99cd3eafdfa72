#include "screensaverinhibitor.h"
#include "taskbarknapper.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <windows.h>

#include <shobjidl.h>

namespace {

// Hands a window message to the program's native event filters, as Qt does with
// what Windows sends.
bool send(QWidget& window, UINT message, WPARAM wParam) {
    MSG msg{};
    msg.hwnd = reinterpret_cast<HWND>(window.winId());
    msg.message = message;
    msg.wParam = wParam;
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg,
                                                                   &result);
}

} // namespace

// What the program asks of the Windows desktop: the screen kept on while the board
// fills it, and the board's thumbnail buttons in the taskbar.
class TstWindowsSkrivebord : public QObject {
    Q_OBJECT

private slots:
    void screenSaverHold() {
        {
            ScreenSaverInhibitor hold;
            QSignalSpy changed(&hold, &ScreenSaverInhibitor::changed);
            hold.inhibit("Tavlen vises på fuld skærm");
            hold.inhibit("Tavlen vises på fuld skærm");
            QVERIFY(hold.active());
            QCOMPARE(changed.size(), 1);
            // Asking again with the same state reads the state held.
            const EXECUTION_STATE held =
                SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
            QCOMPARE(held & (ES_CONTINUOUS | ES_DISPLAY_REQUIRED),
                     ES_CONTINUOUS | ES_DISPLAY_REQUIRED);
            hold.release();
            QVERIFY(!hold.active());
            QCOMPARE(changed.size(), 2);
            QCOMPARE(SetThreadExecutionState(ES_CONTINUOUS), EXECUTION_STATE(ES_CONTINUOUS));
            hold.inhibit("igen");
        }
        // Going while held lets go.
        QCOMPARE(SetThreadExecutionState(ES_CONTINUOUS), EXECUTION_STATE(ES_CONTINUOUS));
    }

    // A click on a thumbnail button triggers its action, unless the action is off;
    // other windows' messages are not taken.
    void thumbnailClicks() {
        QWidget board;
        QWidget other;
        QList<QAction*> actions;
        for (const char* tip : {"Vis kontrolpanel", "Lyd og designegenskaber",
                                "Information om tavlix", "Luk programmet"}) {
            actions.append(new QAction(tip, &board));
            actions.last()->setToolTip(tip);
        }
        actions[1]->setEnabled(false);
        auto* buttons = new TaskbarKnapper(&board, actions);
        QSignalSpy third(actions[2], &QAction::triggered);
        QSignalSpy second(actions[1], &QAction::triggered);
        QVERIFY(send(board, WM_COMMAND, MAKEWPARAM(2, THBN_CLICKED)));
        QCOMPARE(third.size(), 1);
        QVERIFY(send(board, WM_COMMAND, MAKEWPARAM(1, THBN_CLICKED)));
        QCOMPARE(second.size(), 0);
        QVERIFY(!send(other, WM_COMMAND, MAKEWPARAM(2, THBN_CLICKED)));
        QVERIFY(!send(board, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED)));
        QCOMPARE(third.size(), 1);
        delete buttons;
        QVERIFY(!send(board, WM_COMMAND, MAKEWPARAM(2, THBN_CLICKED)));
    }

    // The shell's "button created" message adds the buttons.
    void thumbnailButtonsAdded() {
        QWidget board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        auto* action = new QAction("Vis kontrolpanel", &board);
        TaskbarKnapper buttons(&board, {action});
        send(board, RegisterWindowMessageW(L"TaskbarButtonCreated"), 0);
        if (!buttons.vist() && QGuiApplication::platformName() != "windows")
            QSKIP("no taskbar on this platform plugin: run with QT_QPA_PLATFORM=windows");
        if (!buttons.vist() && GetModuleHandleW(L"ntdll.dll") &&
            GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
            QSKIP("Wine's taskbar takes no thumbnail buttons");
        QVERIFY(buttons.vist());
    }
};

QTEST_MAIN(TstWindowsSkrivebord)
#include "tst_windowsskrivebord.moc"
