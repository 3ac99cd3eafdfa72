#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// "Om Tavlix": the program's name, version and makers; shown non-modally.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Image1;
    QLabel* Copyright;
    QLabel* Comments;
    QPushButton* OKButton;
};
