#pragma once

#include <QString>

// What the rules ask of the control panel (`Tkontrolform`) while a command runs,
// beside the picture they leave: its messages, the guess box and the two file
// dialogs.
class Panelvisning {
public:
    virtual ~Panelvisning() = default;

    // Text of the guess box `HeleBegrebetEdit`, which the game master types into.
    virtual QString heleBegrebetEdit() const = 0;
    virtual void setHeleBegrebetEdit(const QString& tekst) = 0;
    // Puts the keyboard focus in the guess box.
    virtual void fokusHeleBegrebetEdit() = 0;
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
