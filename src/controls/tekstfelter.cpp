#include "tekstfelter.h"

#include "canvas.h"
#include "compotekst.h"
#include "gittertilgang.h"
#include "rulbar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QVarLengthArray>

#include <memory>

TBitmapFelter::TBitmapFelter(QWidget* parent)
    : TFelter(parent), FFeltBitmap(std::make_unique<TFeltBit>()) {
    FFeltBitmap->SetOnChange([this] { update(); });
}

TBitmapFelter::~TBitmapFelter() {
    delete FTimer.data();
}

void TBitmapFelter::SetTimerType(TTimerType v) {
    FTimerType = v;
    FFeltBitmap->SetCompoColor(FeltRamme()->FeltFarve());
    FFeltBitmap->SetAnimation(v != ttIngen);
}

void TBitmapFelter::SetTimer(QTimer* v) {
    if (v == FTimer)
        return;
    FTimer = v;
    if (v) {
        v->stop();
        QObject::disconnect(v, &QTimer::timeout, nullptr, nullptr);
        connect(v, &QTimer::timeout, this, &TBitmapFelter::TimerTik);
    }
}

void TBitmapFelter::StartTimer() {
    if (FTimer && !FTimer->isActive()) {
        FTimer->start();
        FFeltBitmap->SetAnimation(true);
    }
}

void TBitmapFelter::SlutTimer() {
    if (FTimer && FTimer->isActive()) {
        FTimer->stop();
        FFeltBitmap->SetTimerNr(0);
        FFeltBitmap->SetAnimation(false);
    }
}

void TBitmapFelter::TegnBitmap(TCanvas& Can, int i) {
    if (GyldigFelt(i))
        FFeltBitmap->PutBitmapListe(i + StartNr(), Can, FFelt[i].IR, FFelt[i].FSit);
}

void TBitmapFelter::Beregn() {
    TFelter::Beregn();
    FFeltBitmap->SetAntal(FAntalFelter);
}

void TBitmapFelter::Paint(TCanvas& Can) {
    TFelter::Paint(Can);
    for (int i = 0; i < FAntalFelter; ++i)
        TegnBitmap(Can, i);
}

void TBitmapFelter::TimerTik() {
    int feltNr = -1;
    switch (FTimerType) {
    case ttIngen:
        return;
    case ttOver:
        feltNr = OverNr;
        if (GyldigFelt(OverNr) && CompoMade)
            TegnStraks(FeltOmraade(OverNr));
        break;
    case ttKonstant:
        feltNr = FAntalFelter - 1;
        if (CompoMade) {
            QRegion region;
            for (int i = 0; i < qMin(FAntalFelter, int(FFelt.size())); ++i)
                region += FeltOmraade(i);
            TegnStraks(region);
        }
        break;
    }
    if (FOnAni)
        FOnAni(feltNr, FFeltBitmap->TimerNr() + 1);
    int nr = FFeltBitmap->TimerNr() + 1;
    if (nr >= FTimerSekvenser)
        nr = 0;
    FFeltBitmap->SetTimerNr(nr);
}

TTekstFelter::TTekstFelter(QWidget* parent) : TBitmapFelter(parent) {}

void TTekstFelter::SetTekstListe(const QStringList& v) {
    FTekstListe = v;
    if (FFeltCache) {
        if (FForTegnes.isEmpty())
            QTimer::singleShot(0, this, &TTekstFelter::ForTegn);
        FForTegnes = v;
    }
    update();
    Tilgang::AlleNavne(this);
}

void TTekstFelter::SetCompoTekst(TCompoTekst* v) {
    FCompoTekst = v;
    FCache.clear();
    if (v)
        // The style belongs to the form and may outlive the grid.
        v->SetOnChange([self = QPointer<TTekstFelter>(this)](TCompoTekst*) {
            if (self) {
                self->FCache.clear();
                self->update();
            }
        });
    update();
}

void TTekstFelter::SetFeltCache(bool v) {
    FFeltCache = v;
    FCache.clear();
}

void TTekstFelter::Beregn() {
    TBitmapFelter::Beregn();
    FCache.clear();
}

// A new design comes as a new palette or style; the system colours are read in the paint.
void TTekstFelter::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        FCache.clear();
        break;
    default:
        break;
    }
    TBitmapFelter::changeEvent(event);
}

void TTekstFelter::SaetTekst(int Nr, const QString& S) {
    if (Nr < 0)
        return;
    while (FTekstListe.size() <= Nr)
        FTekstListe.append(QString());
    FTekstListe[Nr] = S;
}

void TTekstFelter::Tekst(int TotalNr, const QString& S) {
    if (!CompoMade)
        FTekstListe.append(S);
    else
        SaetTekst(TotalNr, S);
}

void TTekstFelter::TekstFelt(int Nr, const QString& S) {
    SaetTekst(Nr, S);
    if (!CompoMade || Nr < StartNr() || Nr > SlutNr())
        return;
    const int f = Nr - StartNr();
    if (!GyldigFelt(f))
        return;
    TegnStraks(FeltOmraade(f));
    Tilgang::Navn(this, f);
}

namespace {

// Measures with a canvas of its own, as outside a paint there is none.
template <typename F> int Maal(const TFont& font, F&& f) {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas can(&painter);
    can.SetFont(font);
    return f(can);
}

} // namespace

int TTekstFelter::TekstHojde() const {
    if (FTekstListe.isEmpty())
        return 0;
    return Maal(Font(), [](TCanvas& can) { return can.TextHeight(QStringLiteral("Aykj")); });
}

