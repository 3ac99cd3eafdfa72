/*
 * Two layers of the schema grid's painting: TXBitmap adds a picture per cell on top of TXFelter's
 * frames, and TXTekst adds a text per cell on top of that. Each Paint calls its base first and
 * then walks FTegnCeller, so frames, then pictures, then texts are drawn, and only for the cells
 * the current paint covers. TXTekst also measures its texts for layout, the header cells in
 * SkemaFont and the others in the control's font.
 */
#include "xtekst.h"

#include "canvas.h"
#include "compotekst.h"
#include "feltbit.h"
#include "gittertilgang.h"

#include <QFontMetrics>

TXBitmap::TXBitmap(QWidget* parent) : TXFelter(parent), FFeltBitmap(std::make_unique<TFeltBit>()) {
    FFeltBitmap->SetOnChange([this] { update(); });
}

TXBitmap::~TXBitmap() = default;

void TXBitmap::SetFeltBitmap(const TFeltBit& v) {
    // The settings only: the list keeps reporting to this grid.
    TFeltBit::TNotify lytter = FFeltBitmap->OnChange();
    *FFeltBitmap = v;
    FFeltBitmap->SetOnChange(std::move(lytter));
    update();
}

void TXBitmap::TegnBitmap(TCanvas& Can, int i) {
    if (!ErCelle(i))
        return;
    const TXFelt& f = FFelt[i];
    // The schema frame's bit type decides which cells get a picture: sbIngen only ordinary cells,
    // sbKun only header cells, sbAlle every cell; header cells draw into SIR, the others into IR.
    switch (SkemaRamme()->SkemaBitType()) {
    case sbIngen:
        if (f.SkemaFelt)
            return;
        break;
    case sbKun:
        if (!f.SkemaFelt)
            return;
        break;
    case sbAlle:
        break;
    }
    FFeltBitmap->PutBitmapListe(i, Can, f.SkemaFelt ? f.SIR : f.IR, f.FSit);
}

void TXBitmap::Beregn() {
    TXFelter::Beregn();
    // Sized after the base layout has set FAntalFelter, so the picture list follows the cell count
    // just computed.
    FFeltBitmap->SetAntal(FAntalFelter);
}

void TXBitmap::Paint(TCanvas& Can) {
    TXFelter::Paint(Can);
    for (int i : FTegnCeller)
        TegnBitmap(Can, i);
}

TXTekst::TXTekst(QWidget* parent) : TXBitmap(parent) {}

TXTekst::~TXTekst() = default;

void TXTekst::SetTekstListe(const QStringList& v) {
    FTekstListe = v;
    update();
    Tilgang::AlleNavne(this);
}

void TXTekst::SetCompoTekst(TCompoTekst* v) {
    FCompoTekst = v;
    if (v) {
        // The style may outlive this grid and still call its last listener.
        QPointer<TXTekst> self(this);
        v->SetOnChange([self](TCompoTekst*) {
            if (self)
                self->update();
        });
    }
    update();
}

void TXTekst::SetSkemaFont(const TFont& v) {
    FSkemaFont = v;
    update();
}

void TXTekst::SetDisplay(bool v) {
    FDisplay = v;
    update();
}

void TXTekst::TekstFelt(int Nr, const QString& S) {
    if (Nr < 0)
        return;
    // Grows the list with empty strings up to index Nr, so a text can be set before the cells are
    // laid out; for example Nr 4 on a list of 2 appends three empty strings.
    while (FTekstListe.size() < Nr + 1)
        FTekstListe.append(QString());
    FTekstListe[Nr] = S.left(255);
    // Only cells already laid out are repainted; a text beyond FAntalFelter is stored and shows
    // once the grid has that many cells.
    if (Nr < FAntalFelter)
        MalFelt(Nr);
    Tilgang::Navn(this, Nr);
}

void TXTekst::TegnTekst(TCanvas& Can, int i) {
    if (!FCompoTekst || !ErCelle(i) || i >= FTekstListe.size())
        return;
    const TXFelt& f = FFelt[i];
    // Header cells are always left-aligned, in SkemaFont inside SIR; ordinary cells follow Display
    // for right alignment and use Font inside IR.
    if (f.SkemaFelt) {
        FCompoTekst->SetHojreStillet(false);
        FCompoTekst->SkrivTekst(Can, f.SIR, FSkemaFont, FTekstListe[i], f.FSit);
    } else {
        FCompoTekst->SetHojreStillet(FDisplay);
        FCompoTekst->SkrivTekst(Can, f.IR, Font(), FTekstListe[i], f.FSit);
    }
}

void TXTekst::Paint(TCanvas& Can) {
    TXBitmap::Paint(Can);
    if (!FCompoTekst)
        return;
    for (int i : FTegnCeller)
        TegnTekst(Can, i);
}

int TXTekst::TekstHojde() const {
    // Zero with no texts, so an empty grid takes no text height.
    if (FTekstListe.isEmpty())
        return 0;
    return QFontMetrics(Font().ToQFont(), this).height();
}

int TXTekst::SkemaTekstHojde() const {
    if (FTekstListe.isEmpty())
        return 0;
    return QFontMetrics(FSkemaFont.ToQFont(), this).height();
}

int TXTekst::Bredeste(const TFont& f, bool kunSkema) const {
    const QFontMetrics fm(f.ToQFont(), this);
    const TRetning ret = SkemaRamme()->Retning();
    // At least 1, so the modulo below never divides by zero.
    const int V = qMax(FAntalVandret, 1);
    int bredest = 0;
    for (int i = 0; i < FTekstListe.size(); ++i) {
        if (kunSkema) {
            // With V 4, cell 8 lies in the first column (8 % 4 is 0) and cell 2 in the first row
            // (2 < 4).
            const bool kolonne = i % V == 0;
            const bool raekke = i < V;
            // Which of these count as header text follows the frame's direction: reLodret the
            // first column, reVandret the first row, any other direction both.
            const bool skema = ret == reLodret    ? kolonne
                               : ret == reVandret ? raekke
                                                  : kolonne || raekke;
            if (!skema)
                continue;
        }
        bredest = qMax(bredest, fm.horizontalAdvance(FTekstListe[i]));
    }
    return bredest;
}

int TXTekst::TekstBredde() const {
    return Bredeste(Font(), false);
}

int TXTekst::SkemaTekstBredde() const {
    // No header width when the frame's direction is reIngen, whatever the texts.
    if (SkemaRamme()->Retning() == reIngen)
        return 0;
    return Bredeste(FSkemaFont, true);
}
