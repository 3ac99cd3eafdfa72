#include "spmform.h"

#include "editoricons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtMath>

TspmForm::TspmForm(QWidget* parent) : EditorDialog(parent) {
    setWindowTitle(QStringLiteral("Spørgsmål"));

    ikon = new QLabel;
    const QIcon programIcon = qApp->windowIcon();
    ikon->setPixmap((programIcon.isNull() ? editorIcon(Glyph::Question) : programIcon).pixmap(32));
    ikon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ikon->setContentsMargins(0, 24, 0, 0);
    ikon->setFixedWidth(52);

    info = new QPlainTextEdit(QStringLiteral("info"));
    info->setReadOnly(true);
    info->setLineWrapMode(QPlainTextEdit::NoWrap);
    info->setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setPointSizeF(pixelsAsPoints(13));
    info->setFont(f);

    cancelButton = new QPushButton(QStringLiteral("&Nej"));
    okButton = new QPushButton(QStringLiteral("&Ja"));
    for (QPushButton* b : {cancelButton, okButton})
        b->setCursor(Qt::PointingHandCursor);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(cancelButton);
    knapper->addWidget(okButton);
    auto* tekst = new QHBoxLayout;
    tekst->addWidget(ikon);
    tekst->addWidget(info);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tekst, 1);
    layout->addLayout(knapper);

    noDefaultButtons();
    // Enter answers "Ja"; a button reached with Tab answers for itself.
    for (QPushButton* b : {cancelButton, okButton})
        b->setAutoDefault(true);
    okButton->setDefault(true);
    setMinimumSize(364, 149);
    resize(364, 149);
}

bool TspmForm::ask(const QStringList& lines) {
    info->setPlainText(lines.join(QLatin1Char('\n')));
    resize(sizeForText());
    okButton->setFocus();
    return exec() == QDialog::Accepted;
}

int TspmForm::widthForText() const {
    const QString text = info->toPlainText();
    qsizetype longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, line.size());
    return std::max(380, int(8 * longest));
}

QSize TspmForm::sizeForText() {
    // The text box asks for room for every line as it lays them out (a laid-out line
    // can be a pixel taller than the font's rounded line spacing), so no line is cut,
    // as far as the screen allows.
    const QStringList lines = info->toPlainText().split(QLatin1Char('\n'));
    constexpr qreal unbounded = 1e6; // wide enough for any line, within the layout's range
    qreal textWidth = 0;
    int textHeight = 0;
    for (const QString& line : lines) {
        QTextLayout layout(line, info->font());
        layout.beginLayout();
        QTextLine laidOut = layout.createLine();
        laidOut.setLineWidth(unbounded);
        layout.endLayout();
        textWidth = std::max(textWidth, laidOut.naturalTextWidth());
        textHeight += qCeil(laidOut.height());
    }
    // Frame and document margin on both sides, and a pixel for the cursor.
    const int margins = 2 * (info->frameWidth() + qCeil(info->document()->documentMargin())) + 1;
    const QSize needed(qCeil(textWidth) + margins, textHeight + margins);
    const QSize screen = screenArea().size() - frameSize();
    const QSize room = screen - QSize(100, 100);
    // Scroll bars only when the screen is too small: once shown, a horizontal and a
    // vertical bar can each take the room the other one needs and stay.
    const bool fits = needed.width() <= room.width() && needed.height() <= room.height();
    const Qt::ScrollBarPolicy bars = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    info->setHorizontalScrollBarPolicy(bars);
    info->setVerticalScrollBarPolicy(bars);
    info->setMinimumSize(needed.boundedTo(room));
    const QSize wanted = minimumSizeHint().expandedTo(QSize(widthForText(), height()));
    return wanted.boundedTo(screen);
}
