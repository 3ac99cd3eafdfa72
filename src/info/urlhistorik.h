#pragma once

#include <QObject>
#include <QStringList>

// The visited help pages, in visiting order, with the current position: the
// information window records and steps through it, the visited-pages window shows,
// cleans and clears it. Page names are relative to the page folder.
class Urlhistorik : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QStringList& sider() const { return m_sider; }
    int urlIndex() const { return m_index; }
    QString aktuel() const;
    int antal() const { return int(m_sider.size()); }

    // A newly visited page: appended when the current page is the last, otherwise
    // inserted after the current page, keeping the pages after it.
    void besoeg(const QString& side);
    // Moves the current position (clamped to the list); returns the page there.
    QString gaaTil(int index);

    bool kanFoerste() const { return antal() >= 2 && m_index > 0; }
    bool kanTilbage() const { return m_index > 0; }
    bool kanFrem() const { return m_index < antal() - 1; }
    bool kanSidste() const { return antal() >= 2 && m_index < antal() - 1; }

    // Keeps the first of names equal but for case, in order; the current page stays
    // current. Returns how many were removed.
    int rensDobbelt();
    // The status text after rensDobbelt.
    static QString rensTekst(int fjernet);
    void sletAlle();

signals:
    void changed();

private:
    QStringList m_sider;
    int m_index = -1;
};
