#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class QAction;
class QWidget;

// Sends the long part of every hint to one handler (the control panel's InfoHint)
// while one of the registered windows is the active one; another window taking the
// focus (the settings window) stops it until a registered window is active again.
class HintRouter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QString&)>;

    explicit HintRouter(Handler handler, QObject* parent = nullptr);
    ~HintRouter() override;

    void addWindow(QWidget* window);
    bool routing() const { return m_routing; }

    // The part before the first "|" (the tooltip), and the part after it or the
    // whole hint when it has none (the status bar's text).
    static QString kortHint(const QString& hint);
    static QString langHint(const QString& hint);
    static void setHint(QWidget* widget, const QString& hint);
    static void setHint(QAction* action, const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
    QSet<QWidget*> m_windows;
    bool m_routing = true;
};
