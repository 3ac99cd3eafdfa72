/*
 * Builds and runs the topic dialog. Its left side lists the topic files of the chosen type, and
 * its right side is where a new file's categories and words are entered, checked and saved. The
 * entries live in entries, an EmneListe whose type follows the radio buttons and decides the
 * folder, the store folder and which inserts are allowed. The entry box only shows that list
 * through FileEditor's entry calls. Every action's enabled state is worked out again in
 * updateActions, which runs after edits in watched boxes, row changes in either list and each
 * entry change. The constructor must make the actions before the two sides, whose buttons are
 * built from them, and lay both out before connectActions wires their widgets.
 */
#include "emneform.h"

#include "emnefil.h"
#include "entrybox.h"
#include "filelistbox.h"
#include "messages.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Temneform::Temneform(const DataFolders& folders, TspmForm& spm, QWidget* parent)
    : FileEditor(spm, parent), m_folders(folders) {
    setWindowTitle(QStringLiteral("Tavlixs emner"));
    makeActions();

    layOut(makeFileSide(), makeEntrySide());

    connectActions();
    noDefaultButtons();
    setMinimumSize(562, 460);
    resize(562, 460);
    // Sets the first enabled states; until then every action is enabled, as a new QAction is. The
    // file list stays empty until loadEmnefiler is called.
    updateActions();
}

// Both insert actions carry the caption Indsæt; each gets its own button beside its own box in
// makeEntrySide.
void Temneform::makeActions() {
    AloadEmnefil = mainAction(QStringLiteral("Indfør og luk"));
    AmakeFile = mainAction(QStringLiteral("Gem fil"));
    AinsertKategori = mainAction(QStringLiteral("Indsæt"));
    AinsertOrd = mainAction(QStringLiteral("Indsæt"));
    // Tool actions show only their icon, with the hint as tooltip and status text.
    aSlet = toolAction(QStringLiteral("Slet valgte emne"), Glyph::Remove);
    aFlytUp = toolAction(QStringLiteral("Flyt valgte emne op i listen"), Glyph::Up);
    aFlytNed = toolAction(QStringLiteral("Flyt valgte emne ned i listen"), Glyph::Down);
    aRediger = toolAction(QStringLiteral("Rediger valgte emne"), Glyph::Edit);
    aErstat = toolAction(QStringLiteral("Indfør det redigerede emne"), Glyph::Replace);
    aEmneSletFil = toolAction(QStringLiteral("Flyt valgte fil til lager"), Glyph::Store);
    aEmneRediger = toolAction(QStringLiteral("Rediger indholdet af valgte fil"), Glyph::Open);
    aEmneRedigerFilnavn = toolAction(QStringLiteral("Rediger valgte filnavn"), Glyph::EditName);
    aEmneRename = toolAction(QStringLiteral("Omdøb valgte fil"), Glyph::Rename);
}

QWidget* Temneform::makeFileSide() {
    emnetypeValg = new QGroupBox(QStringLiteral("Vælg emne&type"));
    emnetypeKnapper = new QButtonGroup(this);
    auto* typer = new QVBoxLayout(emnetypeValg);
    for (const QString& item :
         {QStringLiteral("Med fast kategori"), QStringLiteral("Med flere kategorier")}) {
        auto* radio = new QRadioButton(item);
        // Each button's id is the number of buttons added before it, so Med fast kategori gets 0
        // and Med flere kategorier gets 1, the values emneType uses.
        emnetypeKnapper->addButton(radio, int(emnetypeKnapper->buttons().size()));
        typer->addWidget(radio);
    }
    // Checked before connectActions connects idToggled, so no handler runs here and the type stays
    // 0, as EmneListe starts.
    emnetypeKnapper->button(0)->setChecked(true);

    emneListe = new FileListBox;
    renameEdit = new QLineEdit;
    renameEdit->setFixedWidth(133);
    renameEdit->setAccessibleName(QStringLiteral("Nyt filnavn"));
    auto* filBar = new ToolRow;
    filBar->addButton(aEmneSletFil);
    filBar->addButton(aEmneRediger);
    filBar->addButton(aEmneRedigerFilnavn);
    filBar->addWidget(renameEdit);
    filBar->addButton(aEmneRename);
    emneEdit = new QLineEdit;
    emneEdit->setReadOnly(true);
    infoKnap = infoButton(QStringLiteral("Emner"), QStringLiteral("Information om emner"));
    // Knap1 follows AloadEmnefil's enabled state and triggers it when clicked.
    Knap1 = actionButton(AloadEmnefil);

    auto* side = new QWidget;
    side->setFixedWidth(251);
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(emnetypeValg);
    v->addWidget(etiket(QStringLiteral("&Emnefiler af valgte emnetype"), emneListe));
    // Only the file list grows with the dialog's height.
    v->addWidget(emneListe, 1);
    v->addWidget(filBar);
    v->addWidget(etiket(QStringLiteral("&Valgt emnefil"), emneEdit));
    v->addWidget(emneEdit);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(infoKnap);
    knapper->addWidget(Knap1, 1);
    v->addLayout(knapper);
    return side;
}

