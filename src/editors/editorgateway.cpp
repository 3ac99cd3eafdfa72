/*
 * Each choosing method refills the editor's file list before showing it modally and writes its
 * outputs only when the dialog closes with OK.
 */
#include "editorgateway.h"

#include "deltagerform.h"
#include "emneform.h"

#include <QLineEdit>

void EditorGateway::loadEmnefiler() {
    m_emneform.loadEmnefiler();
}

void EditorGateway::loadDeltagerfiler() {
    m_deltagerform.loadDeltagerfiler();
}

bool EditorGateway::vaelgEmnefil(int& emneType, QString& fil) {
    loadEmnefiler();
    if (m_emneform.exec() != QDialog::Accepted)
        return false;
    emneType = m_emneform.emneType();
    fil = m_emneform.chosenFile();
    return true;
}

bool EditorGateway::vaelgDeltagerfil(QString& fil) {
    loadDeltagerfiler();
    if (m_deltagerform.exec() != QDialog::Accepted)
        return false;
    fil = m_deltagerform.chosenFile();
    return true;
}

void EditorGateway::askrivEmnefil() {
    m_emneform.clearAll();
    loadEmnefiler();
    m_emneform.exec();
}

// Here the list is refilled before the form is emptied, the opposite order to askrivEmnefil.
void EditorGateway::askrivDeltagerfil() {
    loadDeltagerfiler();
    m_deltagerform.clearAll();
    m_deltagerform.exec();
}
