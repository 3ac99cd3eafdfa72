/*
 * Builds the non-modal settings dialog with three tabs: the wheel's contents, the game's sounds
 * and the design. Wheel and design controls write straight into the shared options as they change,
 * while the slots' indexes and the volume position reach the options only through
 * storeSoundChoices. The sound tab lists the WAV files of lydDir after a "Ingen lyd" row, and the
 * same texts fill all six slot boxes, so a slot's index is a row of lydfilBox that lydfil turns
 * into a path. lydeValgt hands each slot's file to Spillyde and tells the shared player which
 * files to keep decoded, and the test buttons play through that same player. Any wheel change
 * enables makeKnap, whose click rebuilds the wheel through the makeLykkehjulet callback.
 */
#include "egenskabsform.h"

#include "fileops.h"
#include "messages.h"
#include "options.h"
#include "spillyde.h"
#include "styles.h"
#include "tavlixerror.h"
#include "tavlixregler.h"
#include "themeicon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The sound test buttons' picture: a green triangle with a light rim, seen on a dark
// button as well as on a light one.
QIcon afspilIkon() {
    return tegnetIkon(
        QStringLiteral("media-playback-start"),
        [](QPainter& p, int side) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 90, 40));
            // The triangle is inset by 18% of the side and moved one pixel right: at side 16, m is
            // 2.88 and the points are (3.88, 2.88), (13.12, 8) and (3.88, 13.12).
            const qreal m = side * 0.18;
            p.drawPolygon(QPolygonF({{m + 1, m}, {side - m, side / 2.0}, {m + 1, side - m}}));
        },
        true);
}

// Highest lydBar position; lydstyrke turns a position into a volume and styrkeHint into a
// percentage.
constexpr int maxStyrke = 28;
// The range that antalLykkeChanged clamps the wheel's count of point values into, quoted in the
// label on the wheel page.
constexpr int minAntalLykke = Regler::minPointVaerdier;
constexpr int maxAntalLykke = Regler::maksValgtePointVaerdier;

// Text of row 0 in lydfilBox and, after a successful listing, in each slot box, so index 0 means
// silence and file rows start at 1.
const QString ingenLyd = QStringLiteral("Ingen lyd");

// The hint shows as tool tip and in the control panel's status bar.
void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

