#include "entrybox.h"

#include "entrylist.h"

#include <QAbstractListModel>

class EntryModel : public QAbstractListModel {
public:
    EntryModel(const EntryList& entries, QObject* parent)
        : QAbstractListModel(parent), m_entries(entries) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_entries.count();
    }
    // The view asks for every row's index at each layout; the base class's check goes
    // through two virtual calls a row.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (column != 0 || parent.isValid() || row < 0 || row >= m_entries.count())
            return {};
        return createIndex(row, 0);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_entries.lines().at(index.row());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // As a plain list box's rows: selectable, not editable in place.
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled |
               Qt::ItemIsDragEnabled;
    }

    void changedAll() {
        beginResetModel();
        endResetModel();
    }
    void append(int antal, const std::function<void()>& change) {
        const int first = m_entries.count();
        beginInsertRows({}, first, first + antal - 1);
        change();
        endInsertRows();
    }
    void remove(int row, const std::function<void()>& change) {
        beginRemoveRows({}, row, row);
        change();
        endRemoveRows();
    }
    void changed(int first, int last) {
        emit dataChanged(index(first, 0), index(last, 0), {Qt::DisplayRole, Qt::EditRole});
    }

private:
    const EntryList& m_entries;
};

EntryBox::EntryBox(const EntryList& entries, QWidget* parent)
    : QListView(parent), m_model(new EntryModel(entries, this)) {
    setModel(m_model);
    // Every row is one line of text: with one height for all, the rows are laid out
    // without asking each for its size.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
}

int EntryBox::count() const {
    return m_model->rowCount();
}

int EntryBox::currentRow() const {
    return currentIndex().row();
}

void EntryBox::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void EntryBox::changedAll() {
    m_model->changedAll();
}

void EntryBox::append(int antal, const std::function<void()>& change) {
    if (antal > 0)
        m_model->append(antal, change);
}

void EntryBox::remove(int row, const std::function<void()>& change) {
    if (row < 0 || row >= count())
        return;
    // With nothing selected the view need not move the selection onto the next row
    // while the row goes, which would lay out every row once more.
    setCurrentRow(-1);
    m_model->remove(row, change);
}

void EntryBox::changed(int first, int last) {
    m_model->changed(first, last);
}

// The list view lays out every row again for any changed text, at 100 000 rows most of a
// move's cost. With rows of one height that are all as wide as the last one, a new text
// in any other row moves nothing: that row is only drawn again.
void EntryBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles) {
    if (uniformItemSizes() && bottomRight.row() < count() - 1)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        QListView::dataChanged(topLeft, bottomRight, roles);
}
