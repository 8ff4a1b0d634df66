#pragma once
#include "ast/CountdownEvent.h"
#include <QDateTime>
#include <QObject>
#include <QString>

class Timer;

// Counts down to a target once a second, from one second after construction, and reports
// the time left as days, hours, minutes and seconds. Both sides are on the UTC wall-time
// basis: the current moment in UTC, and a target whose date and time fields hold the target's
// UTC wall time (in whatever zone the date says); the time left is the real time between them.
class CountdownTimer : public QObject {
    Q_OBJECT
public:
    explicit CountdownTimer(const QDateTime& endDate, QObject* parent = nullptr);

    QString days() const { return d; }
    QString hours() const { return h; }
    QString minutes() const { return m; }
    QString seconds() const { return s; }
    // Days, hours, minutes and seconds joined by ":".
    QString time() const { return t; }
    // A new target; a countdown that has completed starts again.
    void updateEndDate(const QDateTime& endDate);

    // The current moment on the UTC wall-time basis (a UTC date).
    static QDateTime utcWallNow();

signals:
    void countdown(const CountdownEvent& e);

private:
    void tick();
    Timer* timer;
    QDateTime end;
    QString d, h, m, s, t;
};
