/*
 * TStruktur mirrors a Strukturmodel in a one-column tree widget and keeps two hashes that map tree
 * items to model nodes and back. The model's onChange callback drives it: a node change rebuilds
 * every item, and a selection change only moves the current item. A selection the user makes flows
 * back to the model through currentItemChanged, except while a rebuild has m_bygger set, so the
 * rebuild's own selection changes are not fed back. MusDown and MusUp turn widget coordinates into
 * nodes and leave the moving itself to the model.
 */
#include "struktur.h"

#include <QMouseEvent>
#include <QSet>

TStruktur::TStruktur(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(19);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_model.onChange = [this](bool nodes) { nodes ? byg() : foelgValg(); };
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // A null item maps to nullptr, so losing the current item also clears the model's
        // selection.
        if (!m_bygger)
            m_model.select(m_noder.value(item));
    });
}

void TStruktur::setIkoner(const QList<QIcon>& ikoner) {
    m_ikoner = ikoner;
    byg();
}

// The view follows the model whole: the trees are small.
void TStruktur::byg() {
    m_bygger = true;
    // Expanded state is recorded by node before clear() deletes the items. Nodes that are still in
    // the model open again after the rebuild; nodes that are gone are not in m_items and are
    // skipped.
    QSet<StrukturNode*> aabne;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (it.value()->isExpanded())
            aabne.insert(it.key());
    clear();
    m_noder.clear();
    m_items.clear();
    for (StrukturNode* node : m_model.dybdeFoerst()) {
        // Depth-first order puts every parent before its children, so the parent's item is already
        // in m_items here.
        auto* item = node->parent ? new QTreeWidgetItem(m_items.value(node->parent))
                                  : new QTreeWidgetItem(this);
        item->setText(0, node->tekst);
        if (node->ikon >= 0 && node->ikon < m_ikoner.size())
            item->setIcon(0, m_ikoner[node->ikon]);
        m_noder.insert(item, node);
        m_items.insert(node, item);
    }
    for (StrukturNode* node : aabne)
        if (QTreeWidgetItem* item = m_items.value(node))
            item->setExpanded(true);
    foelgValg();
    m_bygger = false;
}

void TStruktur::foelgValg() {
    QTreeWidgetItem* item = m_items.value(m_model.selected());
    setCurrentItem(item);
    if (item)
        scrollToItem(item);
}

void TStruktur::expand(StrukturNode* node) {
    if (QTreeWidgetItem* item = m_items.value(node))
        item->setExpanded(true);
}

StrukturNode* TStruktur::nodeAt(const QPoint& pos) const {
    return m_noder.value(itemAt(pos));
}

void TStruktur::MusDown(int X, int Y) {
    m_model.MusDown(nodeAt(QPoint(X, Y)));
    if (m_model.dragging())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TStruktur::MusUp(int X, int Y, bool somGrundnode) {
    if (!m_model.dragging())
        return;
    unsetCursor();
    m_model.MusUp(nodeAt(QPoint(X, Y)), somGrundnode);
}

void TStruktur::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit StrukturClick();
}
