#include "ast/CountdownTimer.h"
#include "plat/Clock.h"
#include "plat/Timer.h"
#include "plat/Log.h"

CountdownTimer::CountdownTimer(const QDateTime& endDate, QObject* parent)
    : QObject(parent), timer(new Timer(this)), end(endDate)
{
    connect(timer, &Timer::timeout, this, &CountdownTimer::tick);
    timer->start(1000);
}

QDateTime CountdownTimer::utcWallNow() { return Clock::now().toUTC(); }

void CountdownTimer::updateEndDate(const QDateTime& endDate)
{
    end = endDate;
    if (!timer->isActive())
        timer->start(1000);
}

void CountdownTimer::tick()
{
    // Both sides as UTC instants: the target's fields read the UTC clock, whatever zone the
    // date carries, so a daylight-saving change in between does not count.
    const QDateTime target(end.date(), end.time(), Qt::UTC);
    const qint64 left = utcWallNow().msecsTo(target);
    if (left <= 0) {
        qCInfo(lcTime).noquote() << QStringLiteral("TIME'S UP");
        timer->stop();
        emit countdown(CountdownEvent(CountdownEvent::COUNTDOWN_COMPLETE));
        return;
    }
    qint64 sec = left / 1000;
    qint64 min = sec / 60;
    qint64 hr = min / 60;
    const qint64 day = hr / 24;
    sec %= 60;
    min %= 60;
    hr %= 24;
    d = QString::number(day);
    h = QString::number(hr);
    m = QString::number(min);
    s = QString::number(sec);
    emit countdown(CountdownEvent(CountdownEvent::COUNTDOWN_UPDATE));
    t = d + ':' + h + ':' + m + ':' + s;
}