QLabel* boldLabel(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Label's mnemonic puts the focus in buddy, and a screen reader names buddy by it
// (lists and combo boxes take no name from a label by themselves).
QLabel* navngiv(QLabel* label, QWidget* buddy) {
    label->setBuddy(buddy);
    // The name without mnemonic markers: "&Lyde" names its buddy "Lyde".
    buddy->setAccessibleName(label->text().remove(QLatin1Char('&')));
    return label;
}

QFrame* separator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

Tegenskabsform::Tegenskabsform(TavlixOptions& options, const QString& lydDir, Spillyde& lyde,
                               QWidget* parent)
    : QDialog(parent), m_options(options), m_lydDir(lydDir), m_lyde(lyde) {
    setWindowTitle(QStringLiteral("Egenskaber"));
    // Kept above other windows and non-modal, so the game window stays usable while the settings
    // are open.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    setFont(tahoma);
    setFixedSize(455, 569);

    PageControl = new QTabWidget(this);
    PageControl->addTab(makeLykkehjulPage(PageControl), QStringLiteral("Lykke&hjulet"));
    PageControl->addTab(makeLydePage(PageControl), QStringLiteral("L&yde"));
    PageControl->addTab(makeDesignPage(PageControl), QStringLiteral("&Design"));

    infoKnap = new QPushButton(QStringLiteral("Info"));
    infoKnap->setObjectName(QStringLiteral("infoKnap"));
    setHint(infoKnap, QStringLiteral("Information om egenskaber"));
    lukKnap = new QPushButton(QStringLiteral("Luk"));
    lukKnap->setObjectName(QStringLiteral("lukKnap"));
    auto* strip = new QWidget;
    strip->setFixedHeight(25);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->addWidget(infoKnap);
    stripLayout->addStretch();
    stripLayout->addWidget(lukKnap);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addWidget(strip);

    // Luk only hides, so the dialog and its controls' values remain until it is shown again.
    connect(lukKnap, &QPushButton::clicked, this, &QWidget::hide);
    connect(infoKnap, &QPushButton::clicked, this, [this] {
        // The callback is optional; without it Info does nothing.
        if (helpInfo)
            helpInfo(QStringLiteral("Egenskaber"));
    });

    // Setting the controls from the stored values runs their change handlers,
    // so values that differ from the designed ones leave makeKnap enabled.
    hentLydfiler();
    CheckBox01->setChecked(m_options.medtagXtur);
    CheckBox02->setChecked(m_options.medtagUtur);
    CheckBox03->setChecked(m_options.medtagGet);
    CheckBox04->setChecked(m_options.medtagFalit);
    antalLykkeEdit->setText(QString::number(m_options.antalLykke));

    // Only the chosen sounds and the one being tried are kept decoded in memory.
    lydeValgt();
    // Connected only after hentLydfiler has set the six stored indexes, so those calls do not each
    // run lydeValgt; the single call above covers them.
    for (QComboBox* box : m_slots)
        connect(box, &QComboBox::currentIndexChanged, this, &Tegenskabsform::lydeValgt);
    connect(lydfilBox, &QListWidget::currentRowChanged, this, &Tegenskabsform::lydeValgt);
}

Tegenskabsform::~Tegenskabsform() = default;

QWidget* Tegenskabsform::makeLykkehjulPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("Bestem elementer der skal medtages i lykkehjulet.")));

    const auto checkBox = [this, layout](const char* name, const QString& text, bool& field) {
        auto* box = new QCheckBox(text);
        box->setObjectName(QLatin1String(name));
        // field is a reference into m_options, so each toggle writes the option at once; any
        // toggle, even back to the stored value, enables makeKnap.
        connect(box, &QCheckBox::toggled, this, [this, &field](bool checked) {
            field = checked;
            makeKnap->setEnabled(true);
        });
        layout->addWidget(box);
        return box;
    };
    CheckBox01 = checkBox("CheckBox01", QStringLiteral("Ekstra tur: Spilleren får en ekstra tur"),
                          m_options.medtagXtur);
    CheckBox02 = checkBox("CheckBox02", QStringLiteral("Utur: Spilleren mister sin tur"),
                          m_options.medtagUtur);
    CheckBox03 = checkBox("CheckBox03", QStringLiteral("Gæt hele begrebet"), m_options.medtagGet);
    CheckBox04 = checkBox("CheckBox04", QStringLiteral("Falit: Spilleren mister alle point"),
                          m_options.medtagFalit);

    auto* antalLabel = new QLabel(QStringLiteral("&Antal elementer i lykkehjulet uden ovennævnte. "
                                                 "Værdi mellem %1 og %2 begge medregnet.")
                                      .arg(minAntalLykke)
                                      .arg(maxAntalLykke));
    antalLabel->setWordWrap(true);
    antalLabel->setFixedWidth(280);
    antalLykkeEdit = new QLineEdit(QString::number(maxAntalLykke));
    antalLykkeEdit->setObjectName(QStringLiteral("antalLykkeEdit"));
    antalLykkeEdit->setFixedWidth(30);
    navngiv(antalLabel, antalLykkeEdit);
    // eventFilter drops typed non-digits before they reach the edit; textChanged then clamps and
    // stores the value.
    antalLykkeEdit->installEventFilter(this);
    connect(antalLykkeEdit, &QLineEdit::textChanged, this, &Tegenskabsform::antalLykkeChanged);
    auto* antalRow = new QHBoxLayout;
    antalRow->addWidget(antalLabel);
    antalRow->addWidget(antalLykkeEdit, 0, Qt::AlignTop);
    antalRow->addStretch();
    layout->addLayout(antalRow);

    makeKnap = new QPushButton(QStringLiteral("Gennemfør straks forandringer"));
    makeKnap->setObjectName(QStringLiteral("makeKnap"));
    makeKnap->setFixedWidth(215);
    // Disabled until a wheel setting changes; nothing in this dialog disables it again after a
    // click.
    makeKnap->setEnabled(false);
    connect(makeKnap, &QPushButton::clicked, this, &Tegenskabsform::makeKnapClick);
    layout->addWidget(makeKnap, 0, Qt::AlignRight);
    layout->addStretch();
    return page;
}

