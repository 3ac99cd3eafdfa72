/*
 * Strukturmodel owns the help-structure tree: each node owns its children through unique_ptr, and
 * raw parent pointers lead back up. m_selected and m_nodeDown are raw pointers into this tree.
 * HentStruktur builds the tree from indented lines and pairs its nodes, in depth-first order, with
 * the lines of the data file; GemStruktur writes both files in that same order, so they line up by
 * position. The editing methods reshape the tree through attach and detach, set Modified and
 * report through onChange so a view can follow.
 */
#include "strukturmodel.h"

#include "danishorder.h"
#include "tavlixerror.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

using Nodes = std::vector<std::unique_ptr<StrukturNode>>;

// Pre-order: a node, then its whole subtree, then its next sibling. This is the order both files
// use.
void samle(const Nodes& nodes, std::vector<StrukturNode*>& out) {
    for (const auto& n : nodes) {
        out.push_back(n.get());
        samle(n->born, out);
    }
}

// stable_sort keeps nodes with equal texts in their previous order. Every level is sorted,
// recursively.
void sorter(Nodes& nodes) {
    std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
        return DanishOrder::compareSimple(a->tekst, b->tekst) < 0;
    });
    for (auto& n : nodes)
        sorter(n->born);
}

// Walks up from node. It is also true when node is forfader itself, so SletNode ends a drag that
// started on the deleted node as well as one inside its subtree.
bool erForfader(const StrukturNode* forfader, const StrukturNode* node) {
    for (; node; node = node->parent)
        if (node == forfader)
            return true;
    return false;
}

int ikonAf(const QString& data) {
    // digitValue gives -1 for a non-digit. For example, "7hjem" gives icon 7 and "" gives -1.
    return data.isEmpty() ? -1 : data.at(0).digitValue();
}

} // namespace

std::vector<StrukturNode*> Strukturmodel::dybdeFoerst() const {
    std::vector<StrukturNode*> out;
    samle(m_rodder, out);
    return out;
}

StrukturNode* Strukturmodel::find(const QString& tekst, Qt::CaseSensitivity cs) const {
    for (StrukturNode* n : dybdeFoerst())
        if (n->tekst.compare(tekst, cs) == 0)
            return n;
    return nullptr;
}

void Strukturmodel::select(StrukturNode* node) {
    // Selecting the same node again sends no notification. This ends the round trip in which the
    // view's setCurrentItem fires currentItemChanged back into select.
    if (m_selected == node)
        return;
    m_selected = node;
    changed(false);
}

QString Strukturmodel::sideFil(const StrukturNode* node) const {
    if (!node || node->sideNavn().isEmpty())
        return {};
    // For example, data "2forside" with Infomappe "hj/" gives "hj/forside.html".
    return Infomappe + node->sideNavn() + QStringLiteral(".html");
}

void Strukturmodel::clear() {
    m_rodder.clear();
    m_selected = nullptr;
    m_nodeDown = nullptr;
    // Sends no notification; the callers report the change themselves.
    m_mouseDown = false;
}

void Strukturmodel::changed(bool nodes) {
    if (onChange)
        onChange(nodes);
}

bool Strukturmodel::HentStruktur() {
    clear();
    if (!QFileInfo(Strukturfile).isFile()) {
        // The view is told about the empty tree before false is returned.
        changed();
        return false;
    }
    const QStringList linjer = TextFile::read(Strukturfile, &m_encoding);
    // The last node read at each level; level k's parent is sidste[k - 1].
    std::vector<StrukturNode*> sidste;
    for (const QString& linje : linjer) {
        qsizetype niveau = 0;
        // Each leading TAB or space counts as one level, so "\t\tX" has niveau 2 and text "X".
        while (niveau < linje.size() && (linje[niveau] == u'\t' || linje[niveau] == u' '))
            ++niveau;
        auto node = std::make_unique<StrukturNode>();
        node->tekst = linje.mid(niveau);
        if (m_rodder.empty())
            niveau = 0; // the first line is always a root
        // Allowed levels run from 0 to sidste.size(), one deeper than the line before at most. For
        // example, right after a root sidste holds 1 entry, so niveau 2 throws. changed() runs
        // first so the view shows the nodes read so far.
        if (niveau > qsizetype(sidste.size())) {
            changed();
            throw TavlixError(QStringLiteral("Ugyldigt niveau (%1) for punktet \"%2\"")
                                  .arg(niveau)
                                  .arg(node->tekst));
        }
        // Truncating to niveau drops the last nodes of deeper levels, so sidste.back() is the last
        // node one level up, which becomes the parent.
        sidste.resize(niveau);
        StrukturNode* raw = node.get();
        if (niveau == 0) {
            m_rodder.push_back(std::move(node));
        } else {
            node->parent = sidste.back();
            sidste.back()->born.push_back(std::move(node));
        }
        sidste.push_back(raw);
    }

    if (DataOn) {
        const std::vector<StrukturNode*> alle = dybdeFoerst();
        // When there is no data file yet, one is written giving each node "0" plus its text: icon
        // 0 and a page named like the node.
        if (!QFileInfo::exists(Datafile) && !alle.empty()) {
            QStringList data;
            for (const StrukturNode* n : alle)
                data.append(QLatin1Char('0') + n->tekst);
            TextFile::write(Datafile, data);
        }
        if (QFileInfo::exists(Datafile)) {
            const QStringList data = TextFile::read(Datafile);
            // A short file leaves the last nodes without a page; a line that does not
            // start with a digit is a page name with icon 0.
            for (size_t k = 0; k < alle.size() && k < size_t(data.size()); ++k) {
                QString d = data[qsizetype(k)];
                if (!d.isEmpty() && !d.at(0).isDigit())
                    d.prepend(QLatin1Char('0'));
                alle[k]->data = d;
                alle[k]->ikon = ikonAf(d);
            }
        }
    }
    // A freshly read tree counts as unmodified.
    Modified = false;
    changed();
    return true;
}

