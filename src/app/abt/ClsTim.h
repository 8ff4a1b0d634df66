#pragma once
#include <QDateTime>

namespace abt {

// The weekly live class: every Wednesday at 18:00 on the clocks of its home, the US Pacific
// zone (02:00 UTC on Thursday in winter, 01:00 UTC in summer), for 90 minutes. All of it in
// UTC instants, with the class's local time taken from its zone, so that neither the
// device's zone nor a daylight-saving change on either side moves it.
class ClsTim {
public:
    static constexpr qint64 milSecOneWek = 604800000;
    static constexpr qint64 milSecShwLiv = 599400000; // a week less the 90 minutes of a class
    static constexpr qint64 LENGTH_MS = milSecOneWek - milSecShwLiv;

    // The start of the first class after the moment (a class that starts at that very moment
    // counts as begun), in UTC.
    static QDateTime next(const QDateTime& now);
    // The start of the last class at or before the moment, in UTC.
    static QDateTime previous(const QDateTime& now);
    // Whether a class runs at the moment: it began no more than 90 minutes before.
    static bool live(const QDateTime& now);
    // The class's home zone; UTC-8 all year when the system has no zone data.
    static QTimeZone zone();
};

}
