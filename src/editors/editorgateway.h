#pragma once

#include <QString>

class Tdeltagerform;
class Temneform;

// The control panel's side of the two editors: fills them, shows them modally and
// hands back what was chosen.
class EditorGateway {
public:
    EditorGateway(Temneform& emneform, Tdeltagerform& deltagerform)
        : m_emneform(emneform), m_deltagerform(deltagerform) {}

    // Refills the topic editor's file list for its selected type.
    void loadEmnefiler();
    // Refills the participant editor's file list.
    void loadDeltagerfiler();
    // Shows the topic editor to choose a topic. On OK true, with the selected type and
    // the chosen topic's file name in its folder; otherwise false and both stay as they
    // were.
    bool vaelgEmnefil(int& emneType, QString& fil);
    // Shows the participant editor to choose a file. On OK true with its file name.
    bool vaelgDeltagerfil(QString& fil);
    // Shows the topic editor emptied, for writing topic files.
    void askrivEmnefil();
    // Shows the participant editor emptied, for writing participant files.
    void askrivDeltagerfil();

private:
    Temneform& m_emneform;
    Tdeltagerform& m_deltagerform;
};
