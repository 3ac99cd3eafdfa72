/*
 * A fixed 298 x 218 dialog laid out with absolute pixel rectangles rather than layouts. A sunken
 * panel holds the icon, the name, the version, a stretched separator and two text labels. One
 * default button closes it by accepting, and the finished window is centred on the primary screen.
 */
#include "aboutbox.h"

#include "billeder.h"
#include "tavlixfonts.h"
#include "tavlixregler.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// The label is parented to parent, so it is deleted with the dialog; place is in parent's
// coordinates.
QLabel* label(QWidget* parent, const QString& tekst, int px, const QRect& place) {
    auto* l = new QLabel(tekst, parent);
    l->setFont(TavlixFonts::font(QStringLiteral("Tahoma"), px));
    l->setGeometry(place);
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Om Tavlix"));
    setFixedSize(298, 218);
    setFont(TavlixFonts::font(QStringLiteral("MS Sans Serif"), 11));

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setGeometry(8, 8, 281, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setPixmap(Billeder::programIkon().pixmap(32, 32));
    ProgramIcon->setGeometry(8, 8, 32, 32);
    ProductName = label(Panel1, QStringLiteral("Tavlix"), 48, QRect(56, 2, 217, 58));
    Version =
        label(Panel1, QStringLiteral("Version ") + Regler::version(), 21, QRect(58, 62, 215, 26));
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(Billeder::skillestribe());
    // Stretches the separator picture to the label's 265 x 5, so its width follows the geometry,
    // not the pixmap.
    Image1->setScaledContents(true);
    Image1->setGeometry(8, 94, 265, 5);
    Copyright = label(Panel1, QStringLiteral("Tavlix-holdet"), 32, QRect(8, 108, 190, 44));
    Comments = label(Panel1, QStringLiteral("2026"), 32, QRect(198, 108, 75, 44));
    Comments->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    OKButton = new QPushButton(QStringLiteral("Luk"), this);
    OKButton->setFont(TavlixFonts::font(QStringLiteral("Tahoma"), 16));
    // Centres the 65-pixel button in the 298-pixel width: (298 - 65) / 2 = 116.
    OKButton->setGeometry((298 - 65) / 2, 177, 65, 33);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // rect() is the fixed size set above, so this must follow setFixedSize; with no primary screen
    // the dialog keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
