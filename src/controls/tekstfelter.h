#pragma once

#include "compotekst.h"
#include "feltbit.h"
#include "felter.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QTimer>
#include <QTransform>
#include <functional>
#include <memory>

enum TTimerType : quint8 { ttIngen, ttOver, ttKonstant };

// Adds a picture per field and an optional animation timer.
class TBitmapFelter : public TFelter {
    Q_OBJECT
public:
    using TAniEvent = std::function<void(int FeltNr, int AniNr)>;

    explicit TBitmapFelter(QWidget* parent = nullptr);
    ~TBitmapFelter() override;

    TFeltBit* FeltBitmap() const { return FFeltBitmap.get(); }
    TTimerType TimerType() const { return FTimerType; }
    void SetTimerType(TTimerType v);
    // The grid takes the timer over and frees it with itself.
    QTimer* Timer() const { return FTimer; }
    void SetTimer(QTimer* v);
    int TimerSekvenser() const { return FTimerSekvenser; }
    void SetTimerSekvenser(int v) { FTimerSekvenser = v; }
    const TAniEvent& OnAni() const { return FOnAni; }
    void SetOnAni(TAniEvent e) { FOnAni = std::move(e); }

    void StartTimer();
    void SlutTimer();

protected:
    void Beregn() override;
    void Paint(TCanvas& Can) override;
    void TegnBitmap(TCanvas& Can, int i);
    void TimerTik();

private:
    std::unique_ptr<TFeltBit> FFeltBitmap;
    TTimerType FTimerType = ttIngen;
    QPointer<QTimer> FTimer;
    int FTimerSekvenser = 0;
    TAniEvent FOnAni;
};

// Adds the item texts, drawn into the fields through a text style.
class TTekstFelter : public TBitmapFelter {
    Q_OBJECT
public:
    explicit TTekstFelter(QWidget* parent = nullptr);

    // Item k is shown in field k - StartNr. Changing the list in place does
    // not repaint; setting it does.
    const QStringList& TekstListe() const { return FTekstListe; }
    QStringList& TekstListe() { return FTekstListe; }
    void SetTekstListe(const QStringList& v);
    // Not owned; none draws no texts.
    TCompoTekst* CompoTekst() const { return FCompoTekst; }
    void SetCompoTekst(TCompoTekst* v);

    // Stores an item text without drawing it.
    void Tekst(int TotalNr, const QString& S);
    // Stores an item text and draws its field at once when it is visible.
    void TekstFelt(int Nr, const QString& S);
    int TekstHojde() const;
    int TekstBredde() const;

    // Painted scaled (the board on a screen of its own), each field's frame, picture
    // and text are drawn once per item, state and scale and then copied: a grid whose
    // items move through its fields (the wheel) moves pictures instead of shaping
    // large text at every step. Unscaled painting is direct.
    void SetFeltCache(bool v);

protected:
    void Beregn() override;
    void changeEvent(QEvent* event) override;
    void Paint(TCanvas& Can) override;
    void TegnTekst(TCanvas& Can, int i);

private:
    void SaetTekst(int Nr, const QString& S);
    void SkrivTekst(TCanvas& Can, int i, const QString& tekst);
    QRectF FeltFlade(int i) const;
    const QImage* FeltBillede(int i, const QString& tekst, const QTransform& t);
    // Field i painted through the scaling transform t from its picture billede, or
    // directly when there is none.
    void TegnFeltCachet(TCanvas& Can, int i, const QImage& billede, const QTransform& t);
    QString FeltTekst(int i) const;
    void ForTegn();

    // What a field's picture depends on. The system colours come from the application's
    // palette, which a design replaces.
    struct Noegle {
        QString tekst;
        qint64 palette;
        TColor farve;
        int sit;
        QSizeF flade;
        qreal skalaX, skalaY;
        bool operator==(const Noegle&) const = default;
    };
    friend size_t qHash(const Noegle& k, size_t seed) {
        return qHashMulti(seed, k.tekst, k.palette, k.farve, k.sit, k.flade.width(),
                          k.flade.height(), k.skalaX, k.skalaY);
    }

    QStringList FTekstListe;
    QPointer<TCompoTekst> FCompoTekst;
    bool FFeltCache = false;
    // Rendered fields by item text, state, size and scale; the cost is in kB.
    QCache<Noegle, QImage> FCache{32 * 1024};
    // The scale and render hints of the last paint from the cache.
    QTransform FSkala;
    QPainter::RenderHints FHints;
    // The texts of a new list still to be drawn ahead.
    QStringList FForTegnes;
};
