/*
 * Starting a timer picks one of two drivers: on the manual clock it records a due time and enlists
 * with Clock, otherwise it runs a QTimer created on first use. Both paths end in timeout().
 */
#include "plat/Timer.h"
#include "plat/Clock.h"
#include <QTimer>

Timer::Timer(QObject* parent) : QObject(parent) {}

Timer::~Timer() { Clock::delist(this); }

void Timer::start(int ms)
{
    iv = ms;
    start();
}

void Timer::start()
{
    stop();
    active = true;
    if (Clock::manual()) {
        due = Clock::ms() + std::max(0, iv);
        Clock::enlist(this);
        return;
    }
    if (!qt) {
        qt = new QTimer(this);
        qt->setTimerType(Qt::PreciseTimer);
        connect(qt, &QTimer::timeout, this, [this] {
            // Cleared before the signal, so a handler sees the timer inactive and may start it
            // again.
            if (single)
                active = false;
            emit timeout();
        });
    }
    qt->setSingleShot(single);
    qt->start(std::max(0, iv));
}

void Timer::stop()
{
    active = false;
    Clock::delist(this);
    if (qt)
        qt->stop();
}

void Timer::fire()
{
    if (single) {
        active = false;
        Clock::delist(this);
    } else {
        // Counted from the last due time, not from now: due at 100 with interval 30 gives 130,
        // then 160. The minimum of 1 keeps a zero interval moving forward.
        due += std::max(1, iv);
    }
    emit timeout();
}

void Timer::singleShot(int ms, QObject* ctx, std::function<void()> fn)
{
    auto* t = new Timer(ctx);
    t->setSingleShot(true);
    // The timer is a child of ctx and goes with it, which drops the call.
    QObject::connect(t, &Timer::timeout, t, [t, fn = std::move(fn)] {
        t->deleteLater();
        Clock::delist(t);
        fn();
    });
    t->start(ms);
}
