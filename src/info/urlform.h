#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class Urlhistorik;

// "Urlboks": the visited help pages. Shows the history it is given, opens a page on
// a double click, removes duplicates and clears the list. Hidden, not destroyed, by "Luk".
class Turlform : public QMainWindow {
    Q_OBJECT
public:
    explicit Turlform(Urlhistorik& historik, QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* urlListe;
    QPushButton* rensKnap;
    QPushButton* sletKnap;
    QPushButton* lukKnap;
    QStatusBar* infoBar;
    QAction* ArensDobbelt;
    QAction* AsletAlle;

signals:
    // A double click on a page: the information window opens history position index.
    void aabnSide(int index);

private:
    void visListe();

    Urlhistorik& m_historik;
};