bool Strukturmodel::GemStruktur() {
    if (Strukturfile.isEmpty())
        return false;
    const std::vector<StrukturNode*> alle = dybdeFoerst();
    if (DataOn) {
        if (Datafile.isEmpty())
            return false;
        QStringList data;
        for (const StrukturNode* n : alle)
            data.append(n->data.isEmpty() ? QStringLiteral("0") : n->data);
        TextFile::write(Datafile, data);
    }
    QStringList linjer;
    for (const StrukturNode* n : alle) {
        int niveau = 0;
        // The depth is counted from the parent links and written as that many TABs, which
        // HentStruktur reads back as the same levels.
        for (const StrukturNode* p = n->parent; p; p = p->parent)
            ++niveau;
        linjer.append(QString(niveau, QLatin1Char('\t')) + n->tekst);
    }
    // Uses the encoding recorded by the last read, which is Ansi until a file has been read.
    TextFile::write(Strukturfile, linjer, m_encoding);
    Modified = false;
    return true;
}

void Strukturmodel::attach(std::unique_ptr<StrukturNode> node, StrukturNode* ref,
                           NodeAttachMode mode) {
    // Without a reference, which happens only in an empty tree, the node becomes a root whatever
    // the mode.
    if (!ref) {
        node->parent = nullptr;
        m_rodder.push_back(std::move(node));
        return;
    }
    const bool somBarn =
        mode == NodeAttachMode::naAddChild || mode == NodeAttachMode::naAddChildFirst;
    // The child modes put the node under ref; the other modes make it a sibling in ref's own list.
    StrukturNode* parent = somBarn ? ref : ref->parent;
    Nodes& liste = parent ? parent->born : m_rodder;
    auto pos = liste.end();
    switch (mode) {
    case NodeAttachMode::naAdd:
    case NodeAttachMode::naAddChild:
        break;
    case NodeAttachMode::naAddFirst:
    case NodeAttachMode::naAddChildFirst:
        pos = liste.begin();
        break;
    case NodeAttachMode::naInsert:
        // naInsert places the node directly before ref.
        pos = std::find_if(liste.begin(), liste.end(),
                           [ref](const auto& n) { return n.get() == ref; });
        break;
    }
    node->parent = parent;
    liste.insert(pos, std::move(node));
}

std::unique_ptr<StrukturNode> Strukturmodel::detach(StrukturNode* node) {
    // The node must be in the tree: the iterator found here is dereferenced without a check.
    Nodes& liste = node->parent ? node->parent->born : m_rodder;
    auto it =
        std::find_if(liste.begin(), liste.end(), [node](const auto& n) { return n.get() == node; });
    std::unique_ptr<StrukturNode> ud = std::move(*it);
    liste.erase(it);
    return ud;
}

void Strukturmodel::setData(StrukturNode* node, const QString& Data, int Index) {
    if (DataOn) {
        // The index digits come before Data; for example, Index 3 and Data "kort" give "3kort"
        // with icon 3.
        node->data = QString::number(Index) + Data;
        node->ikon = Index;
    } else {
        node->data.clear();
        node->ikon = -1;
    }
}

void Strukturmodel::afslut(bool sorter_, bool gem) {
    // Sorting marks the tree modified and does not save, even when gem is set; only an unsorted
    // change is saved right away.
    if (sorter_) {
        sorter(m_rodder);
        Modified = true;
    } else if (gem) {
        GemStruktur();
    } else {
        Modified = true;
    }
    changed();
}

