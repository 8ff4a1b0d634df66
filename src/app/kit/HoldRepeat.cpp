/*
 * Chains two timers: the single-shot delay ends by starting the repeat, whose timeouts call
 * onStep.
 */
#include "app/kit/HoldRepeat.h"
#include "plat/Timer.h"

HoldRepeat::HoldRepeat(int waitMs, int everyMs, QObject* parent)
    : QObject(parent), wait(waitMs), every(everyMs), delay(new Timer(this)), repeat(new Timer(this))
{
    delay->setSingleShot(true);
    // The interval is read when the wait ends, so a setTimes during the wait already counts for
    // this repeat.
    connect(delay, &Timer::timeout, this, [this] { repeat->start(every); });
    connect(repeat, &Timer::timeout, this, [this] {
        if (onStep)
            onStep();
    });
}

void HoldRepeat::start()
{
    // A repeat left from an earlier start would go on stepping through the new wait.
    repeat->stop();
    delay->start(wait);
}

void HoldRepeat::stop()
{
    delay->stop();
    repeat->stop();
}

bool HoldRepeat::isRunning() const { return delay->isActive() || repeat->isActive(); }

void HoldRepeat::setTimes(int waitMs, int everyMs)
{
    wait = waitMs;
    every = everyMs;
}
