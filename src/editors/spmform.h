#pragma once

#include "editordialog.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Spørgsmål": asks a yes/no question of a few lines before a file is moved.
class TspmForm : public EditorDialog {
    Q_OBJECT
public:
    explicit TspmForm(QWidget* parent = nullptr);

    // Shows lines modally; true when answered "Ja", false for "Nej" or the close box.
    bool ask(const QStringList& lines);

    // The width for the current text: 8 pixels a character of the longest line,
    // never under 380.
    int widthForText() const;
    // At least that width, and as large as the font needs to show every line in
    // full, within the screen.
    QSize sizeForText();

    QPlainTextEdit* info;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QLabel* ikon;
};