QWidget* Temneform::makeEntrySide() {
    kategoriEdit = new QLineEdit;
    ordEdit = new QLineEdit;
    // Words are cut at 30 characters by the box itself; kategoriEdit has no such limit.
    ordEdit->setMaxLength(30);
    // The box shows entries by reference and holds no copy, so every change to entries must go
    // through FileEditor's entry calls to be drawn.
    nyEmneListe = new EntryBox(entries);
    redigerEdit = new QLineEdit;
    redigerEdit->setFixedWidth(162);
    redigerEdit->setAccessibleName(QStringLiteral("Rediger valgte emne"));
    auto* entryBar = new ToolRow;
    entryBar->addButton(aSlet);
    entryBar->addButton(aFlytUp);
    entryBar->addButton(aFlytNed);
    entryBar->addButton(aRediger);
    entryBar->addWidget(redigerEdit);
    entryBar->addButton(aErstat);
    filnavnEdit = new QLineEdit;
    Knap3 = actionButton(AmakeFile);
    NytEmneKnap = new QPushButton(QStringLiteral("Ny emnefil"));
    NytEmneKnap->setToolTip(QStringLiteral("Klargør til ny emnefil"));
    NytEmneKnap->setStatusTip(NytEmneKnap->toolTip());
    Knap4 = new QPushButton(QStringLiteral("Luk"));

    auto* side = new QWidget;
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(etiket(QStringLiteral("&Kategori"), kategoriEdit));
    addEditRow(v, kategoriEdit, actionButton(AinsertKategori));
    v->addWidget(etiket(QStringLiteral("&Ord"), ordEdit));
    addEditRow(v, ordEdit, actionButton(AinsertOrd));
    v->addWidget(etiket(QStringLiteral("&Indførte ord og kategorier"), nyEmneListe));
    v->addWidget(nyEmneListe, 1);
    v->addWidget(entryBar);
    v->addWidget(etiket(QStringLiteral("&Filnavn"), filnavnEdit));
    addEditRow(v, filnavnEdit, Knap3);
    auto* bund = new QHBoxLayout;
    bund->addWidget(NytEmneKnap);
    bund->addStretch();
    bund->addWidget(Knap4);
    v->addLayout(bund);
    return side;
}

