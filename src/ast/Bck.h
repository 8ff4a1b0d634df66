#pragma once
#include <QString>
#include <QStringList>

// The back history of screen ids.
class Bck {
public:
    static QStringList lst;
    static QString lstRem; // the id popped last
    // Every field back to its start value (tests).
    static void reset();

    static void add(const QString& id);
    static void rem(int n = 2);
    static QString getPrvPge();
    static void remThs(const QString& id);
    static void setHistory(const QStringList& list);
};
