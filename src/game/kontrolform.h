#pragma once

#include "boardview.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QCommandLinkButton;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class RandomSource;
class TCompoTekst;
class Fortryd;
class TToolKnabber;
class TavlixSpil;
class Tmainform;

// "Styringspanel": the game master's panel, always on top of the board. It owns the
// game and shows it on the board and on itself; its menu holds every command.
class Tkontrolform : public QMainWindow, public BoardView {
    Q_OBJECT
public:
    Tkontrolform(Tmainform& mainform, RandomSource& random, QWidget* parent = nullptr);
    ~Tkontrolform() override;

    TavlixSpil& spil() { return *m_spil; }

    // The two file dialogs (the editors); until they are set the dialogs answer Cancel.
    std::function<bool(int& emneType, QString& navn)> emneDialog;
    std::function<bool(QString& navn)> deltagerDialog;
    // Sound events; silent until the settings window is there.
    std::function<void(int n)> lydEvent;

    // Writes the long part of the current hint into the status bar.
    void InfoHint(const QString& hint);
    // Sets every command's enabled state and the caption of "Gem og hent deltagere".
    void opdaterActions();

    QFrame* Panel1;
    QLabel* picClosed;
    QCommandLinkButton* nytOrdKnap;
    QPushButton* opgivKnap;
    TToolKnabber* ordDisplay;
    QFrame* Panel2;
    QCommandLinkButton* HeleBegrebetKnap;
    QPushButton* opgivGetKnap;
    QLineEdit* HeleBegrebetEdit;
    QStatusBar* infoBar;
    TCompoTekst* CompoTekst;

    QAction* Aemnefil;
    QAction* Adeltagere;
    QAction* Atavlix;
    QAction* Afortryd;
    QAction* AretPoint;
    QAction* AgemTavlix;
    QAction* AhentTavlix;
    QAction* AlukTavlix;
    QAction* AskrivEmnefil;
    QAction* Ainformation;
    QAction* AheleBegrebet;
    QAction* AskrivDeltagerfil;
    QAction* aGemHentDeltagere;
    QAction* Ahjemmeside;
    QAction* mEgenskaber;
    QAction* mOmTavlix;
    QMenu* mTavlix;
    QMenu* mEmne;
    QMenu* mDeltagere;
    QMenu* mInformation;

    // The makers' home page, opened by "Hjemmeside...".
    static const QString hjemmesideAdresse;

    // BoardView
    void setAntalFelter(int antal) override;
    int displayBredde() const override;
    void setDisplayMargen(int margen) override;
    void setDisplayTekst(int felt, const QString& tekst) override;
    void setKonsonantTekst(int felt, const QString& tekst) override;
    void setVokalTekst(int felt, const QString& tekst) override;
    void setOrdDisplayTekst(int felt, const QString& tekst) override;
    void setPointliste(const QStringList& tekster) override;
    void setStartNr(int startNr) override;
    void aktiverTopFelt() override;
    void setTurEdit(const QString& tekst) override;
    void setKategoriEdit(const QString& tekst) override;
    void setInfoMemo(const QStringList& linjer) override;
    void setBogstavLabel(const QString& tekst) override;
    void setPointLabel(const QString& tekst) override;
    void setInformationLabel(const QString& tekst) override;
    void tomDeltagerSkema() override;
    void setSkemaTekst(int felt, const QString& tekst) override;
    void setHeleBegrebetEdit(const QString& tekst) override;
    void fokusHeleBegrebetEdit() override;
    void setNytOrdKnapEnabled(bool enabled) override;
    void setOpgivGetKnapEnabled(bool enabled) override;
    void setInfoBar(const QString& tekst) override;
    void visInformation(const QString& tekst) override;
    void playEvent(int n) override;
    void setTimerEnabled(bool enabled) override;
    bool vaelgEmnefilDialog(int& emneType, QString& navn) override;
    bool vaelgDeltagerfilDialog(QString& navn) override;

signals:
    // "Luk tavlix": the program ends without writing the options.
    void lukTavlix();
    // "Skriv emnefil", "Skriv deltagerfil", "Egenskaber", "Om Tavlix...", "Information".
    void skrivEmnefil();
    void skrivDeltagerfil();
    void visEgenskaber();
    void visOmTavlix();
    void visInformationVindue();

protected:
    void showEvent(QShowEvent* event) override;
    // Ctrl+Z in the guess box is "Fortryd", not the box's own undo.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeLayout();
    void makeActions();
    void makeMenu();
    void ordDisplayMus(int FeltNr);
    void HeleBegrebetEditKeyPress();
    // Runs a game command at the command boundary and then brings the commands'
    // states up to date.
    void kor(const std::function<void()>& kommando);
    void kor(void (TavlixSpil::*kommando)());
    // The same for a command "Fortryd" can take back, and for one that begins the
    // game anew, after which nothing can be taken back.
    void korFortrydbar(const std::function<void()>& kommando);
    void korNulstiller(const std::function<void()>& kommando);
    // "Ret point...": the players' points in a modal window.
    void AretPointExecute();

    Tmainform& mainform;
    std::unique_ptr<TavlixSpil> m_spil;
    std::unique_ptr<Fortryd> m_fortryd;
};
