/*
 * Both searches take the class in the local week of the moment and step one week when it lies on
 * the wrong side. The step is made on the local date, not on the instant, so the class stays at
 * 18:00 across a clock change.
 */
#include "app/abt/ClsTim.h"
#include <QTimeZone>

namespace abt {

namespace {
const QTime START(18, 0);
constexpr int WEDNESDAY = 3; // Qt: Monday 1

// The class of the week of a local date: its Wednesday at 18:00 in the class's zone.
QDateTime classOfWeek(QDate localDay, const QTimeZone& z)
{
    // A Monday (1) moves 2 days forward, a Sunday (7) moves 4 days back.
    const QDate wed = localDay.addDays(WEDNESDAY - localDay.dayOfWeek());
    return QDateTime(wed, START, z).toUTC();
}
}

QTimeZone ClsTim::zone()
{
    static const QTimeZone z = [] {
        QTimeZone la(QByteArrayLiteral("America/Los_Angeles"));
        return la.isValid() ? la : QTimeZone(-8 * 3600);
    }();
    return z;
}

QDateTime ClsTim::previous(const QDateTime& now)
{
    const QTimeZone z = zone();
    const QDate local = now.toTimeZone(z).date();
    QDateTime c = classOfWeek(local, z);
    if (c > now)
        c = classOfWeek(local.addDays(-7), z);
    return c;
}

QDateTime ClsTim::next(const QDateTime& now)
{
    const QTimeZone z = zone();
    const QDate local = now.toTimeZone(z).date();
    QDateTime c = classOfWeek(local, z);
    if (c <= now)
        c = classOfWeek(local.addDays(7), z);
    return c;
}

bool ClsTim::live(const QDateTime& now)
{
    // At 5,399,999 ms after the start it is still live, at 5,400,000 no longer.
    const qint64 since = previous(now).msecsTo(now);
    return since >= 0 && since < LENGTH_MS;
}

}
