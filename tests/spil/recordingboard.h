#pragma once

#include "panelvisning.h"
#include "spilomgivelse.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// The control panel's calls and the sounds in one: keeps the messages, the sounds and
// the guess box, and answers the two file dialogs from queued answers (Cancel when
// none is queued).
class RecordingBoard : public Panelvisning, public Spilomgivelse {
public:
    struct EmneSvar {
        bool ok;
        int emneType;
        QString navn;
    };
    struct DeltagerSvar {
        bool ok;
        QString navn;
    };

    QString heleBegrebetEdit() const override { return heleBegrebet; }
    void setHeleBegrebetEdit(const QString& t) override { heleBegrebet = t; }
    void fokusHeleBegrebetEdit() override {}
    void setInfoBar(const QString& t) override { infoBar = t; }
    void visInformation(const QString& t) override { beskeder.append(t); }
    void playEvent(int n) override { lyde.append(n); }
    bool vaelgEmnefilDialog(int& emneType, QString& navn) override {
        ++emneDialoger;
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

    QString heleBegrebet;
    QString infoBar;
    QStringList beskeder;
    QList<int> lyde;
    QQueue<EmneSvar> emneSvar;
    QQueue<DeltagerSvar> deltagerSvar;
    int emneDialoger = 0;
    int deltagerDialoger = 0;
};
