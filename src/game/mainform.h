#pragma once

#include "datafolders.h"
#include "options.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSystemTrayIcon;
class QTimer;
class TCompoTekst;
class TKnabber;
class TListe;
class TSkema;
class Tkontrolform;
class Tegenskabsform;

// "Tavlix": the board the players watch. Holds the data folders and the game
// master's settings as public fields; the control panel writes the game onto it.
class Tmainform : public QWidget, public DataFolders, public TavlixOptions {
    Q_OBJECT
public:
    // Builds the folder paths under root, creates missing folders and reads the options.
    explicit Tmainform(const QString& root, QWidget* parent = nullptr);
    ~Tmainform() override;

    // The windows created after the board, which it shows and reads.
    void setKontrolform(Tkontrolform* form);
    void setEgenskabsform(Tegenskabsform* form);

    void hentOptions();
    void gemOptions();
    // Ends the program; the board closes without writing the options (Qt's quit
    // closes every window, the board's close handler included).
    void afslutUdenOptions();
    void fyldDesignliste();
    void makeLykkehjulet();
    void getPoint();
    void udskrivPoint();
    void TimerTimer();

    // Offers the taskbar's four commands in a tray icon's menu, where the desktop has a tray.
    void makeTrayIcon();

    // Places a window at (left, top) unless it could not be reached there on any screen.
    static void placer(QWidget* window, int left, int top);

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
    QTimer* Timer;

    QAction* aVisKontrolpanel;
    QAction* aLukProgram;
    QAction* aPlayLydfil;
    QAction* aEgenskaber;
    // The taskbar's buttons live in the menu of a tray icon; null where there is no tray.
    QSystemTrayIcon* trayIcon = nullptr;

    bool opstart = false;

signals:
    // "Luk program": the program ends without writing the options.
    void lukProgram();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const QString& root);
    void makeLayout();
    void makeTekstStile();
    void makeActions();
    void FormShow();

    Tkontrolform* kontrolform = nullptr;
    Tegenskabsform* egenskabsform = nullptr;
    bool m_gemVedLuk = true;
};
