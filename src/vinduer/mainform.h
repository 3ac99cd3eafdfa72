#pragma once

#include "tavlebillede.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSystemTrayIcon;
class TCompoTekst;
class TKnabber;
class TListe;
class TSkema;

// "Tavlix": the board the players watch. It shows the board's half of the game's
// picture and holds no game state; its commands are wired by TavlixVinduer.
class Tmainform : public QWidget {
    Q_OBJECT
public:
    explicit Tmainform(QWidget* parent = nullptr);
    ~Tmainform() override;

    // The taskbar's four commands in their order: "Vis kontrolpanel", "Egenskaber", the
    // control panel's "Information" and "Luk program".
    QList<QAction*> taskbarHandlinger(QAction* information) const;
    // Offers them as the board's thumbnail buttons in the taskbar where the desktop has
    // those; made before the board is shown, which is when the taskbar makes its button.
    void makeTaskbar(QAction* information);
    // Offers them in a tray icon's menu where the desktop has a tray. Asking whether it
    // has one takes round trips to the session bus, so this comes once the windows are
    // on screen.
    void makeBakkeikon(QAction* information);

    // Puts "Luk program" at the end of the board's menu, after a separator; call once
    // the other commands are added.
    void tilfoejAfslutning();

    // Places a window at (left, top) unless it could not be reached there on any screen.
    static void placer(QWidget* window, int left, int top);

    // Ends the program; the board closes without foerLuk (Qt's quit closes every
    // window, the board's close handler included).
    void afslutUdenOptions();
    // Runs when the board is closed otherwise (its close box): false keeps it open.
    std::function<bool()> foerLuk;
    // Asked first when the game master closes the board by its close box: false keeps it
    // open.
    std::function<bool()> maaLukke;

    QWidget* flade; // the board's whole surface, holding every control below
    TListe* display;
    QWidget* leftPanel;
    TKnabber* meldingKnap;
    QLineEdit* turEdit;
    TKnabber* Knabber1;
    QPlainTextEdit* infoMemo;
    TSkema* deltagerSkema;
    TListe* pointliste;
    QWidget* PanelBogstaver;
    TKnabber* Knabber2;
    TListe* konsonanter;
    TKnabber* Knabber3;
    TListe* vokaler;
    QLabel* Image1;
    QWidget* Panel1;
    QLabel* Label5;
    QLabel* bogstavLabel;
    QLabel* pointLabel;
    QWidget* Panel2;
    QLabel* informationLabel;
    QLabel* Image4;
    QLineEdit* kategoriEdit;
    TKnabber* Knabber4;

    TCompoTekst* CompoTekst1;
    TCompoTekst* PointTekst;
    TCompoTekst* NytTekst;

    QAction* aVisKontrolpanel;
    QAction* aLukProgram;
    QAction* aPlayLydfil;
    QAction* aEgenskaber;
    // The taskbar's commands in the menu of a tray icon; null where there is no tray.
    QSystemTrayIcon* trayIcon = nullptr;

    // Shows the picture: only the controls whose part differs from the picture shown
    // last are written (a wheel step repaints only the wheel).
    void vis(const Tavlebillede& billede);
    // The word board: antal fields in one row, centred.
    void setAntalFelter(int antal);
    // The wheel's entries in wheel order, and its first visible entry, shown in the top
    // field as the active one.
    void setPointliste(const QStringList& tekster);
    void setStartNr(int startNr);

signals:
    // "Luk program": the program ends without writing the options.
    void lukProgram();
    // Shown by the program (not by the desktop restoring it): the wheel goes to its
    // start and the control panel shows.
    void vist();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The word board keeps its row centred whenever its width changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeLayout();
    // Names and roles for a screen reader.
    void tilgaengelighed();
    void makeTekstStile();
    void makeActions();
    // Centres the word row: 38 pixels from field to field.
    void centrerDisplay();

    bool m_udenOptions = false;
    // The picture shown last; none before the first.
    std::optional<Tavlebillede> m_vist;
};
