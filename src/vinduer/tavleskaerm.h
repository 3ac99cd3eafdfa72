#pragma once

#include "screensaverinhibitor.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>

class QGraphicsProxyWidget;
class QGraphicsView;
class QAction;
class QMenu;
class QShortcut;

// The board on a screen of its own ("Tavle på skærm"): full screen on the chosen
// screen with its drawn surface scaled uniformly to fill it, and back as a window.
// The chosen screen is remembered by name in a small file beside the options. On a
// screen smaller than the board the window shows the surface scaled down to fit.
class Tavleskaerm : public QObject {
    Q_OBJECT

public:
    // flade is the board's whole surface, the only widget of the board's layout.
    Tavleskaerm(QWidget& board, QWidget& flade, QWidget& panel, const QString& optDir);
    ~Tavleskaerm() override;

    // Lists the screens; choosing one other than the panel's shows the board there.
    QMenu* menu() const { return m_menu; }

    // The user's choice: full screen on screen (a window when it is the panel's
    // screen), remembered for the next start.
    void vaelg(QScreen* screen);
    // Full screen on the remembered screen, when it is there and not the panel's.
    void genopret();
    // F11: full screen on the screen chosen last (or the first other one) and back.
    void skift();
    // False for a screen of a desktop of its own (two separate X screens): no window
    // can move there from the panel's.
    bool kanVisesPaa(const QScreen* screen) const;

    // A board whose frame (its size and ramme, the title bar the desktop adds) does
    // not fit omraade becomes a window of the same proportions that fits, showing the
    // surface scaled down; a board that fits stays as it is.
    void tilpas(const QRect& omraade, const QSize& ramme);

    // False, changing nothing, when the board cannot be shown there.
    bool visPaa(QScreen* screen);
    void tilVindue();
    // Run when a screen goes away: a board shown there comes back as a window.
    void skaermFjernet(QScreen* screen);

    QScreen* skaerm() const { return m_skaerm; }
    // The board's place as a window (its frame's top left): while full screen, the
    // place it had before, so that is what the next start remembers.
    QPoint vinduesPlads() const;
    // The surface's scale while full screen or fitted to a small screen; 1 otherwise.
    double skala() const;
    QGraphicsView* visning() const { return m_view; }
    QString filnavn() const { return m_fil; }

private:
    void fyldMenu();
    void husk(const QString& navn);
    // The surface moves into a scaling view that fills the board, and back.
    void iVisning();
    void udAfVisning();

    QWidget& m_board;
    QWidget& m_flade;
    QWidget& m_panel;
    QString m_fil;
    QMenu* m_menu;
    // "I et vindue", showing F11; Escape and F11 work on the board and on the panel.
    QAction* m_iVindue;
    QList<QShortcut*> m_escape;
    QPointer<QScreen> m_sidste;
    QGraphicsView* m_view = nullptr;
    QGraphicsProxyWidget* m_proxy = nullptr;
    QPointer<QScreen> m_skaerm;
    QRect m_vindue;      // the window's geometry before it went full screen
    QPoint m_vinduesPos; // and its frame's top left
    QSize m_min;
    QSize m_max;
    QSize m_tilpasset; // the fitted window's size; empty when the board fits
    ScreenSaverInhibitor m_inhibitor;
};
