#pragma once

#include "panelvisning.h"
#include "tavlebillede.h"

#include <QMainWindow>
#include <functional>
#include <optional>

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
// holds every command, each connected to Spilstyring's slot for it; it shows the
// panel's half of the game's picture and holds no game state.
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
    // Shows the picture: the keyboard's fields and the commands' enabled states, each
    // part only when it differs from the picture shown last.
    void vis(const Tavlebillede& billede);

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
    QAction* Agentag;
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
    QString heleBegrebetEdit() const override;
    void setHeleBegrebetEdit(const QString& tekst) override;
    void fokusHeleBegrebetEdit() override;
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
    // Ctrl+Z in the guess box is "Fortryd", Ctrl+Y and Ctrl+Shift+Z "Gentag", not the
    // box's own undo and redo.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeLayout();
    void makeActions();
    void makeMenu();
    void setOrdDisplayTekst(int felt, const QString& tekst);
    // "Gæt hele begrebet" needs a turn open and a guess typed.
    void visGaet();
    void HeleBegrebetEditKeyPress();
    // "Ret point...": the players' points in a modal window.
    void AretPointExecute();

    Spilstyring& m_styring;
    // The picture shown last; none before the first.
    std::optional<Tavlebillede> m_vist;
};
