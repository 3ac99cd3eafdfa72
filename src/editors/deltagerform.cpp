/*
 * Builds the participant editor: a file side that lists the participant files with store, rename
 * and choose controls, and an entry side where names are typed into a list and saved as a file.
 * The constructor makes the actions first, because both sides put them on buttons, then lays out
 * the sides and only then wires the actions, so each widget a handler uses exists before it is
 * connected. Choosing a file in the list loads its names through vaelgFil; saving, storing or
 * renaming a file refills the list through loadDeltagerfiler.
 */
#include "deltagerform.h"

#include "deltagerfil.h"
#include "entrybox.h"
#include "filelistbox.h"
#include "linjeregler.h"
#include "messages.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

Tdeltagerform::Tdeltagerform(const DataFolders& folders, TspmForm& spm, QWidget* parent)
    : FileEditor(spm, parent), m_folders(folders) {
    setWindowTitle(QStringLiteral("Deltagere"));
    makeActions();

    layOut(makeFileSide(), makeEntrySide());

    connectActions();
    // After the layout, since it changes only the push buttons that are already children of the
    // dialog.
    noDefaultButtons();
    setMinimumSize(464, 439);
    resize(464, 439);
    // Sets the actions' starting enabled state from the still empty fields.
    updateActions();
}

void Tdeltagerform::makeActions() {
    AloadDeltagerfil = mainAction(QStringLiteral("Indfør og luk"));
    AmakeFile = mainAction(QStringLiteral("Gem fil"));
    AinsertDeltager = mainAction(QStringLiteral("Indsæt"));
    aNyDeltagerfil = mainAction(QStringLiteral("Skriv ny deltagerfil"));
    aNyDeltagerfil->setToolTip(QStringLiteral("Klargør til ny deltagerfil"));
    aNyDeltagerfil->setStatusTip(aNyDeltagerfil->toolTip());
    aSlet = toolAction(QStringLiteral("Slet valgte emne"), Glyph::Remove);
    aFlytUp = toolAction(QStringLiteral("Flyt valgte emne op i listen"), Glyph::Up);
    aFlytNed = toolAction(QStringLiteral("Flyt valgte emne ned i listen"), Glyph::Down);
    aDeltagerSletFil = toolAction(QStringLiteral("Flyt valgte fil til lager"), Glyph::Store);
    aDeltagerRedigerFilnavn = toolAction(QStringLiteral("Rediger valgte filnavn"), Glyph::EditName);
    aDeltagerRename = toolAction(QStringLiteral("Omdøb valgte fil"), Glyph::Rename);
}

QWidget* Tdeltagerform::makeFileSide() {
    deltagerListe = new FileListBox;
    renameEdit = new QLineEdit;
    renameEdit->setFixedWidth(133);
    renameEdit->setAccessibleName(QStringLiteral("Nyt filnavn"));
    auto* filBar = new ToolRow;
    filBar->addButton(aDeltagerSletFil);
    filBar->addButton(aDeltagerRedigerFilnavn);
    filBar->addWidget(renameEdit);
    filBar->addButton(aDeltagerRename);
    deltagerEdit = new QLineEdit;
    deltagerEdit->setReadOnly(true);
    infoKnap = infoButton(QStringLiteral("Deltagere"), QStringLiteral("Information om deltagere"));
    Button1 = actionButton(AloadDeltagerfil);

    auto* side = new QWidget;
    side->setFixedWidth(225);
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(etiket(QStringLiteral("&Deltagerfiler"), deltagerListe));
    v->addWidget(deltagerListe, 1);
    v->addWidget(filBar);
    v->addWidget(etiket(QStringLiteral("&Valgt deltagerfil"), deltagerEdit));
    v->addWidget(deltagerEdit);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(infoKnap);
    knapper->addWidget(Button1, 1);
    v->addLayout(knapper);
    return side;
}

QWidget* Tdeltagerform::makeEntrySide() {
    delEdit = new QLineEdit;
    Knap2 = actionButton(AinsertDeltager);
    delListe = new EntryBox(entries);
    auto* entryBar = new ToolRow;
    QToolButton* tekstKnap = entryBar->addButton(aNyDeltagerfil);
    tekstKnap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tekstKnap->setFixedWidth(116);
    entryBar->addButton(aSlet);
    entryBar->addButton(aFlytUp);
    entryBar->addButton(aFlytNed);
    filnavnEdit = new QLineEdit;
    Knap3 = actionButton(AmakeFile);
    Knap4 = new QPushButton(QStringLiteral("Luk"));

    auto* side = new QWidget;
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(etiket(QStringLiteral("Deltager &navn"), delEdit));
    addEditRow(v, delEdit, Knap2);
    v->addWidget(etiket(QStringLiteral("&Indførte deltagere"), delListe));
    v->addWidget(delListe, 1);
    v->addWidget(entryBar);
    v->addWidget(etiket(QStringLiteral("&Filnavn"), filnavnEdit));
    addEditRow(v, filnavnEdit, Knap3);
    auto* bund = new QHBoxLayout;
    bund->addStretch();
    bund->addWidget(Knap4);
    v->addLayout(bund);
    return side;
}

