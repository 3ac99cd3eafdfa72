#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The full path of a topic or participant file known by its name.
QString filSti(const QString& folder, const QString& navn);
// The full path of the file named fil in folder.
QString stiTil(const QString& folder, const QString& fil);

// Moves a file out of sight into its store folder, or renames it in its folder. Files
// are never deleted or overwritten; both commands ask first.
class Shelving {
public:
    // Shows the five lines of a question; true for "Ja".
    using Ask = std::function<bool(const QStringList& lines)>;

    explicit Shelving(Ask ask) : m_ask(std::move(ask)) {}

    // Moves the file fil (its own name, "Hold.TXT") from folder into store under the same
    // name. False when answered "Nej". Throws TavlixError, changing nothing, when the
    // move fails.
    bool shelve(const QString& folder, const QString& store, const QString& fil) const;
    // Renames the file fil in folder to nytNavn.txt. False when answered "Nej". Throws
    // TavlixError, changing nothing and asking nothing, when nytNavn is not a plain name;
    // throws when the move fails.
    bool rename(const QString& folder, const QString& fil, const QString& nytNavn) const;

private:
    bool askAndMove(const QString& source, const QString& verb, const QString& target) const;

    Ask m_ask;
};
