#pragma once

#include "tavlevisning.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSystemTrayIcon;
class TCompoTekst;
class TKnabber;
class TListe;
class TSkema;

// "Tavlix": the board the players watch. It shows the board's half of the game and
// holds no game state; its commands are wired by TavlixVinduer.
class Tmainform : public QWidget, public Tavlevisning {
    Q_OBJECT
public:
    explicit Tmainform(QWidget* parent = nullptr);
    ~Tmainform() override;

    // Offers the taskbar's four commands and the control panel's "Information..." in a
    // tray icon's menu, where the desktop has a tray.
    void makeTrayIcon(QAction* information);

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
    // The taskbar's buttons live in the menu of a tray icon; null where there is no tray.
    QSystemTrayIcon* trayIcon = nullptr;

    // Tavlevisning
    void setAntalFelter(int antal) override;
    void setDisplayTekst(int felt, const QString& tekst) override;
    void setKonsonantTekst(int felt, const QString& tekst) override;
    void setVokalTekst(int felt, const QString& tekst) override;
    void setPointliste(const QStringList& tekster) override;
    void setStartNr(int startNr) override;
    void setTurEdit(const QString& tekst) override;
    void setKategoriEdit(const QString& tekst) override;
    void setInfoMemo(const QStringList& linjer) override;
    void setBogstavLabel(const QString& tekst) override;
    void setPointLabel(const QString& tekst) override;
    void setInformationLabel(const QString& tekst) override;
    void tomDeltagerSkema() override;
    void setSkemaTekst(int felt, const QString& tekst) override;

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
};
