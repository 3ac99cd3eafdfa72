#pragma once

#include "panelvisning.h"
#include "spilomgivelse.h"
#include "tavlevisning.h"

#include <QMap>
#include <QString>
#include <QStringList>

// What the engine last wrote to the board and the control panel. Field texts are
// kept by field number, only for the fields the engine has written.
struct TavleBillede {
    int antalFelter = -1;
    QMap<int, QString> display;
    QMap<int, QString> konsonanter;
    QMap<int, QString> vokaler;
    QMap<int, QString> ordDisplay;
    QStringList pointliste;
    int startNr = 0;
    QString turEdit;
    QString kategoriEdit;
    QStringList infoMemo;
    QString bogstavLabel;
    QString pointLabel;
    QString informationLabel;
    QMap<int, QString> skema;
    bool nytOrdKnap = false;
    bool opgivGetKnap = false;
    bool timer = false;

    bool operator==(const TavleBillede&) const = default;
};

// Passes every call of the engine on to the board, the control panel and the owner
// of the game, and keeps a picture of what it wrote, so a taken-back game can be
// shown again as it was. Sounds, messages, dialogs, the focus and the guess box,
// which the game master types into, pass through unrecorded.
class TavleSpejl : public Tavlevisning, public Panelvisning, public Spilomgivelse {
public:
    TavleSpejl(Tavlevisning& tavle, Panelvisning& panel, Spilomgivelse& omgivelse)
        : m_tavle(tavle), m_panel(panel), m_omgivelse(omgivelse) {}

    const TavleBillede& billede() const { return m_billede; }
    // Brings the board to the picture maal, writing only what differs from now.
    void vis(const TavleBillede& maal);

    void setAntalFelter(int antal) override;
    void setDisplayTekst(int felt, const QString& tekst) override;
    void setKonsonantTekst(int felt, const QString& tekst) override;
    void setVokalTekst(int felt, const QString& tekst) override;
    void setOrdDisplayTekst(int felt, const QString& tekst) override;
    void setPointliste(const QStringList& tekster) override;
    void setStartNr(int startNr) override;
    void setTurEdit(const QString& tekst) override;
    void setKategoriEdit(const QString& tekst) override;
    void setInfoMemo(const QStringList& linjer) override;
    void setBogstavLabel(const QString& tekst) override;
    void setPointLabel(const QString& tekst) override;
    void setInformationLabel(const QString& tekst) override;
    void tomDeltagerSkema() override;
    void setSkemaTekst(int felt, const QString& tekst) override;
    void setHeleBegrebetEdit(const QString& tekst) override { m_panel.setHeleBegrebetEdit(tekst); }
    void fokusHeleBegrebetEdit() override { m_panel.fokusHeleBegrebetEdit(); }
    void setNytOrdKnapEnabled(bool enabled) override;
    void setOpgivGetKnapEnabled(bool enabled) override;
    void setInfoBar(const QString& tekst) override { m_panel.setInfoBar(tekst); }
    void visInformation(const QString& tekst) override { m_panel.visInformation(tekst); }
    void playEvent(int n) override { m_omgivelse.playEvent(n); }
    void setTimerEnabled(bool enabled) override;
    bool vaelgEmnefilDialog(int& emneType, QString& navn) override {
        return m_panel.vaelgEmnefilDialog(emneType, navn);
    }
    bool vaelgDeltagerfilDialog(QString& navn) override {
        return m_panel.vaelgDeltagerfilDialog(navn);
    }

private:
    Tavlevisning& m_tavle;
    Panelvisning& m_panel;
    Spilomgivelse& m_omgivelse;
    TavleBillede m_billede;
};