void Temneform::connectActions() {
    // After this, FileEditor's entry calls act on entries and nyEmneListe; deleting and moving
    // entries are wired there.
    bindEntries(nyEmneListe, entries, aSlet, aFlytUp, aFlytNed);
    enterRuns(kategoriEdit, AinsertKategori);
    enterRuns(ordEdit, AinsertOrd);
    enterRuns(filnavnEdit, AmakeFile);
    // enterRuns also watches each box, so typing in renameEdit or redigerEdit enables aEmneRename
    // or aErstat as soon as there is text.
    enterRuns(renameEdit, AmakeFile);
    enterRuns(redigerEdit, AmakeFile);
    // Only these three boxes refuse text with a line break; filnavnEdit and renameEdit do not.
    for (QLineEdit* edit : {kategoriEdit, ordEdit, redigerEdit})
        kunEnLinje(edit);
    // emneEdit is read-only, but choose and fillFileList change its text, and AloadEmnefil depends
    // on it.
    watch(emneEdit);

    // idToggled also fires for the button being switched off; the checked test lets only the new
    // id through. The type is set first because loadEmnefiler reads its folder from it, and then
    // the half-written entries are dropped.
    connect(emnetypeKnapper, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        entries.setEmneType(id);
        loadEmnefiler();
        clearAll();
    });
    // The file tools need a selected row, so a new row can change their state.
    connect(emneListe, &QListWidget::currentRowChanged, this, &Temneform::updateActions);
    connect(emneListe, &FileListBox::valgt, this, [this] { choose(emneListe, emneEdit); });
    // A double click chooses the file and closes with OK at once, but only when choosing gave a
    // name.
    connect(emneListe, &FileListBox::dobbeltKlik, this, [this] {
        choose(emneListe, emneEdit);
        if (!emneEdit->text().isEmpty())
            accept();
    });
    connect(AloadEmnefil, &QAction::triggered, this, &QDialog::accept);
    connect(Knap4, &QPushButton::clicked, this, &QDialog::reject);
    connect(NytEmneKnap, &QPushButton::clicked, this, &Temneform::clearAll);

    // A category must be a single line and is checked by the category rules; the cursor then moves
    // to ordEdit, since a word follows.
    connect(AinsertKategori, &QAction::triggered, this, [this] {
        const QStringList linjer = indtastning(kategoriEdit->text(), false, false);
        if (linjer.isEmpty())
            return;
        appendEntries(linjer);
        kategoriEdit->clear();
        ordEdit->setFocus();
    });
    connect(AinsertOrd, &QAction::triggered, this, [this] {
        const QStringList linjer = indtastning(ordEdit->text(), false, true);
        if (linjer.isEmpty())
            return;
        appendEntries(linjer);
        ordEdit->clear();
        // In type 1 each word completes a pair, so a category comes next; in type 0 the focus
        // stays for the next word.
        if (entries.emneType() == 1)
            kategoriEdit->setFocus();
    });
    // updateActions enables this only while an entry is selected, so current() is a valid row
    // here.
    connect(aRediger, &QAction::triggered, this,
            [this] { redigerEdit->setText(entries.lines().at(entries.current())); });
    connect(aErstat, &QAction::triggered, this, [this] {
        // The replacement is checked by the kind of slot it replaces; for example, row 1 in type 1
        // is a word.
        const QStringList linjer =
            indtastning(redigerEdit->text(), false, entries.erOrd(entries.current()));
        if (linjer.isEmpty())
            return;
        // Since more than one line is refused, a non-empty linjer holds exactly one line.
        replaceCurrentEntry(linjer.first());
        redigerEdit->clear();
    });
    // save returns a reason for a name it cannot use and writes nothing then. After a write, the
    // list is filled again so the new file appears, which also empties emneEdit.
    naarUdfoert(AmakeFile, [this] {
        const QString why = entries.save(emneDir(), filnavnEdit->text());
        if (!why.isEmpty()) {
            Messages::info(why, this);
            return;
        }
        loadEmnefiler();
    });

    // Files over Emnefil::maksBytes are refused with a message and the entries stay as they were.
    naarUdfoert(aEmneRediger, [this] {
        if (!loadEntries(entries, stiTil(emneDir(), emneListe->valgtFil()), Emnefil::maksBytes,
                         QStringLiteral("emnefil")))
            return;
        // The loaded file's name goes into filnavnEdit so that saving writes it back, and
        // showEntries redraws the whole list with nothing selected.
        filnavnEdit->setText(emneListe->valgtNavn());
        showEntries();
    });
    naarUdfoert(aEmneSletFil, [this] {
        // shelve moves the file to the store folder of the same type; the list is filled again
        // only when it succeeded.
        if (shelving.shelve(emneDir(), lagerDir(), emneListe->valgtFil()))
            loadEmnefiler();
    });
    connect(aEmneRedigerFilnavn, &QAction::triggered, this,
            [this] { renameEdit->setText(emneListe->valgtNavn()); });
    naarUdfoert(aEmneRename, [this] {
        if (shelving.rename(emneDir(), emneListe->valgtFil(), renameEdit->text()))
            loadEmnefiler();
        // renameEdit is emptied whether or not the rename succeeded.
        renameEdit->clear();
    });
}

void Temneform::loadEmnefiler() {
    fillFileList(emneListe, emneEdit, emneDir());
}

void Temneform::clearAll() {
    renameEdit->clear();
    emneEdit->clear();
    kategoriEdit->clear();
    ordEdit->clear();
    // The box was not told of the emptied list, so showEntries must follow to redraw it from
    // scratch.
    entries.clear();
    showEntries();
    redigerEdit->clear();
    filnavnEdit->clear();
}

QString Temneform::emneDir() const {
    // Any type other than 0 picks the second set of folders.
    return entries.emneType() == 0 ? m_folders.emneDir1 : m_folders.emneDir2;
}

QString Temneform::lagerDir() const {
    return entries.emneType() == 0 ? m_folders.lagerDir1 : m_folders.lagerDir2;
}

void Temneform::updateActions() {
    const bool entry = entries.hasCurrent();
    const bool file = emneListe->currentRow() >= 0;
    AloadEmnefil->setEnabled(!emneEdit->text().isEmpty());
    // Each insert depends both on its box's text and on the position in the list; in type 1 with
    // two entries, for example, only a category may be inserted.
    AinsertKategori->setEnabled(entries.kanIndsaetteKategori(kategoriEdit->text()));
    AinsertOrd->setEnabled(entries.kanIndsaetteOrd(ordEdit->text()));
    AmakeFile->setEnabled(entries.kanGemme());
    aSlet->setEnabled(entry);
    aRediger->setEnabled(entry);
    aFlytUp->setEnabled(entries.canMoveUp());
    aFlytNed->setEnabled(entries.canMoveDown());
    // Replacing needs a selected entry and a replacement text.
    aErstat->setEnabled(entry && !redigerEdit->text().isEmpty());
    aEmneSletFil->setEnabled(file);
    aEmneRediger->setEnabled(file);
    aEmneRedigerFilnavn->setEnabled(file);
    // Renaming needs a selected file and a new name.
    aEmneRename->setEnabled(file && !renameEdit->text().isEmpty());
}
