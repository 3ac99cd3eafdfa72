#pragma once

#include "ramme.h"
#include "tcolor.h"
#include "tfont.h"
#include "trect.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class TCanvas;

// A drawn child window that may hold other controls. The whole control is
// painted by Paint on a canvas; the background is cleared to Color first.
class TGrundFelt : public QWidget {
    Q_OBJECT
public:
    explicit TGrundFelt(QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor v);
    // The control's own font: the text of fields in states without a font of
    // their own.
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& v);

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void Paint(TCanvas& Can);

private:
    TColor FColor = clWindow;
    TFont FFont;
};

// Adds the outer frame, a background picture and the content rectangle in
// which a grid lays out its fields.
class TRammeFelt : public TGrundFelt {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TRammeFelt(QWidget* parent = nullptr);
    ~TRammeFelt() override;

    TXCompoRamme* GrundRamme() const { return FGrundRamme.get(); }
    const QImage& GrundBitmap() const { return FGrundBitmap; }
    void SetGrundBitmap(const QImage& v);
    // Kept with the control; painting does not call it.
    const TNotifyEvent& OnPaint() const { return FOnPaint; }
    void SetOnPaint(TNotifyEvent e) { FOnPaint = std::move(e); }
    // Shown over the hovered field.
    Qt::CursorShape CursorOver() const { return FCursorOver; }
    void SetCursorOver(Qt::CursorShape v) { FCursorOver = v; }

    // The area in which aligned child controls are placed: the content rectangle,
    // or just inside the frame while the frame follows the alignment and has no
    // client area of its own.
    TRect AdjustClientRect() const;

protected:
    void Paint(TCanvas& Can) override;
    void resizeEvent(QResizeEvent* event) override;

    // Lays the control out for its size and settings. Called on every resize and
    // every change that shapes the layout, so a paint only reads the result.
    virtual void Beregn();
    void TegnGrund(TCanvas& Can);

    TRect GrundRekt;
    TRect CompoRekt;
    TRect IndreRekt;
    // The hovered field's inner rectangle, where the pointer shows CursorOver; set
    // only by the hover (TagOver), never by a layout.
    TRect InRekt;

private:
    void BeregnGrund();
    void GrundRammeChange();

    std::unique_ptr<TXCompoRamme> FGrundRamme;
    QImage FGrundBitmap;
    TNotifyEvent FOnPaint;
    Qt::CursorShape FCursorOver = Qt::ArrowCursor;
    QMargins FBoernMargins;
};
