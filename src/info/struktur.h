#pragma once

#include "strukturmodel.h"

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

// The structure tree control: shows a Strukturmodel, node icons from a list by
// icon number. A mouse click anywhere in it reports StrukturClick; moving the
// selection with the keyboard does not.
class TStruktur : public QTreeWidget {
    Q_OBJECT
public:
    explicit TStruktur(QWidget* parent = nullptr);

    Strukturmodel& model() { return m_model; }
    void setIkoner(const QList<QIcon>& ikoner);
    void expand(StrukturNode* node);
    StrukturNode* nodeAt(const QPoint& pos) const;

    // Dragging, for an owner that lets the user rearrange the tree.
    void MusDown(int X, int Y);
    void MusUp(int X, int Y, bool somGrundnode);

signals:
    void StrukturClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void byg();
    void foelgValg();

    Strukturmodel m_model;
    QList<QIcon> m_ikoner;
    QHash<QTreeWidgetItem*, StrukturNode*> m_noder;
    QHash<StrukturNode*, QTreeWidgetItem*> m_items;
    bool m_bygger = false;
};
