/*
 * Provides the widgets and wiring the file editors share: tool rows, buttons driven by actions,
 * labelled boxes, a folder's file list, and the entry list with its box. An editor calls
 * bindEntries once with its EntryList and EntryBox. After that, the entry calls change the list
 * through the box's model calls and end in selectCurrentRow, which puts the list's selected row
 * into the view and refreshes the actions. The box's signals are blocked whenever the code itself
 * moves the view's selection, so only the user's clicks reach EntryList::setCurrent. Typed entries
 * pass through indtastning, which shows the first broken rule and returns nothing in that case.
 */
#include "fileeditor.h"

#include "entrybox.h"
#include "entrylist.h"
#include "filelistbox.h"
#include "filnavne.h"
#include "kommando.h"
#include "linjeregler.h"
#include "messages.h"
#include "spmform.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

const QString kEnLinje = QStringLiteral("Teksten må kun fylde én linje.");

// Turns away an edit that would put a line break into the box; the box then keeps
// its text. The message waits for the edit to be undone, once for each refusal.
class EnLinje : public QValidator {
public:
    explicit EnLinje(QWidget* box) : QValidator(box), m_box(box) {}

    // Called on every edit, hence const, with a mutable flag.
    State validate(QString& input, int&) const override {
        if (!input.contains(u'\n') && !input.contains(u'\r'))
            return Acceptable;
        // m_venter folds several refusals made before the timer fires into one message.
        if (!m_venter) {
            m_venter = true;
            // The message is shown from the event loop after validate returns, not in the middle
            // of the edit; with m_box as context, the call is dropped if the box is destroyed
            // first.
            QTimer::singleShot(0, m_box, [this] {
                m_venter = false;
                Messages::info(kEnLinje, m_box->window());
            });
        }
        return Invalid;
    }

private:
    QWidget* m_box;
    mutable bool m_venter = false;
};

} // namespace

ToolRow::ToolRow() : m_layout(new QHBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The stretch stays the last item, which keeps the row's buttons and boxes at the left.
    m_layout->addStretch();
}

QToolButton* ToolRow::addButton(QAction* action) {
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Narrow, so the edit boxes of the row fit beside the buttons.
    button->setFixedSize(22, 22);
    addWidget(button);
    return button;
}

void ToolRow::addWidget(QWidget* widget) {
    // count() - 1 is the stretch's position, so inserting there keeps it last.
    m_layout->insertWidget(m_layout->count() - 1, widget);
}

FileEditor::FileEditor(TspmForm& spm, QWidget* parent)
    : EditorDialog(parent), shelving([&spm](const QStringList& lines) { return spm.ask(lines); }) {}

