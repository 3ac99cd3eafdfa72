// The points wheel of TavlixSpil.
#include "options.h"
#include "panelvisning.h"
#include "randomsource.h"
#include "spilomgivelse.h"
#include "tavlevisning.h"
#include "tavlixspil.h"

void TavlixSpil::setTimer(bool enabled) {
    hjulKoerer = enabled;
    m_omgivelse.setTimerEnabled(enabled);
}

// Builds the wheel from scratch: first distinct point values, then each enabled special entry at a
// random place, with lykkeAntal kept equal to the list's length.
void TavlixSpil::makeLykkehjulet() {
    lykkeAntal = 0;
    lykkeliste.clear();
    // More point values than exist could never be drawn.
    const int antal = qMin(m_options.antalLykke, Regler::maksPointVaerdier);
    for (int n = 0; n < antal; ++n) {
        QString v;
        do {
            // A draw of 0 stands for 20, so r covers 1..20 and the value 100..2000 in steps of
            // 100; below 2000 a coin flip may add 50, so r 7 gives 700 or 750.
            int r = m_random.next(20);
            if (r == 0)
                r = 20;
            int vaerdi = r * 100;
            if (vaerdi < 2000 && m_random.next(2) == 1)
                vaerdi += 50;
            v = QString::number(vaerdi);
        } while (lykkeliste.contains(v));
        lykkeliste.append(v);
        ++lykkeAntal;
    }
    const std::pair<bool, const char16_t*> specialer[] = {{m_options.medtagXtur, u"X-Tur"},
                                                          {m_options.medtagUtur, u"U-Tur"},
                                                          {m_options.medtagGet, u"Gæt"},
                                                          {m_options.medtagFalit, u"Falit"}};
    for (const auto& [medtag, tekst] : specialer) {
        if (!medtag)
            continue;
        // Each special goes in among the entries already placed, and lykkeAntal grows with it, so
        // the next special can land anywhere in the longer list.
        lykkeliste.insert(m_random.next(lykkeAntal), QString::fromUtf16(tekst));
        ++lykkeAntal;
    }
    m_tavle.setPointliste(lykkeliste);
}

void TavlixSpil::getPoint() {
    antalrul = 0;
    const int hjul = m_random.next(lykkeAntal);
    // drejHjul compares antalrul before TimerTimer counts the tick, so with hjul 3 and an extra
    // draw of 5 (randomAntal 18) the wheel stops on the 19th tick.
    randomAntal = hjul + m_random.next(20) + 10;
    setTimer(true);
}

void TavlixSpil::TimerTimer() {
    if (!hjulKoerer)
        return; // a tick that was queued before the clock stopped
    drejHjul();
    ++antalrul;
}

void TavlixSpil::drejHjul() {
    if (lykkeAntal == 0) {
        // Nothing to spin: the turn is played at the rate in force.
        setTimer(false);
        handling();
        return;
    }
    ++pointNummer;
    if (pointNummer >= lykkeAntal)
        pointNummer = 0;
    // Both the board's top entry and hjulUdfald's lookup use the same capped index, so the outcome
    // is the entry shown on top.
    m_tavle.setStartNr(qMin(pointNummer, maksStartNr));
    if (antalrul == randomAntal) {
        setTimer(false);
        hjulUdfald();
    }
}

void TavlixSpil::hjulUdfald() {
    const QString udfald = lykkeliste.value(qMin(pointNummer, maksStartNr));
    // Special entries have no digits and give 0, so only a point value replaces pointSats;
    // otherwise the rate in force stays.
    const int n = hentTal(udfald);
    if (n > 0)
        pointSats = n;
    m_tavle.setPointLabel(QStringLiteral("Point: ") + QString::number(pointSats));
    // A Tur outside 1..maksSpillere gives an empty name instead of indexing the names array.
    const QString navn = Tur >= 1 && Tur <= maksSpillere ? SpillerNavne[Tur] : QString();
    auto er = [&udfald](const char16_t* s) {
        return udfald.compare(QString::fromUtf16(s), Qt::CaseInsensitive) == 0;
    };
    // The specials are matched ignoring case; a text that matches none leaves the information
    // label as it was, and handling still runs.
    if (n != 0) {
        m_tavle.setInformationLabel(QString());
    } else if (er(u"Falit")) {
        m_omgivelse.playEvent(6);
        m_tavle.setInformationLabel(navn + QStringLiteral(" gik falit!"));
        SpillerPoint[Tur] = 0;
        udskrivPoint();
        falit = true;
    } else if (er(u"U-Tur")) {
        m_omgivelse.playEvent(3);
        setInfoMemo({});
        m_tavle.setInformationLabel(navn + QStringLiteral(" fik ingen tur: U-Tur!"));
        utur = true;
    } else if (er(u"X-Tur")) {
        m_omgivelse.playEvent(4);
        setInfoMemo(infoMemo + QStringList{QStringLiteral("Du fik en ekstra tur!")});
        m_tavle.setInformationLabel(navn + QStringLiteral(" fik ekstra tur: X-Tur!"));
        xtur = true;
    } else if (er(u"Gæt")) {
        m_omgivelse.playEvent(5);
        m_tavle.setInformationLabel(navn + QStringLiteral(" skal gætte hele begrebet: Gæt!"));
        gTur = true;
        m_panel.setOpgivGetKnapEnabled(true);
    }
    handling();
}

// Joins every digit of S wherever it stands and negates the result only when S starts with '-'. So
// "1050" gives 1050, "-300" gives -300 and "X-Tur" gives 0. A digit run too long for int also
// gives 0.
int TavlixSpil::hentTal(const QString& S) {
    if (S.isEmpty())
        return 0;
    QString cifre;
    for (QChar c : S) {
        if (c >= u'0' && c <= u'9')
            cifre.append(c);
    }
    if (cifre.isEmpty())
        return 0;
    const int v = cifre.toInt();
    return S.at(0) == u'-' ? -v : v;
}

void TavlixSpil::stopHjul() {
    if (hjulKoerer)
        setTimer(false);
}

void TavlixSpil::nulstilHjul() {
    pointNummer = 0;
    m_tavle.setStartNr(0);
}
