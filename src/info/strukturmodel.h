#pragma once

#include "textfile.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Where new nodes are attached, and where a dragged node goes, relative to a node.
enum class NodeAttachMode { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };

struct StrukturNode {
    QString tekst;
    // With data: the icon digit followed by the page name. Empty: the node has no page.
    QString data;
    int ikon = -1;
    StrukturNode* parent = nullptr;
    std::vector<std::unique_ptr<StrukturNode>> born;

    // The data without its icon digit; empty for a node without data.
    QString sideNavn() const { return data.mid(1); }
};

// The tree of a help structure, read from a structure file (one node a line, a TAB
// or space per level) and a parallel data file (icon digit + page name a line).
// No widget: the tree control shows it, tests use it directly.
class Strukturmodel {
public:
    QString Strukturfile;
    QString Datafile;
    QString Infomappe; // with a trailing separator
    QString Billedmappe;
    QString Htmlmappe;
    bool DataOn = false;
    bool Modified = false;
    NodeAttachMode Flytmode = NodeAttachMode::naAdd;

    // Called after the nodes changed (nodes true) or only the selection, so a view
    // can follow.
    std::function<void(bool nodes)> onChange;

    // False with an empty tree when the structure file is missing. A line more than
    // one level deeper than the one before throws TavlixError; the nodes before it stay.
    bool HentStruktur();
    // False, writing nothing, when a needed path is empty; throws when writing fails.
    bool GemStruktur();

    void NyNode(const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem);
    void RedigerNode(const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem);
    // Moves the selected node's page and its children's pages to the trash, then
    // removes the node with its subtree.
    void SletNode();
    static bool FileDeleteRB(const QString& AFileName);

    QString SelectedData() const;
    QString InfoFilnavn(const QString& Filefternavn) const;
    // Depth-first position of the selected node; -1 with none selected.
    int getTheSelectedIndex() const;
    bool setSelected(const QString& DataUrl);
    QString getNodeTekst(const QString& DataUrl);

    // Dragging a node; the view finds the node under the pointer. The first node
    // cannot be dragged, and a node is never moved into its own subtree.
    void MusDown(StrukturNode* node);
    void MusUp(StrukturNode* node, bool somGrundnode);
    bool dragging() const { return m_mouseDown; }

    const std::vector<std::unique_ptr<StrukturNode>>& rodder() const { return m_rodder; }
    bool isEmpty() const { return m_rodder.empty(); }
    std::vector<StrukturNode*> dybdeFoerst() const;
    // First node in depth-first order whose text equals tekst.
    StrukturNode* find(const QString& tekst, Qt::CaseSensitivity cs) const;
    StrukturNode* selected() const { return m_selected; }
    void select(StrukturNode* node);
    // Infomappe + page name + ".html"; empty for a node without a page.
    QString sideFil(const StrukturNode* node) const;
    void clear();

private:
    void attach(std::unique_ptr<StrukturNode> node, StrukturNode* ref, NodeAttachMode mode);
    std::unique_ptr<StrukturNode> detach(StrukturNode* node);
    void setData(StrukturNode* node, const QString& Data, int Index);
    void afslut(bool sorter, bool gem);
    StrukturNode* findSide(const QString& DataUrl) const;
    void changed(bool nodes = true);

    std::vector<std::unique_ptr<StrukturNode>> m_rodder;
    StrukturNode* m_selected = nullptr;
    TextEncoding m_encoding = TextEncoding::Ansi;
    bool m_mouseDown = false;
    StrukturNode* m_nodeDown = nullptr;
};
