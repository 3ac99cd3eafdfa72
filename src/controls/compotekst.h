#pragma once

#include "tfont.h"
#include "trect.h"

#include <QObject>
#include <QString>
#include <functional>

class TCanvas;

enum TAlignVandret : quint8 { tvCenter, tvVenstre, tvHojre };
enum TAlignLodret : quint8 { tlCenter, tlOppe, tlNede };
enum TTekstType : quint8 { ttNormal, ttUd, ttInd };

// A text style for the fields of the grids: alignment, margins, a font and a
// raised or engraved look per field state, the offset of a pressed field, and
// three layouts (one cut line, wrapped lines, a vertical column). Grids call
// SkrivTekst for each field; one style may serve several grids, but only the
// last grid it was given to listens to OnChange.
class TCompoTekst : public QObject {
    Q_OBJECT
public:
    using TChangeEvent = std::function<void(TCompoTekst* Sender)>;

    explicit TCompoTekst(QObject* AOwner = nullptr);

    // Draws Tekst inside Rekt (right and bottom excluded) for a field in state
    // FeltSit (0 normal, 1 active, 2 hovered, 3 hovered and active, 4
    // disabled). CTFont is the font of states without a font of their own.
    void SkrivTekst(TCanvas& Can, const TRect& Rekt, const TFont& CTFont, const QString& Tekst,
                    quint8 FeltSit);

    const TChangeEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TChangeEvent e) { FOnChange = std::move(e); }

    TAlignVandret AlignVandret() const { return FAlignVandret; }
    void SetAlignVandret(TAlignVandret v) { Write(FAlignVandret, v); }
    TAlignLodret AlignLodret() const { return FAlignLodret; }
    void SetAlignLodret(TAlignLodret v) { Write(FAlignLodret, v); }
    int MargenOppe() const { return FMargenOppe; }
    void SetMargenOppe(int v) { Write(FMargenOppe, v); }
    int MargenNede() const { return FMargenNede; }
    void SetMargenNede(int v) { Write(FMargenNede, v); }
    int MargenVenstre() const { return FMargenVenstre; }
    void SetMargenVenstre(int v) { Write(FMargenVenstre, v); }
    int MargenHojre() const { return FMargenHojre; }
    void SetMargenHojre(int v) { Write(FMargenHojre, v); }
    int LinieAfstand() const { return FLinieAfstand; }
    void SetLinieAfstand(int v) { Write(FLinieAfstand, v); }
    bool OpdelTekst() const { return FOpdelTekst; }
    void SetOpdelTekst(bool v) { Write(FOpdelTekst, v); }
    int AktivVandret() const { return FAktivVandret; }
    void SetAktivVandret(int v) { Write(FAktivVandret, v); }
    int AktivLodret() const { return FAktivLodret; }
    void SetAktivLodret(int v) { Write(FAktivLodret, v); }
    bool Genkey() const { return FGenkey; }
    void SetGenkey(bool v) { Write(FGenkey, v); }
    bool LodretTekst() const { return FLodretTekst; }
    void SetLodretTekst(bool v) { Write(FLodretTekst, v); }

    const TFont& FontAktiv() const { return FFontAktiv; }
    void SetFontAktiv(const TFont& f) { Write(FFontAktiv, f); }
    const TFont& FontOver() const { return FFontOver; }
    void SetFontOver(const TFont& f) { Write(FFontOver, f); }
    const TFont& FontInAktiv() const { return FFontInAktiv; }
    void SetFontInAktiv(const TFont& f) { Write(FFontInAktiv, f); }
    const TFont& FontDybde() const { return FFontDybde; }
    void SetFontDybde(const TFont& f) { Write(FFontDybde, f); }

    bool TypeTekst() const { return FTypeTekst; }
    void SetTypeTekst(bool v) { Write(FTypeTekst, v); }
    TTekstType Normal() const { return FNormal; }
    void SetNormal(TTekstType v) { Write(FNormal, v); }
    TTekstType Aktiv() const { return FAktiv; }
    void SetAktiv(TTekstType v) { Write(FAktiv, v); }
    TTekstType Over() const { return FOver; }
    void SetOver(TTekstType v) { Write(FOver, v); }
    TTekstType OverAktiv() const { return FOverAktiv; }
    void SetOverAktiv(TTekstType v) { Write(FOverAktiv, v); }
    TTekstType Inaktiv() const { return FInaktiv; }
    void SetInaktiv(TTekstType v) { Write(FInaktiv, v); }
    quint8 DybdeLodret() const { return FDybdeLodret; }
    void SetDybdeLodret(quint8 v) { Write(FDybdeLodret, v); }
    quint8 DybdeVandret() const { return FDybdeVandret; }
    void SetDybdeVandret(quint8 v) { Write(FDybdeVandret, v); }

    // Right-aligns horizontal text whatever AlignVandret says; set per cell by
    // the schema grid, so it does not notify.
    bool HojreStillet() const { return FHojreStillet; }
    void SetHojreStillet(bool v) { FHojreStillet = v; }

private:
    template <typename T> void Write(T& field, const T& v) {
        field = v;
        if (FOnChange)
            FOnChange(this);
    }

    const TFont& FaceFont(quint8 FeltSit, const TFont& CTFont) const;
    const TFont& EnkeltFont(quint8 FeltSit, const TFont& CTFont) const;
    TTekstType TypeFor(quint8 FeltSit) const;
    QString KlipTekst(TCanvas& Can, const QString& Tekst, int W) const;
    void SkrivGenkey(TCanvas& Can, int X, int Y, const QString& Tekst) const;
    void SkrivOpdelt(TCanvas& Can, const TRect& R, const QString& Tekst) const;
    void SkrivLodret(TCanvas& Can, const TRect& R, const QString& Tekst) const;

    TAlignVandret FAlignVandret = tvCenter;
    TAlignLodret FAlignLodret = tlCenter;
    int FMargenOppe = 0;
    int FMargenNede = 0;
    int FMargenVenstre = 0;
    int FMargenHojre = 0;
    int FLinieAfstand = 0;
    bool FOpdelTekst = false;
    int FAktivVandret = 2;
    int FAktivLodret = 2;
    bool FGenkey = false;
    bool FLodretTekst = false;
    TFont FFontAktiv;
    TFont FFontOver;
    TFont FFontInAktiv;
    TFont FFontDybde;
    bool FTypeTekst = false;
    TTekstType FNormal = ttNormal;
    TTekstType FAktiv = ttNormal;
    TTekstType FOver = ttNormal;
    TTekstType FOverAktiv = ttNormal;
    TTekstType FInaktiv = ttNormal;
    quint8 FDybdeLodret = 0;
    quint8 FDybdeVandret = 0;
    bool FHojreStillet = false;
    bool FSkyggeMade = false;
    TChangeEvent FOnChange;
};