QWidget* Tegenskabsform::makeLydePage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* left = new QWidget(page);
    left->setFixedWidth(177);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    QLabel* lyde = boldLabel(QStringLiteral("&Lyde"));
    leftLayout->addWidget(lyde);
    lydBar = new QScrollBar(Qt::Horizontal);
    lydBar->setObjectName(QStringLiteral("lydBar"));
    // Positions 0..28, one per arrow key and two per page step.
    lydBar->setRange(0, maxStyrke);
    lydBar->setSingleStep(1);
    lydBar->setPageStep(2);
    setHint(lydBar, QStringLiteral("Lydstyrke"));
    connect(lydBar, &QScrollBar::valueChanged, this, &Tegenskabsform::lydBarChange);
    // Reached by Tab and its label's mnemonic; the arrow keys set the volume.
    lydBar->setFocusPolicy(Qt::StrongFocus);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(navngiv(new QLabel(QStringLiteral("Lyd&styrke")), lydBar));
    barRow->addWidget(lydBar, 1);
    leftLayout->addLayout(barRow);

    lydfilBox = new QListWidget;
    lydfilBox->setObjectName(QStringLiteral("lydfilBox"));
    connect(lydfilBox, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 (the list cleared) leaves alarmIndex at the last real row while playKnap is
        // disabled.
        if (row >= 0)
            alarmIndex = row;
        // Afspil is enabled only for a real file, not for row 0 or no row; the signal lets other
        // commands follow the same state.
        playKnap->setEnabled(lydfilValgt());
        emit lydfilValgtChanged(lydfilValgt());
    });
    connect(lydfilBox, &QListWidget::itemDoubleClicked, this, [this] {
        // Plays alarmIndex, which the row handler set when the item was clicked; on "Ingen lyd"
        // lydfil gives no path and nothing plays.
        if (lydfilBox->currentRow() >= 0)
            playLydfil();
    });
    navngiv(lyde, lydfilBox);
    leftLayout->addWidget(lydfilBox, 1);
    playKnap = new QPushButton(QStringLiteral("Afspil"));
    playKnap->setObjectName(QStringLiteral("playKnap"));
    setHint(playKnap, QStringLiteral("Afspil valgte lydfil"));
    playKnap->setEnabled(false);
    connect(playKnap, &QPushButton::clicked, this, &Tegenskabsform::playLydfil);
    leftLayout->addWidget(playKnap);

    auto* right = new QWidget(page);
    right->setFixedWidth(238);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    // Pointers to the members, so makeSlot can assign each new box through its reference
    // parameter; m_slots is filled after the call, once the member holds the box.
    QComboBox** boxes[] = {&lydbox1, &lydbox2, &lydbox3, &lydbox4, &lydbox5, &lydbox6};
    // slot is 1-based to match the object names lydbox1..lydbox6 and the labels' index slot - 1.
    for (int slot = 1; slot <= 6; ++slot) {
        if (slot > 1)
            rightLayout->addWidget(separator());
        rightLayout->addWidget(makeSlot(slot, *boxes[slot - 1], right));
        m_slots[slot - 1] = *boxes[slot - 1];
    }
    rightLayout->addStretch();

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(left);
    layout->addWidget(right);
    return page;
}

QWidget* Tegenskabsform::makeSlot(int slot, QComboBox*& box, QWidget* parent) {
    // With the mnemonics of the six sound boxes.
    static const char* const labels[] = {"&Rigtigt bogstav", "&Forkert bogstav", "&U-tur",
                                         "&X-Tur",           "H&ele ordet",      "F&alit"};
    // The designed items; building the sound-file list replaces them.
    static const QStringList designed = {QStringLiteral("Beeth9"),
                                         QStringLiteral("DingDong"),
                                         QStringLiteral("Klokkespil"),
                                         QStringLiteral("Melodi"),
                                         QStringLiteral("Ohhnoo"),
                                         QStringLiteral("Promenade"),
                                         QStringLiteral("Ringeklokke"),
                                         QStringLiteral("Stortromme"),
                                         QStringLiteral("Strengefanfare"),
                                         QStringLiteral("Telefonlyd"),
                                         QStringLiteral("Tromme"),
                                         QStringLiteral("Trumpet"),
                                         QStringLiteral("Zylo")};

    auto* widget = new QWidget(parent);
    // Assigns the caller's member through the reference; the test button's lambda below captures
    // the pointer value.
    box = new QComboBox(widget);
    box->setObjectName(QStringLiteral("lydbox%1").arg(slot));
    box->setMaxVisibleItems(24);
    box->setFixedWidth(145);
    // Placeholder items that hentLydfiler replaces; if listing the files fails they stay.
    box->addItems(designed);
    auto* test = new QPushButton;
    test->setObjectName(QStringLiteral("playknap%1").arg(slot));
    test->setIcon(afspilIkon());
    setHint(test, QStringLiteral("Test alarmen"));
    // Tests the slot's current choice once; lydfil gives no path for index 0 or -1, so those are
    // silent.
    connect(test, &QPushButton::clicked, this, [this, box] { playAlarm(box->currentIndex(), 1); });

    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* overskrift = boldLabel(QString::fromUtf8(labels[slot - 1]));
    navngiv(overskrift, box);
    layout->addWidget(overskrift);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Lydfil")));
    row->addWidget(box);
    row->addWidget(test);
    row->addStretch();
    layout->addLayout(row);
    return widget;
}

