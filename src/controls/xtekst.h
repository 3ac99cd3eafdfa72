#pragma once

#include "compotekst.h"
#include "xfelter.h"

#include <QPointer>
#include <QStringList>

class TFeltBit;

// A schema grid with a picture per cell.
class TXBitmap : public TXFelter {
    Q_OBJECT
public:
    explicit TXBitmap(QWidget* parent = nullptr);
    ~TXBitmap() override;

    TFeltBit* FeltBitmap() const { return FFeltBitmap.get(); }
    void SetFeltBitmap(const TFeltBit& v);

    void TegnBitmap(TCanvas& Can, int i);

protected:
    void Beregn() override;
    void Paint(TCanvas& Can) override;

private:
    std::unique_ptr<TFeltBit> FFeltBitmap;
};

// A schema grid with a text per cell: header cells in SkemaFont, the others in
// the control's Font, both drawn by the text style.
class TXTekst : public TXBitmap {
    Q_OBJECT
public:
    explicit TXTekst(QWidget* parent = nullptr);
    ~TXTekst() override;

    const QStringList& TekstListe() const { return FTekstListe; }
    void SetTekstListe(const QStringList& v);
    TCompoTekst* CompoTekst() const { return FCompoTekst; }
    void SetCompoTekst(TCompoTekst* v);
    const TFont& SkemaFont() const { return FSkemaFont; }
    void SetSkemaFont(const TFont& v);
    // Ordinary cells are drawn right-aligned.
    bool Display() const { return FDisplay; }
    void SetDisplay(bool v);

    // Sets the text of cell Nr and redraws that cell at once. The text is a
    // short string: no more than 255 characters are kept.
    void TekstFelt(int Nr, const QString& S);

    int TekstHojde() const;
    int TekstBredde() const;
    int SkemaTekstHojde() const;
    int SkemaTekstBredde() const;

    void TegnTekst(TCanvas& Can, int i);

protected:
    void Paint(TCanvas& Can) override;

private:
    int Bredeste(const TFont& f, bool kunSkema) const;

    QStringList FTekstListe;
    QPointer<TCompoTekst> FCompoTekst;
    TFont FSkemaFont;
    bool FDisplay = false;
};
