#pragma once

#include "boardview.h"
#include "egenskabsform.h"

// A board that shows nothing and forwards the game's sound events to the
// settings window, as the game windows do.
class SoundBoard : public BoardView {
public:
    explicit SoundBoard(Tegenskabsform& form) : m_form(form) {}

    void playEvent(int n) override { m_form.playEvent(n); }

    void setAntalFelter(int) override {}
    int displayBredde() const override { return 600; }
    void setDisplayMargen(int) override {}
    void setDisplayTekst(int, const QString&) override {}
    void setKonsonantTekst(int, const QString&) override {}
    void setVokalTekst(int, const QString&) override {}
    void setOrdDisplayTekst(int, const QString&) override {}
    void setPointliste(const QStringList&) override {}
    void setStartNr(int) override {}
    void aktiverTopFelt() override {}
    void setTurEdit(const QString&) override {}
    void setKategoriEdit(const QString&) override {}
    void setInfoMemo(const QStringList&) override {}
    void setBogstavLabel(const QString&) override {}
    void setPointLabel(const QString&) override {}
    void setInformationLabel(const QString&) override {}
    void tomDeltagerSkema() override {}
    void setSkemaTekst(int, const QString&) override {}
    void setHeleBegrebetEdit(const QString&) override {}
    void fokusHeleBegrebetEdit() override {}
    void setNytOrdKnapEnabled(bool) override {}
    void setOpgivGetKnapEnabled(bool) override {}
    void setInfoBar(const QString&) override {}
    void visInformation(const QString&) override {}
    void setTimerEnabled(bool) override {}
    bool vaelgEmnefilDialog(int&, QString&) override { return false; }
    bool vaelgDeltagerfilDialog(QString&) override { return false; }

private:
    Tegenskabsform& m_form;
};