QAction* FileEditor::toolAction(const QString& hint, Glyph glyph) {
    auto* action = new QAction(editorIcon(glyph), hint, this);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

QAction* FileEditor::mainAction(const QString& caption) {
    return new QAction(caption, this);
}

QPushButton* FileEditor::actionButton(QAction* action) {
    auto* button = new QPushButton(action->text());
    // The first state is copied because enabledChanged reports only later changes.
    button->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

QPushButton* FileEditor::infoButton(const QString& node, const QString& hint) {
    auto* button = new QPushButton(QStringLiteral("Info"));
    button->setObjectName(QStringLiteral("infoKnap"));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    connect(button, &QPushButton::clicked, this, [this, node] {
        // Without a helpInfo handler the button does nothing.
        if (helpInfo)
            helpInfo(node);
    });
    return button;
}

void FileEditor::layOut(QWidget* fileSide, QWidget* entrySide) {
    auto* strip = new QFrame;
    strip->setFrameShape(QFrame::VLine);
    strip->setFrameShadow(QFrame::Sunken);
    strip->setFixedWidth(5);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(fileSide);
    layout->addWidget(strip);
    // Only the entry side grows with the dialog's width.
    layout->addWidget(entrySide, 1);
}

QLabel* FileEditor::etiket(const QString& tekst, QWidget* buddy) {
    auto* label = new QLabel(tekst);
    label->setBuddy(buddy);
    // A list takes no name from its label by itself.
    buddy->setAccessibleName(QString(tekst).remove(QLatin1Char('&')));
    return label;
}

void FileEditor::addEditRow(QVBoxLayout* column, QWidget* edit, QWidget* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(button);
    column->addLayout(row);
}

void FileEditor::fillFileList(FileListBox* list, QLineEdit* chosen, const QString& folder) {
    // The chosen box is emptied along with the list, so no file stays chosen that the new list may
    // lack; updateActions then disables whatever needs a choice or a row.
    chosen->clear();
    list->clear();
    QList<Filnavn> filer;
    hentFilnavne(folder, filer);
    list->fyld(filer);
    updateActions();
}

void FileEditor::choose(const FileListBox* list, QLineEdit* chosen) {
    // The box is remembered so that chosenFile can tell when it has since been emptied.
    m_chosen = chosen;
    m_chosenFile = list->valgtFil();
    chosen->setText(list->valgtNavn());
}

QString FileEditor::chosenFile() const {
    // The box is emptied in several places; an empty box has no file.
    return m_chosen && !m_chosen->text().isEmpty() ? m_chosenFile : QString();
}

bool FileEditor::loadEntries(EntryList& entries, const QString& path, qint64 maks,
                             const QString& slags) {
    // A huge file would freeze the editor for many seconds.
    if (const QString stor = Linjeregler::forStor(path, maks, slags); !stor.isEmpty()) {
        Messages::info(stor, this);
        // On refusal the entries are left untouched.
        return false;
    }
    entries.load(path);
    return true;
}

QStringList FileEditor::indtastning(const QString& tekst, bool flere, bool ord) {
    const QStringList linjer = Linjeregler::linjerAf(tekst);
    QString fejl;
    // A text of several lines with flere false gets the same message the validator uses.
    if (linjer.size() > 1 && !flere)
        fejl = kEnLinje;
    // Every line is checked, but only the first error is kept: the line-count error wins over any
    // character error, and an earlier line's error over a later one's.
    for (const QString& linje : linjer) {
        if (const QString tegn = Linjeregler::tegnFejl(linje, ord);
            fejl.isEmpty() && !tegn.isEmpty())
            fejl = QStringLiteral("Teksten indeholder %1.").arg(tegn);
    }
    if (!fejl.isEmpty()) {
        Messages::info(fejl, this);
        // An empty list tells the caller to insert nothing.
        return {};
    }
    return linjer;
}

void FileEditor::kunEnLinje(QLineEdit* edit) {
    edit->setValidator(new EnLinje(edit));
}

void FileEditor::naarUdfoert(QAction* action, std::function<void()> kommando) {
    // The command is moved into the connection and runs through Kommando::koer with this editor.
    connect(action, &QAction::triggered, this,
            [this, kommando = std::move(kommando)] { Kommando::koer(this, kommando); });
}

void FileEditor::enterRuns(QLineEdit* edit, QAction* action) {
    connect(edit, &QLineEdit::returnPressed, action, [action] {
        // Enter runs the action only while it is enabled, so the key obeys the same rules as the
        // button.
        if (action->isEnabled())
            action->trigger();
    });
    watch(edit);
}

void FileEditor::watch(QLineEdit* edit) {
    connect(edit, &QLineEdit::textChanged, this, &FileEditor::updateActions);
}

void FileEditor::bindEntries(EntryBox* box, EntryList& entries, QAction* slet, QAction* flytUp,
                             QAction* flytNed) {
    // Only one box and one list are kept; a second call replaces them.
    m_entryBox = box;
    m_entries = &entries;
    // Only the user's clicks arrive here, because the code's own selection changes are made with
    // this box's signals blocked.
    connect(box, &EntryBox::currentRowChanged, this, [this](int row) {
        m_entries->setCurrent(row);
        updateActions();
    });
    connect(slet, &QAction::triggered, this, [this] {
        {
            // Blocked because remove first selects no row; the resulting currentRowChanged(-1)
            // would set the list's current to -1 before removeCurrent runs, and nothing would be
            // removed.
            const QSignalBlocker blocker(m_entryBox);
            m_entryBox->remove(m_entries->current(), [this] { m_entries->removeCurrent(); });
        }
        // After a removal current is -1, so the view shows no selection.
        selectCurrentRow();
    });
    const auto move = [this](bool up) {
        const int from = m_entries->current();
        if (up)
            m_entries->moveUp();
        else
            m_entries->moveDown();
        const int to = m_entries->current();
        // A move changes two neighbours: moving row 3 up swaps rows 2 and 3, and changed(2, 3)
        // redraws just them. A refused move leaves to equal to from and redraws nothing.
        if (from >= 0 && to != from)
            m_entryBox->changed(qMin(from, to), qMax(from, to));
        selectCurrentRow();
    };
    connect(flytUp, &QAction::triggered, this, [move] { move(true); });
    connect(flytNed, &QAction::triggered, this, [move] { move(false); });
}

void FileEditor::showEntries() {
    {
        // Blocked so the reset reaches no currentRowChanged handler; selectCurrentRow then sets
        // the view from the list.
        const QSignalBlocker blocker(m_entryBox);
        m_entryBox->changedAll();
    }
    selectCurrentRow();
}

void FileEditor::appendEntries(const QStringList& lines) {
    // lines is captured by reference, which holds because append runs change before it returns.
    m_entryBox->append(int(lines.size()), [this, &lines] {
        for (const QString& line : lines)
            m_entries->append(line);
    });
    selectCurrentRow();
}

void FileEditor::replaceCurrentEntry(const QString& line) {
    m_entries->replaceCurrent(line);
    // Only the replaced row is redrawn.
    if (m_entries->hasCurrent())
        m_entryBox->changed(m_entries->current(), m_entries->current());
    selectCurrentRow();
}

void FileEditor::selectCurrentRow() {
    {
        const QSignalBlocker blocker(m_entryBox);
        // Blocked so that putting the list's row into the view does not call setCurrent back; a
        // row of -1 clears the selection.
        m_entryBox->setCurrentRow(m_entries->current());
    }
    updateActions();
}
