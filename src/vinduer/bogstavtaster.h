#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Alt and a letter plays that letter from anywhere in one window, the guess box
// included: the 29 letters of the keyboard, which the menu bar's own Alt mnemonics
// would otherwise take (the menus open with F10 or Alt alone instead).
class Bogstavtaster : public QObject {
    Q_OBJECT
public:
    // Bogstaver[i] is played by calling spil(i).
    Bogstavtaster(QWidget& vindue, QString bogstaver, std::function<void(int)> spil);
    ~Bogstavtaster() override;

    // The letter of an Alt+key press, or -1: Alt alone, not with Ctrl (AltGr on
    // Windows) or Shift, and a key of one of the letters.
    int bogstavNr(int key, Qt::KeyboardModifiers modifiers) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_vindue;
    QString m_bogstaver;
    std::function<void(int)> m_spil;
};
