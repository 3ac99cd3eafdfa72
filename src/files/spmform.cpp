/*
 * A modal yes/no question window. ask puts the given lines into a read-only, unwrapped text box,
 * runs the window and returns true only when Ja closes it. The icon is the program's window icon,
 * or a question glyph when the application has none. Each time the window is shown, its width is
 * set again from the longest line.
 */
#include "spmform.h"

#include "editoricons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    // The text box cannot take focus, so the keyboard stays on the two buttons.
    info->setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setPixelSize(13);
    info->setFont(f);

    cancelButton = new QPushButton(QStringLiteral("Nej"));
    okButton = new QPushButton(QStringLiteral("Ja"));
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
    setMinimumSize(364, 149);
    resize(364, 149);
}

bool TspmForm::ask(const QStringList& lines) {
    info->setPlainText(lines.join(QLatin1Char('\n')));
    return exec() == QDialog::Accepted;
}

int TspmForm::widthForText() const {
    const QString text = info->toPlainText();
    qsizetype longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, line.size());
    // Counts 8 pixels a character with 380 as the floor, e.g. a 60-character line gives 480 and a
    // 30-character one gives 380.
    return std::max(380, int(8 * longest));
}

void TspmForm::showEvent(QShowEvent* e) {
    // Width is set here because ask changes the text just before exec shows the window.
    resize(widthForText(), height());
    EditorDialog::showEvent(e);
}
