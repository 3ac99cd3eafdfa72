#pragma once

#include <QListView>
#include <functional>

class EntryList;
class EntryModel;

// The list box of an editor's entries: one row a line of its EntryList, read straight
// from the list (no item object per row), so a list of 100 000 lines opens and edits
// quickly. Every change of the list goes through one of the calls below, which tell
// the view which rows changed.
class EntryBox : public QListView {
    Q_OBJECT
public:
    explicit EntryBox(const EntryList& entries, QWidget* parent = nullptr);

    int count() const;
    // The row with the focus, -1 for none.
    int currentRow() const;
    // Makes row the current one, selected alone; -1 selects none.
    void setCurrentRow(int row);

    // The whole list was replaced: shown anew from its top, nothing selected.
    void changedAll();
    // Run change, which alters the list as the call says, and show the result. remove
    // leaves nothing selected.
    void append(int antal, const std::function<void()>& change);
    void remove(int row, const std::function<void()>& change);
    // Rows first to last were given new texts.
    void changed(int first, int last);

signals:
    void currentRowChanged(int row);

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;

private:
    EntryModel* m_model;
};
