#pragma once
#include <QString>
#include <QStringList>

// The news: fetched each time home opens; decides whether home offers its news badge.
class Nws {
public:
    static QStringList rawNwsAry;
    static bool shouldShow;
    static bool opsInvalid;
    // Every field back to its start value (tests).
    static void reset();

    static void download();
    static QString getNwsTxt();
    // The day, month and year of a date text "d-m-yyyy"; a missing or garbled part is 0.
    static QList<int> dayMonthYear(const QString& date);
    static inline const QString SEP = QStringLiteral("@@@@@");
};
