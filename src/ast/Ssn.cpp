/*
 * Finds the first session in Dta::qrnSsn whose chapter and verse range hold the verse, and turns
 * its checked date text into a QDateTime.
 */
#include "ast/Ssn.h"
#include "ast/Dta.h"
#include <QRegularExpression>

namespace {
QDateTime fallback() { return QDateTime(QDate(1950, 1, 1), QTime(0, 0)); }

// At most six digits pass, so toInt() cannot overflow; a sign or empty text is refused and *out
// stays as it was.
bool whole(const QString& s, int* out)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString t = s.trimmed();
    if (!digits.match(t).hasMatch() || t.size() > 6)
        return false;
    *out = t.toInt();
    return true;
}
}

QDateTime Ssn::ssnDte(unsigned chp, unsigned ver)
{
    for (const Xml& s : Dta::qrnSsn.children(QStringLiteral("ssn"))) {
        if (s.child(QStringLiteral("chp")).text().toUInt() != chp)
            continue;
        const unsigned az = s.child(QStringLiteral("verAz")).text().toUInt();
        const unsigned ta = s.child(QStringLiteral("verTa")).text().toUInt();
        if (ver < az || ver > ta)
            continue;
        // "2010-14-01" is 13 months after 1 January 2010, so it gives 1 February 2011. The first
        // matching session decides: a bad date ends the search.
        const QStringList p = s.child(QStringLiteral("date")).text().split('-');
        int y = 0, m = 0, d = 0;
        if (p.size() < 3 || !whole(p[0], &y) || !whole(p[1], &m) || !whole(p[2], &d))
            return fallback();
        // A month or a day beyond its range rolls over into the next month or year.
        const QDate date = QDate(y, 1, 1).addMonths(m - 1).addDays(d - 1);
        if (!date.isValid()) // the calendar has no year 0
            return fallback();
        return QDateTime(date, QTime(0, 0));
    }
    return fallback();
}
