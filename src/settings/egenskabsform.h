#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabWidget;
class Spillyde;
struct TavlixOptions;

// "Egenskaber": which specials and how many point values the wheel carries, the
// sound of each game event and its volume, and the visual style of all windows.
// Writes straight into the main window's settings.
class Tegenskabsform : public QDialog {
    Q_OBJECT

public:
    // Builds the sound lists from lydDir and sets every control from options, running
    // the controls' change handlers as a user's change would. The six slots choose the
    // files of lyde, whose player plays every sound of the window too.
    Tegenskabsform(TavlixOptions& options, const QString& lydDir, Spillyde& lyde,
                   QWidget* parent = nullptr);
    ~Tegenskabsform() override;

    // Game event 1..6 plays its slot's sound; any other number does nothing. The game's
    // sounds play it (Spillyde::playEvent).
    void playEvent(int playNo);
    // Plays item aIndex of lydfilBox aAntal times (0 counts as once); 0 is silence.
    void playAlarm(int aIndex, int aAntal);

    // Fills designBox with the style names and selects designname.
    void fyldDesignliste();
    // Copies the slots' item indexes and the bar's position into the options,
    // for writing the options file.
    void storeSoundChoices();

    // The "Afspil" command: plays the file last chosen in lydfilBox.
    void playLydfil();
    // True while a file other than "Ingen lyd" is selected in lydfilBox.
    bool lydfilValgt() const;

    // Output volume for a bar position: position × 2304 / 65535.
    static double lydstyrke(int position);
    // The bar's hint for a position: "Lydstyrke: 50%" at 14.
    static QString styrkeHint(int position);

    // Rebuilds the points wheel from the options ("Gennemfør straks forandringer").
    std::function<void()> makeLykkehjulet;
    // Opens a help page by its tree node name ("Info").
    std::function<void(const QString&)> helpInfo;

    int alarmIndex = 0;
    int alarmAntal = 0;

    QTabWidget* PageControl;
    QCheckBox* CheckBox01;
    QCheckBox* CheckBox02;
    QCheckBox* CheckBox03;
    QCheckBox* CheckBox04;
    QLineEdit* antalLykkeEdit;
    QPushButton* makeKnap;
    QScrollBar* lydBar;
    QListWidget* lydfilBox;
    QPushButton* playKnap;
    QComboBox* lydbox1;
    QComboBox* lydbox2;
    QComboBox* lydbox3;
    QComboBox* lydbox4;
    QComboBox* lydbox5;
    QComboBox* lydbox6;
    QComboBox* designBox;
    QPushButton* infoKnap;
    QPushButton* lukKnap;

signals:
    // lydfilValgt() changed: the "Afspil" command's enabled state.
    void lydfilValgtChanged(bool valgt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pages are built inside their parent: a widget moved under this window
    // changes font, and a combo box that changes font builds its list at once.
    QWidget* makeLykkehjulPage(QWidget* parent);
    QWidget* makeLydePage(QWidget* parent);
    QWidget* makeDesignPage(QWidget* parent);
    QWidget* makeSlot(int slot, QComboBox*& box, QWidget* parent);

    void hentLydfiler();
    // The path of item aIndex of lydfilBox; empty for "Ingen lyd" and no item.
    QString lydfil(int aIndex) const;
    // Gives each slot's file to the game's sounds, and keeps only the chosen files and
    // the one being tried decoded.
    void lydeValgt();
    void setLydstyrke(int position);
    void antalLykkeChanged(const QString& text);
    void makeKnapClick();
    void lydBarChange(int position);
    void designBoxChange();

    TavlixOptions& m_options;
    QString m_lydDir;
    Spillyde& m_lyde;
    // lydbox1..lydbox6 by slot number - 1.
    std::array<QComboBox*, 6> m_slots{};
};
