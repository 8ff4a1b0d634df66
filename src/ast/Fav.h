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
    static void save();
    static void clr();
    static void setFavLst(const QStringList& list);
    static QString getFavNme();
    static void saveAndSet();
};