int TTekstFelter::TekstBredde() const {
    if (FTekstListe.isEmpty())
        return 0;
    return Maal(Font(), [this](TCanvas& can) {
        int w = 0;
        for (const QString& s : FTekstListe)
            w = qMax(w, can.TextWidth(s));
        return w;
    });
}

void TTekstFelter::TegnTekst(TCanvas& Can, int i) {
    const int k = i + StartNr();
    if (GyldigFelt(i) && k >= 0 && k < FTekstListe.size())
        SkrivTekst(Can, i, FTekstListe[k]);
}

void TTekstFelter::SkrivTekst(TCanvas& Can, int i, const QString& tekst) {
    if (FCompoTekst)
        FCompoTekst->SkrivTekst(Can, FFelt[i].IR, Font(), tekst, FFelt[i].FSit);
}

void TTekstFelter::Paint(TCanvas& Can) {
    const QTransform t = Can.Painter()->deviceTransform();
    if (!FFeltCache || t.type() != QTransform::TxScale || FFelt.size() < FAntalFelter) {
        TBitmapFelter::Paint(Can);
        if (!FCompoTekst)
            return;
        for (int i = 0; i < FAntalFelter; ++i)
            TegnTekst(Can, i);
        return;
    }
    FSkala = t;
    QPainter* p = Can.Painter();
    FHints = p->renderHints();
    // Shared copies: fetching a later field may push an earlier one out of the cache.
    QVarLengthArray<QImage, 32> billeder(FAntalFelter);
    QRegion felter;
    for (int i = 0; i < FAntalFelter; ++i) {
        if (const QImage* billede = FeltBillede(i, FeltTekst(i), t))
            billeder[i] = *billede;
        if (!billeder[i].isNull() && !billeder[i].hasAlphaChannel())
            felter += QRect(t.mapRect(FeltFlade(i)).toAlignedRect().topLeft(), billeder[i].size());
    }
    // A picture copied without blending replaces every pixel under it: the background is
    // painted only around such fields (at full screen most of the grid's area).
    p->save();
    KlipIEnheder(p, QRegion(t.mapRect(QRectF(rect())).toAlignedRect()) - felter);
    TSamspil::Paint(Can);
    if (RulBar())
        RulBar()->Paint(Can);
    p->restore();
    for (int i = 0; i < FAntalFelter; ++i)
        TegnFeltCachet(Can, i, billeder[i], t);
}

QString TTekstFelter::FeltTekst(int i) const {
    const int k = i + StartNr();
    return k >= 0 && k < FTekstListe.size() ? FTekstListe[k] : QString();
}

QRectF TTekstFelter::FeltFlade(int i) const {
    const TFelt& felt = FFelt[i];
    return QRectF(felt.YR.Left, felt.YR.Top, felt.YR.Width() + 1, felt.YR.Height() + 1);
}

// Field i showing tekst at scale t, from the cache or drawn into it; null when it does
// not fit in the cache.
const QImage* TTekstFelter::FeltBillede(int i, const QString& tekst, const QTransform& t) {
    const QRectF logisk = FeltFlade(i);
    const Noegle noegle{tekst,         QGuiApplication::palette().cacheKey(),
                        Color(),       FFelt[i].FSit,
                        logisk.size(), t.m11(),
                        t.m22()};
    if (const QImage* billede = FCache.object(noegle))
        return billede;
    // On a plain background (no picture behind the fields) the field is drawn on that
    // background, as it lies around it, and then copied without blending; over a
    // picture it is drawn on nothing and blended.
    const bool opak = GrundBitmap().isNull();
    auto nyt =
        std::make_unique<QImage>(t.mapRect(logisk).toAlignedRect().size(),
                                 opak ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!opak)
        nyt->fill(Qt::transparent);
    QPainter p(nyt.get());
    p.setRenderHints(FHints);
    // Drawn at whole device pixels: the same picture serves every field.
    p.scale(t.m11(), t.m22());
    p.translate(-logisk.topLeft());
    TCanvas can(&p);
    if (opak)
        TSamspil::Paint(can);
    TegnFelt(can, i);
    TegnBitmap(can, i);
    SkrivTekst(can, i, tekst);
    p.end();
    const QImage* billede = nyt.get();
    const int kb = int(nyt->sizeInBytes() / 1024) + 1;
    return FCache.insert(noegle, nyt.release(), kb) ? billede : nullptr;
}

void TTekstFelter::TegnFeltCachet(TCanvas& Can, int i, const QImage& billede, const QTransform& t) {
    if (billede.isNull()) {
        TegnFelt(Can, i);
        TegnBitmap(Can, i);
        TegnTekst(Can, i);
        return;
    }
    QPainter* p = Can.Painter();
    p->save();
    IEnheder(p);
    if (!billede.hasAlphaChannel())
        p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(t.mapRect(FeltFlade(i)).toAlignedRect().topLeft(), billede);
    p->restore();
}

// A new list (the wheel of a new word) brings texts not drawn before: they are drawn
// into the cache in every field's present state when the program is idle, one text per
// pass of the event loop so that no frame waits for them, and the steps that show them
// only copy.
void TTekstFelter::ForTegn() {
    if (!FFeltCache || FSkala.type() != QTransform::TxScale || FFelt.size() < FAntalFelter) {
        FForTegnes.clear();
        return;
    }
    if (FForTegnes.isEmpty())
        return;
    const QString tekst = FForTegnes.takeFirst();
    for (int i = 0; i < FAntalFelter; ++i)
        FeltBillede(i, tekst, FSkala);
    if (!FForTegnes.isEmpty())
        QTimer::singleShot(0, this, &TTekstFelter::ForTegn);
}