void Strukturmodel::NyNode(const QString& Tekst, const QString& Data, int Index, bool sorter_,
                           bool gem) {
    if (Tekst.isEmpty())
        return;
    auto node = std::make_unique<StrukturNode>();
    node->tekst = Tekst;
    setData(node.get(), Data, Index);
    // The new node goes relative to the selected node, otherwise relative to the first root,
    // otherwise it becomes a root.
    StrukturNode* ref = m_selected ? m_selected : (m_rodder.empty() ? nullptr : m_rodder[0].get());
    attach(std::move(node), ref, Flytmode);
    afslut(sorter_, gem);
}

void Strukturmodel::RedigerNode(const QString& Tekst, const QString& Data, int Index, bool sorter_,
                                bool gem) {
    if (Tekst.isEmpty() || !m_selected)
        return;
    m_selected->tekst = Tekst;
    setData(m_selected, Data, Index);
    afslut(sorter_, gem);
}

void Strukturmodel::SletNode() {
    if (!m_selected)
        return;
    // Only the direct children's pages are trashed; deeper descendants keep their files.
    for (const auto& barn : m_selected->born)
        if (!barn->data.isEmpty())
            FileDeleteRB(sideFil(barn.get()));
    if (!m_selected->data.isEmpty())
        FileDeleteRB(sideFil(m_selected));
    StrukturNode* node = m_selected;
    m_selected = nullptr;
    if (m_nodeDown && erForfader(node, m_nodeDown)) {
        m_nodeDown = nullptr;
        m_mouseDown = false;
    }
    // The returned pointer is dropped, which destroys the node and its whole subtree; m_selected
    // was cleared first so it does not point into freed memory.
    detach(node);
    Modified = true;
    changed();
}

bool Strukturmodel::FileDeleteRB(const QString& AFileName) {
    if (!QFileInfo(AFileName).isFile())
        return false;
    // The file goes to the trash rather than being deleted; the result is false when there is no
    // such file or the move fails.
    return QFile::moveToTrash(AFileName);
}

QString Strukturmodel::SelectedData() const {
    if (!DataOn || !m_selected)
        return {};
    return m_selected->sideNavn();
}

QString Strukturmodel::InfoFilnavn(const QString& Filefternavn) const {
    if (!m_selected)
        return {};
    // The file name joins the parent's text and the node's text. For example, parent "Regler",
    // node "Tid" and extension "txt" give Infomappe + "ReglerTid.txt"; for a root the parent part
    // is empty.
    const QString forfader = m_selected->parent ? m_selected->parent->tekst : QString();
    return Infomappe + forfader + m_selected->tekst + QLatin1Char('.') + Filefternavn;
}

int Strukturmodel::getTheSelectedIndex() const {
    const std::vector<StrukturNode*> alle = dybdeFoerst();
    const auto it = std::find(alle.begin(), alle.end(), m_selected);
    return it == alle.end() ? -1 : int(it - alle.begin());
}

StrukturNode* Strukturmodel::findSide(const QString& DataUrl) const {
    // For example, "sider/forside.html" gives "forside", which is compared with the page names.
    const QString navn = QFileInfo(DataUrl).completeBaseName();
    for (StrukturNode* n : dybdeFoerst())
        if (!n->data.isEmpty() && n->sideNavn() == navn)
            return n;
    return nullptr;
}

bool Strukturmodel::setSelected(const QString& DataUrl) {
    if (!DataOn)
        return false;
    StrukturNode* node = findSide(DataUrl);
    // Also false when that node is already selected, so true means the selection moved.
    if (!node || node == m_selected)
        return false;
    select(node);
    return true;
}

QString Strukturmodel::getNodeTekst(const QString& DataUrl) {
    if (!DataOn)
        return {};
    StrukturNode* node = findSide(DataUrl);
    if (!node)
        return {};
    select(node);
    return node->tekst;
}

void Strukturmodel::MusDown(StrukturNode* node) {
    if (m_mouseDown) {
        // A second press while a drag is active cancels it instead of starting a new one.
        m_mouseDown = false;
        return;
    }
    m_nodeDown = node;
    // The null check comes first, so front() is reached only when a node exists and the tree is
    // not empty; the first root never starts a drag.
    m_mouseDown = node && node != m_rodder.front().get();
}

void Strukturmodel::MusUp(StrukturNode* node, bool somGrundnode) {
    if (!m_mouseDown)
        return;
    m_mouseDown = false;
    // A drop on nothing or on the dragged node itself is ignored, and so is a drop into its own
    // subtree. A drop at root level skips the subtree check, because the node leaves its parent.
    if (!node || node == m_nodeDown || (!somGrundnode && erForfader(m_nodeDown, node)))
        return;
    std::unique_ptr<StrukturNode> flyttet = detach(m_nodeDown);
    if (somGrundnode)
        attach(std::move(flyttet), m_rodder.front().get(), NodeAttachMode::naInsert);
    else
        attach(std::move(flyttet), node, Flytmode);
    Modified = true;
    changed();
}