QWidget* Tegenskabsform::makeDesignPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    QLabel* overskrift = boldLabel(QStringLiteral("Desi&gn"));
    layout->addWidget(overskrift);
    designBox = new QComboBox(page);
    navngiv(overskrift, designBox);
    designBox->setObjectName(QStringLiteral("designBox"));
    designBox->setEditable(false);
    connect(designBox, &QComboBox::activated, this, &Tegenskabsform::designBoxChange);
    layout->addWidget(designBox);
    layout->addStretch();
    return page;
}

void Tegenskabsform::hentLydfiler() {
    QStringList files;
    bool listed = true;
    try {
        // A TavlixError from the listing makes the dialog report and hide, and the slot boxes keep
        // their designed items.
        files = FileOps::listFiles(m_lydDir, QStringLiteral(".wav"));
    } catch (const TavlixError&) {
        listed = false;
        Messages::info(QStringLiteral("Der opstod en fejl under filindlæsningen."), this);
        hide();
    }
    if (listed) {
        lydfilBox->clear();
        lydfilBox->addItem(ingenLyd);
        for (const QString& file : std::as_const(files)) {
            // The shown name drops the last four characters, the extension: "Tromme.wav" shows as
            // "Tromme".
            auto* item = new QListWidgetItem(file.chopped(4), lydfilBox);
            // The real name, so a file named "X.WAV" is found where names are case-sensitive.
            item->setData(Qt::UserRole, file);
        }
        // Starts with "Ingen lyd" selected, so playKnap is disabled until a file is chosen.
        lydfilBox->setCurrentRow(0);
        // Every slot box gets the same texts as lydfilBox, so a slot's index is a row of lydfilBox
        // and lydfil can resolve it.
        QStringList items;
        for (int i = 0; i < lydfilBox->count(); ++i)
            items << lydfilBox->item(i)->text();
        for (QComboBox* box : m_slots) {
            box->clear();
            box->addItems(items);
        }
    }
    // Also after a failed listing, so the stored choices are written back unchanged.
    const int lydIndex[] = {m_options.lydIndex1, m_options.lydIndex2, m_options.lydIndex3,
                            m_options.lydIndex4, m_options.lydIndex5, m_options.lydIndex6};
    for (int i = 0; i < 6; ++i)
        m_slots[i]->setCurrentIndex(lydIndex[i]); // an index beyond the list selects nothing
    // setValue clamps to 0..28 and emits valueChanged only when the position changes; the explicit
    // setLydstyrke covers a stored 0, so the player gets the stored volume in every case.
    lydBar->setValue(m_options.styrkePos);
    setLydstyrke(lydBar->value());
}

void Tegenskabsform::storeSoundChoices() {
    int* lydIndex[] = {&m_options.lydIndex1, &m_options.lydIndex2, &m_options.lydIndex3,
                       &m_options.lydIndex4, &m_options.lydIndex5, &m_options.lydIndex6};
    for (int i = 0; i < 6; ++i)
        *lydIndex[i] = m_slots[i]->currentIndex();
    m_options.styrkePos = lydBar->value();
}

void Tegenskabsform::playEvent(int playNo) {
    m_lyde.playEvent(playNo);
}

QString Tegenskabsform::lydfil(int aIndex) const {
    // 0 is "Ingen lyd"; a slot with nothing selected (-1) is silent as well.
    if (aIndex <= 0 || aIndex >= lydfilBox->count())
        return {};
    // The item's UserRole data is the listed file name, joined to lydDir to give the path the
    // player opens.
    return QDir(m_lydDir).filePath(lydfilBox->item(aIndex)->data(Qt::UserRole).toString());
}

