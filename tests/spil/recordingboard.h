/*
 * A test double that implements the board, the control panel and the game's surroundings at once.
 * Every setter stores what the engine shows in a public field for the tests to read, and every
 * sound number and notice is appended to a list, so order and repeats are kept. The field arrays
 * have fixed sizes and are written through at(), so an index past 30, 20, 9 or 22 throws
 * std::out_of_range instead of writing out of bounds. The file dialogs take their answers from two
 * queues.
 */
#pragma once

#include "panelvisning.h"
#include "spilomgivelse.h"
#include "tavlevisning.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <array>

// The board, the control panel and the clock in one: keeps what the engine showed,
// and answers the two file dialogs from queued answers (Cancel when none is queued).
class RecordingBoard : public Tavlevisning, public Panelvisning, public Spilomgivelse {
public:
    // One queued answer to the topic dialog; ok is what the dialog returns, and type and name
    // reach the caller even when ok is false.
    struct EmneSvar {
        bool ok;
        int emneType;
        QString navn;
    };
    struct DeltagerSvar {
        bool ok;
        QString navn;
    };

    // Only ordTavle reads the count; fields past a smaller count keep their old texts.
    void setAntalFelter(int antal) override { antalFelter = antal; }
    void setDisplayTekst(int felt, const QString& t) override { display.at(felt) = t; }
    void setKonsonantTekst(int felt, const QString& t) override { konsonanter.at(felt) = t; }
    void setVokalTekst(int felt, const QString& t) override { vokaler.at(felt) = t; }
    void setOrdDisplayTekst(int felt, const QString& t) override { ordDisplay.at(felt) = t; }
    void setPointliste(const QStringList& t) override { pointliste = t; }
    // Appended rather than replaced, so every step the engine showed stays visible to the test.
    void setStartNr(int n) override { startNrs.append(n); }
    void setTurEdit(const QString& t) override { turEdit = t; }
    void setKategoriEdit(const QString& t) override { kategoriEdit = t; }
    void setInfoMemo(const QStringList& l) override { infoMemo = l; }
    void setBogstavLabel(const QString& t) override { bogstavLabel = t; }
    void setPointLabel(const QString& t) override { pointLabel = t; }
    void setInformationLabel(const QString& t) override { informationLabel = t; }
    // Clears all 22 form fields, names and point texts alike.
    void tomDeltagerSkema() override { skema.fill(QString()); }
    void setSkemaTekst(int felt, const QString& t) override { skema.at(felt) = t; }
    void setHeleBegrebetEdit(const QString& t) override { heleBegrebet = t; }
    void fokusHeleBegrebetEdit() override {}
    void setNytOrdKnapEnabled(bool e) override { nytOrd = e; }
    void setOpgivGetKnapEnabled(bool e) override { opgivGet = e; }
    void setInfoBar(const QString& t) override { infoBar = t; }
    void visInformation(const QString& t) override { beskeder.append(t); }
    void playEvent(int n) override { lyde.append(n); }
    void setTimerEnabled(bool e) override { timer = e; }
    bool vaelgEmnefilDialog(int& emneType, QString& navn) override {
        // Counted before the queue is checked, so a dialog answered with Cancel by default is
        // still counted; tests use this to see whether the engine opened the dialog at all.
        ++emneDialoger;
        // With nothing queued, the caller's emneType and navn are left as they were.
        if (emneSvar.isEmpty())
            return false;
        const EmneSvar s = emneSvar.dequeue();
        emneType = s.emneType;
        navn = s.navn;
        return s.ok;
    }
    bool vaelgDeltagerfilDialog(QString& navn) override {
        ++deltagerDialoger;
        if (deltagerSvar.isEmpty())
            return false;
        const DeltagerSvar s = deltagerSvar.dequeue();
        navn = s.navn;
        return s.ok;
    }

    // The word board's texts in its current fields, "." for an empty field.
    QString ordTavle() const {
        QString s;
        // Reads the first antalFelter fields; for example, with 5 fields holding "", "", "N", "",
        // "N" the result is "..N.N".
        for (int i = 0; i < antalFelter; ++i)
            s += display.at(i).isEmpty() ? QStringLiteral(".") : display.at(i);
        return s;
    }

    int antalFelter = 30;
    std::array<QString, 30> display{};
    std::array<QString, 20> konsonanter{};
    std::array<QString, 9> vokaler{};
    std::array<QString, 30> ordDisplay{};
    QStringList pointliste;
    QList<int> startNrs;
    QString turEdit, kategoriEdit, bogstavLabel, pointLabel, informationLabel;
    QStringList infoMemo;
    std::array<QString, 22> skema{};
    QString heleBegrebet;
    bool nytOrd = false;
    bool opgivGet = false;
    QString infoBar;
    QStringList beskeder;
    QList<int> lyde;
    bool timer = false;
    QQueue<EmneSvar> emneSvar;
    QQueue<DeltagerSvar> deltagerSvar;
    int emneDialoger = 0;
    int deltagerDialoger = 0;
};
