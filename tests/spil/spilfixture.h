#pragma once

#include "datafolders.h"
#include "options.h"
#include "queuerandom.h"
#include "recordingboard.h"
#include "tavlixspil.h"
#include "textfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// An engine on a recording board with a data folder of its own and queued draws.
struct SpilFixture {
    QTemporaryDir dir;
    DataFolders folders;
    TavlixOptions options;
    RecordingBoard board;
    QueueRandom random;
    std::unique_ptr<TavlixSpil> spil;

    SpilFixture() {
        const QString root = dir.path();
        folders.programDir = root;
        folders.deltagerDir = root + "/Deltagere";
        folders.emneDir1 = root + "/Emner1";
        folders.emneDir2 = root + "/Emner2";
        folders.tavlixsDir = root + "/Tavlixe";
        for (const QString& d :
             {folders.deltagerDir, folders.emneDir1, folders.emneDir2, folders.tavlixsDir})
            QDir().mkpath(d);
        options.antalLykke = 1;
        spil = std::make_unique<TavlixSpil>(board, board, options, folders, random);
    }

    QString deltagerSti(const QString& navn) const {
        return folders.deltagerDir + "/" + navn + ".txt";
    }
    QString emneSti(int type, const QString& navn) const {
        return (type == 0 ? folders.emneDir1 : folders.emneDir2) + "/" + navn + ".txt";
    }
    // Writes a participant file and answers the next participant dialog with it.
    void deltagere(const QStringList& navne, const QString& fil = "Hold") {
        TextFile::write(deltagerSti(fil), navne);
        board.deltagerSvar.enqueue({true, fil + ".txt"});
    }
    // Writes a topic file and answers the next topic dialog with it.
    void emne(int type, const QStringList& linjer, const QString& fil = "Emne") {
        TextFile::write(emneSti(type, fil), linjer);
        board.emneSvar.enqueue({true, type, fil + ".txt"});
    }

    // Queues the draws of the next spin so that it stops at wheel entry til. A spin
    // that starts inside the outcome at entry fra ("U-Tur") moves one step fewer.
    void spinTil(int til, int fra = -1) {
        const bool efterUtur = fra >= 0;
        const int l = spil->lykkeAntal;
        const int d = til - (efterUtur ? fra : spil->pointNummer) - (efterUtur ? 10 : 11);
        random.add({(d % l + l) % l, 0});
    }
    // As spinTil for the first spin of a word: that spin draws with the old wheel's
    // size and runs on the new one, composed from the draws in wheel.
    void nytOrdTil(int til, int nyLaengde, std::initializer_list<int> wheel) {
        const int gammel = spil->lykkeAntal;
        const int d = ((til - spil->pointNummer - 11) % nyLaengde + nyLaengde) % nyLaengde;
        const int d1 = gammel > 0 ? qMin(d, gammel - 1) : 0;
        if (gammel > 0)
            random.add({d1});
        random.add({d - d1}); // below 20 for the small wheels of the tests
        random.add(wheel);
    }
    // One tick of the wheel's clock; a step of a wheel with entries is kept in startNrs.
    void tik() {
        spil->TimerTimer();
        if (spil->lykkeAntal > 0)
            startNrs.append(spil->billede().hjul.startNr);
    }
    // Lets the wheel's clock tick until the wheel stops; the number of ticks.
    int drej() {
        int ticks = 0;
        while (spil->hjulKoerer && ticks < 1000) {
            tik();
            ++ticks;
        }
        return ticks;
    }

    // The first visible entries of the wheel at its steps.
    QList<int> startNrs;
};

// The word board's texts in its current fields, "." for an empty field.
inline QString ordTavle(const Spiltilstand& s) {
    QString t;
    for (int i = 0; i < s.display.antalFelter; ++i)
        t += s.display.felter.at(i).isEmpty() ? QStringLiteral(".") : s.display.felter.at(i);
    return t;
}