void Tegenskabsform::lydeValgt() {
    // The row of lydfilBox comes first, so the file being tried is kept loaded with the six chosen
    // ones.
    QList<int> indexes{lydfilBox->currentRow()};
    for (int i = 0; i < int(m_slots.size()); ++i) {
        indexes << m_slots[i]->currentIndex();
        // Event i + 1 gets slot i's file, empty for silence, which Spillyde::playEvent then skips.
        m_lyde.setFil(i + 1, lydfil(indexes.last()));
    }
    QStringList paths;
    for (int index : std::as_const(indexes)) {
        const QString path = lydfil(index);
        // Empty paths are left out and duplicates kept once: slots on rows 2, 2 and 0 with row 5
        // being tried give two paths.
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    // The player lets go of every file not in paths, so a file tried and then left is dropped at
    // the next change.
    m_lyde.player().keepLoaded(paths);
}

void Tegenskabsform::playAlarm(int aIndex, int aAntal) {
    const QString path = lydfil(aIndex);
    if (path.isEmpty())
        return;
    // aAntal 0 plays once; a negative count starts nothing, since the loop never runs.
    const int starts = aAntal == 0 ? 1 : aAntal;
    for (int i = 0; i < starts; ++i)
        m_lyde.player().play(path);
}

void Tegenskabsform::playLydfil() {
    playAlarm(alarmIndex, alarmAntal);
}

bool Tegenskabsform::lydfilValgt() const {
    return lydfilBox->currentRow() > 0;
}

double Tegenskabsform::lydstyrke(int position) {
    // Position 28 gives 28 × 2304 / 65535 ≈ 0.984 and 14 gives ≈ 0.492; dividing by 65535.0 makes
    // the result a double.
    return position * 2304 / 65535.0;
}

QString Tegenskabsform::styrkeHint(int position) {
    // Percent of the bar's full range, rounded: 7 gives 25% and 1 gives 4% (3.57 rounded).
    return QStringLiteral("Lydstyrke: %1%").arg(qRound(position * 100.0 / maxStyrke));
}

void Tegenskabsform::setLydstyrke(int position) {
    m_lyde.player().setVolume(lydstyrke(position));
}

void Tegenskabsform::lydBarChange(int position) {
    // The volume changes at once; m_options.styrkePos changes only in storeSoundChoices.
    setLydstyrke(position);
    setHint(lydBar, styrkeHint(position));
}

void Tegenskabsform::antalLykkeChanged(const QString& text) {
    // An emptied field changes nothing, not even makeKnap, so the user can clear it and retype.
    if (text.isEmpty())
        return;
    makeKnap->setEnabled(true);
    bool ok = false;
    int value = text.toInt(&ok);
    // toInt fails for text with non-digits and for digit strings too long for an int, such as
    // "99999999999".
    if (!ok) {
        // Only digits get past the keyboard; pasted text may still be anything.
        const bool digitsOnly =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
        if (!digitsOnly) {
            Messages::error(
                QStringLiteral("'%1' er ikke et gyldigt tal.").arg(Messages::citat(text)), this);
            return;
        }
        value = maxAntalLykke; // too many digits for an int: far above the range
    }
    // Out-of-range numbers are stored clamped while the field keeps what was typed until
    // makeKnapClick writes the stored count back: "0" stores minAntalLykke.
    m_options.antalLykke = std::clamp(value, minAntalLykke, maxAntalLykke);
}

void Tegenskabsform::makeKnapClick() {
    // Shows the clamped count the wheel will use; the text change reruns antalLykkeChanged, which
    // stores the same value again.
    antalLykkeEdit->setText(QString::number(m_options.antalLykke));
    // The options are already written, so without the callback only the rebuild is skipped.
    if (makeLykkehjulet)
        makeLykkehjulet();
}

void Tegenskabsform::fyldDesignliste() {
    if (m_options.designname.isEmpty())
        m_options.designname = Regler::standardDesign;
    designBox->clear();
    designBox->addItems(Styles::names());
    // MatchFixedString ignores case, as the style service does.
    designBox->setCurrentIndex(designBox->findText(m_options.designname, Qt::MatchFixedString));
    // Shows every style name without scrolling, and at least one row when no names are listed.
    designBox->setMaxVisibleItems(std::max(1, designBox->count()));
}

void Tegenskabsform::designBoxChange() {
    // activated fires on a user's choice even of the current item; a case-insensitive match with
    // the stored name returns early, so the style is not applied again.
    const QString name = designBox->currentText();
    if (name.compare(m_options.designname, Qt::CaseInsensitive) == 0)
        return;
    m_options.designname = name;
    Styles::setCurrent(name, true);
}

bool Tegenskabsform::eventFilter(QObject* watched, QEvent* event) {
    // antalLykkeEdit takes only digits from the keyboard; shortcuts and editing keys pass.
    if (watched == antalLykkeEdit && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Printable keys other than digits are swallowed by returning true; keys with empty or
        // control text, such as arrows, Backspace and Ctrl shortcuts, reach the edit.
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
