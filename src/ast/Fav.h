#pragma once
#include <QString>
#include <QStringList>

// The favourites: entries of chapter and verse joined by ":", in the order added. A list read
// from an empty file holds one empty entry, which stands for none.
class Fav {
public:
    static QStringList lst;
    static unsigned pge, sel, chpNum, verNum, filIdx;
    // Every field back to its start value (tests).
    static void reset();

    static bool isInLst(const QString& entry);
    static void add(const QString& entry);
    static void rem(const QString& entry);
    // Writes the list; false when the file could not be written, or when the file could not
    // be read at start: a file read as nothing is never overwritten with what this run holds.
    static bool save();
    static bool clr();
    static void setFavLst(const QStringList& list);
    // The list from the favourites file; a file that exists but cannot be read leaves the list
    // empty and the file protected from saves for the run.
    static void load();
    static bool unreadable;
    static QString getFavNme();
    // Writes the list and reads it back. A failed write (or read-back) keeps the list in memory
    // as it is.
    static bool saveAndSet();
};
