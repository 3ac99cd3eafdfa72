#pragma once

#include <QString>

// What the control panel (`Tkontrolform`) shows of the game, and its two file
// dialogs.
class Panelvisning {
public:
    virtual ~Panelvisning() = default;

    // Field felt 0..29 of the keyboard `ordDisplay`; an empty text marks a played letter.
    virtual void setOrdDisplayTekst(int felt, const QString& tekst) = 0;
    // Text of the guess box `HeleBegrebetEdit`.
    virtual void setHeleBegrebetEdit(const QString& tekst) = 0;
    // Puts the keyboard focus in the guess box.
    virtual void fokusHeleBegrebetEdit() = 0;
    // Enabled state of "Nyt ord" (`nytOrdKnap`).
    virtual void setNytOrdKnapEnabled(bool enabled) = 0;
    // Enabled state of "Opgiv at gætte" (`opgivGetKnap`).
    virtual void setOpgivGetKnapEnabled(bool enabled) = 0;
    // The control panel's status bar `infoBar`.
    virtual void setInfoBar(const QString& tekst) = 0;
    // Every information message of the game (a box with an OK button).
    virtual void visInformation(const QString& tekst) = 0;

    // The two file dialogs, shown modally; true when closed with OK.
    // The topic editor, its list filled for its selected type: on OK, emneType is the
    // selected type (0 or 1) and navn the chosen topic's name. The engine's own topic
    // type changes only when a topic is loaded.
    virtual bool vaelgEmnefilDialog(int& emneType, QString& navn) = 0;
    // The participant editor, its list filled: on OK, navn is the chosen file's name.
    virtual bool vaelgDeltagerfilDialog(QString& navn) = 0;
};
