/*
 * Puts a thumbnail toolbar button for each action on a window's taskbar entry. Data is installed
 * as an application-wide native event filter. It waits for the shell's taskbar-created message for
 * its window, then creates the ITaskbarList3 and adds the buttons. An action's changed signal
 * rebuilds and updates them, and a thumbnail click arrives as WM_COMMAND and triggers the action
 * at that index.
 */
#include "taskbarknapper.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <windows.h>

#include <shobjidl.h>

namespace {

// The message the shell sends a window once its taskbar button exists, also again
// after the shell restarts: the buttons must be added anew each time.
UINT taskbarKnapLavet() {
    // Registered on the first call; later calls return the same message number.
    static const UINT besked = RegisterWindowMessageW(L"TaskbarButtonCreated");
    return besked;
}

} // namespace

struct TaskbarKnapper::Data : QAbstractNativeEventFilter {
    QWidget* vindue;
    // The control panel's action may go before the window.
    QList<QPointer<QAction>> handlinger;
    // Created on the first taskbar-created message and kept for later ones; released in ~Data.
    ITaskbarList3* taskbar = nullptr;
    // Icons handed to the shell by the last knapper call, destroyed at the next call or in ~Data.
    QList<HICON> ikoner;
    bool vist = false;

    ~Data() override {
        frigivIkoner();
        if (taskbar)
            taskbar->Release();
    }

    void frigivIkoner() {
        for (HICON ikon : std::as_const(ikoner))
            DestroyIcon(ikon);
        ikoner.clear();
    }

    // The window's own handle, or null before it has one; never creates it.
    HWND hwnd() const { return reinterpret_cast<HWND>(vindue->internalWinId()); }

    QList<THUMBBUTTON> knapper() {
        frigivIkoner();
        const int side = GetSystemMetrics(SM_CXSMICON);
        QList<THUMBBUTTON> liste;
        for (qsizetype i = 0; i < handlinger.size(); ++i) {
            const QAction* a = handlinger[i];
            THUMBBUTTON k{};
            k.iId = UINT(i);
            k.dwMask = THB_FLAGS;
            // An action that is gone keeps a hidden slot, so each button id stays equal to its
            // index in handlinger.
            k.dwFlags = THBF_HIDDEN;
            if (!a) {
                liste.append(k);
                continue;
            }
            k.dwMask = THUMBBUTTONMASK(THB_ICON | THB_TOOLTIP | THB_FLAGS);
            // The system's size is in device pixels already.
            k.hIcon = a->icon().pixmap(QSize(side, side), 1.0).toImage().toHICON();
            ikoner.append(k.hIcon);
            const std::wstring tip = a->toolTip().toStdWString();
            // k was zero-filled and at most one less than szTip's size is copied, so the tip
            // always ends in a terminator and a long tooltip is cut short.
            wcsncpy(k.szTip, tip.c_str(), std::size(k.szTip) - 1);
            k.dwFlags = THUMBBUTTONFLAGS(a->isEnabled() ? THBF_ENABLED : THBF_DISABLED);
            liste.append(k);
        }
        return liste;
    }

    void tilfoej() {
        // On a repeated message after a shell restart, the existing taskbar object is reused.
        if (!taskbar &&
            FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_ITaskbarList3, reinterpret_cast<void**>(&taskbar)))) {
            taskbar = nullptr;
            return;
        }
        QList<THUMBBUTTON> liste = knapper();
        // vist is true only if both calls succeed; until then opdater does nothing.
        vist = SUCCEEDED(taskbar->HrInit()) &&
               SUCCEEDED(taskbar->ThumbBarAddButtons(hwnd(), UINT(liste.size()), liste.data()));
    }

    void opdater() {
        if (!vist)
            return;
        QList<THUMBBUTTON> liste = knapper();
        taskbar->ThumbBarUpdateButtons(hwnd(), UINT(liste.size()), liste.data());
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        if (type != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // hwnd() is null before the window has a handle; the null check keeps messages that have
        // no window from matching it then.
        if (msg->hwnd == nullptr || msg->hwnd != hwnd())
            return false;
        if (msg->message == taskbarKnapLavet()) {
            tilfoej();
            // Returns false so Qt still handles the message.
            return false;
        }
        if (msg->message != WM_COMMAND || HIWORD(msg->wParam) != THBN_CLICKED)
            return false;
        const int id = LOWORD(msg->wParam);
        // The id is an index into handlinger; a gone or disabled action ignores the click, which
        // is still consumed.
        if (id < handlinger.size() && handlinger[id] && handlinger[id]->isEnabled())
            handlinger[id]->trigger();
        *result = 0;
        return true;
    }
};

// The window is the parent, so this object goes when the window does.
TaskbarKnapper::TaskbarKnapper(QWidget* vindue, const QList<QAction*>& handlinger)
    : QObject(vindue), d(std::make_unique<Data>()) {
    d->vindue = vindue;
    for (QAction* a : handlinger) {
        d->handlinger.append(a);
        // Any change to an action rebuilds every button, so icon, tooltip and enabled state follow
        // it.
        connect(a, &QAction::changed, this, [this] { d->opdater(); });
    }
    QCoreApplication::instance()->installNativeEventFilter(d.get());
}

TaskbarKnapper::~TaskbarKnapper() = default;

bool TaskbarKnapper::vist() const {
    return d->vist;
}
