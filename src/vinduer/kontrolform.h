#pragma once

#include "panelvisning.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QCommandLinkButton;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class Spilstyring;
class TCompoTekst;
class TToolKnabber;
class TavlixSpil;

// "Styringspanel": the game master's panel, always on top of the board. Its menu
// holds every command, which it runs on the game through Spilstyring; it shows the
// panel's half of the game and holds no game state.
class Tkontrolform : public QMainWindow, public Panelvisning {
    Q_OBJECT
public:
    explicit Tkontrolform(Spilstyring& styring, QWidget* parent = nullptr);
    ~Tkontrolform() override;

    // The two file dialogs (the editors); until they are set the dialogs answer Cancel.
    std::function<bool(int& emneType, QString& navn)> emneDialog;
    std::function<bool(QString& navn)> deltagerDialog;

    // Writes the long part of the current hint into the status bar.
    void InfoHint(const QString& hint);
    // Sets every command's enabled state and the caption of "Gem og hent deltagere"
    // from the game's state; runs after every command.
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

    // Panelvisning
    void setOrdDisplayTekst(int felt, const QString& tekst) override;
    void setHeleBegrebetEdit(const QString& tekst) override;
    void fokusHeleBegrebetEdit() override;
    void setNytOrdKnapEnabled(bool enabled) override;
    void setOpgivGetKnapEnabled(bool enabled) override;
    void setInfoBar(const QString& tekst) override;
    void visInformation(const QString& tekst) override;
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
    // Runs a command "Fortryd" can take back; the guess box's text comes back with it.
    void korFortrydbar(const std::function<void()>& kommando);
    // "Ret point...": the players' points in a modal window.
    void AretPointExecute();

    Spilstyring& m_styring;
};