void Tdeltagerform::connectActions() {
    bindEntries(delListe, entries, aSlet, aFlytUp, aFlytNed);
    enterRuns(delEdit, AinsertDeltager);
    enterRuns(filnavnEdit, AmakeFile);
    enterRuns(renameEdit, aDeltagerRename);
    watch(deltagerEdit);

    connect(deltagerListe, &QListWidget::currentRowChanged, this, &Tdeltagerform::updateActions);
    connect(deltagerListe, &FileListBox::valgt, this, &Tdeltagerform::vaelgFil);
    // A double click chooses the file and closes with OK only when choosing put a name in
    // deltagerEdit.
    connect(deltagerListe, &FileListBox::dobbeltKlik, this, [this] {
        choose(deltagerListe, deltagerEdit);
        if (!deltagerEdit->text().isEmpty())
            accept();
    });
    // Accepting only closes the dialog; EditorGateway reads the chosen file afterwards.
    connect(AloadDeltagerfil, &QAction::triggered, this, &QDialog::accept);
    connect(Knap4, &QPushButton::clicked, this, &QDialog::reject);
    connect(aNyDeltagerfil, &QAction::triggered, this, [this] {
        clearAll();
        delEdit->setFocus();
    });

    connect(AinsertDeltager, &QAction::triggered, this, [this] {
        // A pasted list of names becomes one entry a name.
        const QStringList navne = indtastning(delEdit->text(), true, false);
        // With no name left nothing is added and delEdit keeps its text.
        if (navne.isEmpty())
            return;
        appendEntries(navne);
        delEdit->clear();
    });
    naarUdfoert(AmakeFile, [this] {
        // save gives an empty string on success and otherwise the reason, which is shown while the
        // entries stay for another try.
        const QString why = entries.save(m_folders.deltagerDir, filnavnEdit->text());
        if (!why.isEmpty()) {
            Messages::info(why, this);
            return;
        }
        // Refilled so the new file appears in the list.
        loadDeltagerfiler();
    });

    naarUdfoert(aDeltagerSletFil, [this] {
        // Moves the selected file from the participant folder to the store folder; when that fails
        // the form stays as it is.
        if (!shelving.shelve(m_folders.deltagerDir, m_folders.lagerDir, deltagerListe->valgtFil()))
            return;
        // The entries may have come from the moved file, so the fields are emptied before the list
        // is refilled.
        clearAll();
        loadDeltagerfiler();
    });
    connect(aDeltagerRedigerFilnavn, &QAction::triggered, this,
            [this] { renameEdit->setText(deltagerListe->valgtNavn()); });
    naarUdfoert(aDeltagerRename, [this] {
        // renameEdit is cleared whether or not the rename worked; only a successful rename empties
        // the form and refills the list.
        if (shelving.rename(m_folders.deltagerDir, deltagerListe->valgtFil(), renameEdit->text())) {
            clearAll();
            loadDeltagerfiler();
        }
        renameEdit->clear();
    });
}

void Tdeltagerform::vaelgFil() {
    const QString navn = deltagerListe->valgtNavn();
    // No file selected: the entries and the chosen name are emptied, but filnavnEdit keeps its
    // text.
    if (navn.isEmpty()) {
        entries.clear();
        showEntries();
        deltagerEdit->clear();
        return;
    }
    const QString sti = stiTil(m_folders.deltagerDir, deltagerListe->valgtFil());
    // A file that is no longer on disk drops out of the list.
    if (!QFileInfo(sti).isFile()) {
        {
            // Signals are blocked so that removing the row and clearing the selection do not
            // re-enter this method or updateActions through the list's signals.
            const QSignalBlocker blocker(deltagerListe);
            // takeItem hands the item over, so it is deleted here.
            delete deltagerListe->takeItem(deltagerListe->currentRow());
            deltagerListe->setCurrentRow(-1);
        }
        entries.clear();
        showEntries();
        deltagerEdit->clear();
        filnavnEdit->clear();
        Messages::info(QStringLiteral("Filen blev ikke fundet."), this);
        return;
    }
    // When loading fails only deltagerEdit is emptied here.
    if (!loadEntries(entries, sti, Deltagerfil::maksBytes, QStringLiteral("deltagerfil"))) {
        deltagerEdit->clear();
        return;
    }
    showEntries();
    choose(deltagerListe, deltagerEdit);
    // The file's name goes to filnavnEdit, so Gem fil writes back under the same name unless it is
    // changed.
    filnavnEdit->setText(navn);
}

void Tdeltagerform::loadDeltagerfiler() {
    fillFileList(deltagerListe, deltagerEdit, m_folders.deltagerDir);
}

void Tdeltagerform::clearAll() {
    renameEdit->clear();
    deltagerEdit->clear();
    delEdit->clear();
    entries.clear();
    showEntries();
    filnavnEdit->clear();
}

void Tdeltagerform::updateActions() {
    // Saving needs names in the list and a file name; renaming needs a selected file and a new
    // name.
    const bool file = deltagerListe->currentRow() >= 0;
    AloadDeltagerfil->setEnabled(!deltagerEdit->text().isEmpty());
    AinsertDeltager->setEnabled(!Linjeregler::renset(delEdit->text()).isEmpty());
    AmakeFile->setEnabled(entries.count() > 0 && !filnavnEdit->text().isEmpty());
    aSlet->setEnabled(entries.hasCurrent());
    aFlytUp->setEnabled(entries.canMoveUp());
    aFlytNed->setEnabled(entries.canMoveDown());
    aDeltagerSletFil->setEnabled(file);
    aDeltagerRedigerFilnavn->setEnabled(file);
    aDeltagerRename->setEnabled(file && !renameEdit->text().isEmpty());
}
