/*
 * Presents the schema grid to assistive technology as a table. TSkemaTilgang adds Qt's table
 * interface on top of the grid accessibility of TGitterTilgang, and fills that class's hooks with
 * the cells' roles, names, states and rectangles. Rows are computed from the cell count and
 * AntalVandret, and a row and column map to a child in the grid's numbering direction. No cell can
 * be selected or pressed, and the hovered cell is reported as the lit one.
 */
#include "skematilgang.h"

#include "gittertilgang.h"
#include "skema.h"

namespace {

// A table of rows and columns: the scoreboard's name and points of each player.
class TSkemaTilgang : public TGitterTilgang, public QAccessibleTableInterface {
public:
    explicit TSkemaTilgang(TXMusOver* s) : TGitterTilgang(s) {}

    // Only the table interface is answered here; every other type goes to the base.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return TGitterTilgang::interface_cast(t);
    }

    // QAccessibleTableInterface: cells by row and column, nothing selectable.
    int columnCount() const override { return qMax(Skema()->AntalVandret(), 1); }
    // Rounded up, with columnCount at least 1 so the division is defined: 8 cells in 2 columns
    // give 4 rows, and 7 cells give 4 as well.
    int rowCount() const override { return (AntalBorn() + columnCount() - 1) / columnCount(); }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        // Column-major under NumLodret: with 4 rows, row 1 column 1 is child 5; row-major with 2
        // columns, the same cell is child 3.
        return child(Skema()->NumLodret() ? column * rowCount() + row
                                          : row * columnCount() + column);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override {
        // A column is named after its first-row cell, and a row after its first-column cell; out
        // of range gives an empty string.
        const QAccessibleInterface* c = cellAt(0, column);
        return c ? c->text(QAccessible::Name) : QString();
    }
    QString rowDescription(int row) const override {
        const QAccessibleInterface* c = cellAt(row, 0);
        return c ? c->text(QAccessible::Name) : QString();
    }
    // No cell can be selected, so every selection query is empty and every change is refused.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessible::Role GitterRolle() const override { return QAccessible::Table; }

    int AntalBorn() const override {
        // Capped at the field array's size, so the per-cell hooks never index past it.
        return qMin(Skema()->AntalFelter(), int(Skema()->Felt().size()));
    }
    QAccessible::Role FeltRolle(int i) const override {
        const TXFelt& f = Skema()->Felt().at(i);
        if (!f.SkemaFelt)
            return QAccessible::Cell;
        // SkemaFelt cells are headers: column headers among the first AntalVandret indexes, row
        // headers further down.
        return i < Skema()->AntalVandret() ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QString FeltNavn(int i) const override { return Skema()->TekstListe().value(i); }
    QAccessible::State FeltTilstand(int i) const override {
        const TXMusOver* s = Skema();
        const TXFelt& f = s->Felt().at(i);
        // A NoRespons cell is offered as neither focusable nor selectable.
        QAccessible::State t = FeltSitTilstand(f.FSit, FeltRolle(i), s->hasFocus(),
                                               i == s->GetOverNr(), s->TabStop() && !f.NoRespons);
        t.selectable = t.selectable && !f.NoRespons;
        return t;
    }
    QRect FeltRekt(int i) const override { return Skema()->Felt().at(i).YR.ToQRectInclusive(); }
    // Cells cannot be pressed through accessibility.
    bool KanTrykkes(int) const override { return false; }
    void Tryk(int) override {}
    // The lit cell is the hovered one, or -1 when there is none.
    int LystFelt() const override { return Skema()->GetOverNr(); }

    // A grid that reacts to nothing only shows: it reads as read-only, not as
    // unavailable (the board's scoreboard is a disabled control).
    QAccessible::State state() const override {
        QAccessible::State s = TGitterTilgang::state();
        if (!Skema()->isEnabled()) {
            s.disabled = false;
            s.readOnly = true;
        }
        return s;
    }

private:
    TXMusOver* Skema() const { return static_cast<TXMusOver*>(widget()); }
};

} // namespace

void InstallerSkemaTilgang() {
    // Called from the TXMusOver constructor.
    InstallerTilgang<TXMusOver, TSkemaTilgang>();
}
