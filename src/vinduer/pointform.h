#pragma once

#include "pointrettelse.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TavlixSpil;

// "Ret point": the game master sets a player's points or adds or subtracts an
// amount. It lists the players with their points and hands every correction that
// keeps the rules to ret, which runs it as a game command; the list follows at once.
class Tpointform : public QDialog {
    Q_OBJECT
public:
    Tpointform(const TavlixSpil& spil, std::function<void(int spiller, int point)> ret,
               QWidget* owner);

    QTreeWidget* spillerListe;
    QLineEdit* pointEdit;
    QPushButton* saetKnap;
    QPushButton* laegTilKnap;
    QPushButton* traekFraKnap;
    QPushButton* lukKnap;
    QLabel* fejlLabel;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The error text's red, kept readable on the design's window colour.
    void farvFejl();
    void visSpillere();
    void udfoer(PointRettelse::Art art);

    const TavlixSpil& m_spil;
    std::function<void(int, int)> m_ret;
};
