/*
 * Holds the gallery's shared helpers: a log label that the pages write to, sample entries for the
 * points wheel, and section headers that log their hover.
 */
#include "gallery.h"

#include "knabber.h"
#include "tavlegitre.h"
#include "tavlixspil.h"

#include <QLabel>

namespace gallery {

namespace {
QLabel* logLabel = nullptr;
} // namespace

void setLog(QLabel* label) {
    logLabel = label;
}

void log(const QString& line) {
    // Until setLog is called, log lines are dropped.
    if (logLabel)
        logLabel->setText(line);
}

QStringList hjulEksempel() {
    const QStringList udfald = {"100",   "200",  "X-Tur", "300", "500",
                                "U-Tur", "1000", "Gæt",   "250", "Falit"};
    QStringList items;
    // Repeats the ten outcomes until the wheel's item count is reached. For example, entry 12 gets
    // udfald[2], "X-Tur".
    for (int i = 0; i < TavlixSpil::pointlisteIalt; ++i)
        items << udfald[i % udfald.size()];
    return items;
}

TKnabber* header(const QString& text, QWidget* parent, TCompoTekst* stil) {
    TKnabber* k = Tavlegitre::overskrift(parent, stil, text);
    k->SetOnMusOver([text](QObject*, int) { gallery::log(QStringLiteral("%1: hover").arg(text)); });
    return k;
}

} // namespace gallery
