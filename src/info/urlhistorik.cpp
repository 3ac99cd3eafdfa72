/*
 * Urlhistorik holds the visited pages and m_index, the current position, which is -1 while the
 * list is empty. Each method that changes them emits changed, so a view can rebuild.
 */
#include "urlhistorik.h"

#include <algorithm>

QString Urlhistorik::aktuel() const {
    // Outside the list, including -1 on an empty list, the result is an empty string.
    return m_index >= 0 && m_index < antal() ? m_sider[m_index] : QString();
}

void Urlhistorik::besoeg(const QString& side) {
    // For example, pages A, B, C at index 0: visiting D gives A, D, B, C at index 1. Visiting from
    // C, the last page, appends instead.
    if (m_sider.isEmpty() || m_index >= antal() - 1) {
        m_sider.append(side);
        m_index = antal() - 1;
    } else {
        ++m_index;
        m_sider.insert(m_index, side);
    }
    emit changed();
}

QString Urlhistorik::gaaTil(int index) {
    if (m_sider.isEmpty())
        return {};
    // For example, index 7 with 3 pages gives position 2.
    m_index = std::clamp(index, 0, antal() - 1);
    emit changed();
    return m_sider[m_index];
}

int Urlhistorik::rensDobbelt() {
    const QString aktuelSide = aktuel();
    QStringList ny;
    for (const QString& side : std::as_const(m_sider))
        if (!ny.contains(side, Qt::CaseInsensitive))
            ny.append(side);
    const int fjernet = antal() - int(ny.size());
    m_sider = ny;
    // The first occurrence stays, so the current page is found unless there is none.
    for (int i = 0; m_index >= 0 && i < antal(); ++i) {
        if (m_sider[i].compare(aktuelSide, Qt::CaseInsensitive) == 0) {
            m_index = i;
            break;
        }
    }
    emit changed();
    return fjernet;
}

QString Urlhistorik::rensTekst(int fjernet) {
    if (fjernet == 0)
        return QStringLiteral("Der var ingen dobbeltgængere");
    if (fjernet == 1)
        return QStringLiteral("Der blev slettet 1 dobbeltgænger");
    return QStringLiteral("Der blev slettet ") + QString::number(fjernet) +
           QStringLiteral(" dobbeltgængere");
}

void Urlhistorik::sletAlle() {
    m_sider.clear();
    m_index = -1;
    emit changed();
}
