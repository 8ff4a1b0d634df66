/*
 * Supplies the time to the app, either real or moved by hand through advance(). All of it rests on
 * one shared State: in manual mode virt is the current moment, and timers and tickers run inside
 * advance() as it moves towards its target. Timers enter and leave the list through enlist() and
 * delist().
 */
#include "plat/Clock.h"
#include "plat/Timer.h"
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <algorithm>

namespace {
struct State {
    bool manual = false;
    QElapsedTimer real;
    qint64 virt = 0;           // manual milliseconds
    QDateTime wallBase;        // wall time at virt == wallAt
    qint64 wallAt = 0;
    QList<Timer*> timers;
    QMap<int, std::function<void()>> tickers;
    int nextTicker = 1;
    quint64 seq = 0;
};

State& st()
{
    static State s;
    if (!s.real.isValid())
        s.real.start();
    return s;
}
}

qint64 Clock::ms()
{
    State& s = st();
    return s.manual ? s.virt : s.real.elapsed();
}

QDateTime Clock::now()
{
    State& s = st();
    if (!s.manual)
        return QDateTime::currentDateTime();
    // If setNow() is given noon while virt is 1000, then at virt 1500 this returns noon plus 500
    // ms.
    return s.wallBase.addMSecs(s.virt - s.wallAt);
}

void Clock::setManual(bool on)
{
    State& s = st();
    s.manual = on;
    if (on) {
        s.virt = 0;
        s.wallBase = QDateTime::currentDateTime();
        s.wallAt = 0;
    }
}

bool Clock::manual() { return st().manual; }

void Clock::setNow(const QDateTime& wall)
{
    State& s = st();
    s.wallBase = wall;
    s.wallAt = s.virt;
}

void Clock::advance(qint64 step)
{
    State& s = st();
    if (!s.manual || step < 0)
        return;
    const qint64 target = s.virt + step;
    for (;;) {
        qint64 next = std::min(target, s.virt + FRAME);
        // A timer due within the frame shortens the step to its moment. The max() keeps an overdue
        // timer from turning time back.
        for (Timer* t : s.timers)
            next = std::min(next, std::max(t->due, s.virt));
        s.virt = next;
        // Fire what is due, earliest first; a timer started by a handler for a moment
        // already past fires in the same pass.
        for (;;) {
            Timer* first = nullptr;
            for (Timer* t : s.timers)
                if (t->due <= s.virt && (!first || t->due < first->due || (t->due == first->due && t->seq < first->seq)))
                    first = t;
            if (!first)
                break;
            // The handler may change the list, so the search starts afresh after each call. fire()
            // has to delist the timer or move its due time on, or this loop would not end.
            first->fire();
        }
        // A copy is walked because a ticker may add or remove tickers; such changes count from the
        // next step.
        const auto tickers = s.tickers;
        for (const auto& fn : tickers)
            fn();
        if (s.virt >= target)
            break;
    }
}

int Clock::addTicker(std::function<void()> fn)
{
    State& s = st();
    const int id = s.nextTicker++;
    s.tickers.insert(id, std::move(fn));
    return id;
}

void Clock::removeTicker(int id) { st().tickers.remove(id); }

void Clock::enlist(Timer* t)
{
    State& s = st();
    // A new number at each start puts a restarted timer behind others due at the same moment.
    t->seq = ++s.seq;
    if (!s.timers.contains(t))
        s.timers.append(t);
}

void Clock::delist(Timer* t) { st().timers.removeAll(t); }
