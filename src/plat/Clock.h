#pragma once
#include <QDateTime>
#include <functional>

class Timer;

// The app's one clock. Normally it is the system's; tests switch it to manual, where time
// stands still until advance() moves it, firing every due Timer in order of its due time
// and calling the tickers (the animation driver among them) at most every frame step.
class Clock {
public:
    static qint64 ms();          // monotonic milliseconds since the clock began
    static QDateTime now();      // wall time

    static void setManual(bool on);
    static bool manual();
    static void setNow(const QDateTime& wall); // manual only: the wall time at this moment
    static void advance(qint64 ms);           // manual only
    static constexpr int FRAME = 16;

    // A ticker runs after every step of a manual advance; returns an id for removal.
    static int addTicker(std::function<void()> fn);
    static void removeTicker(int id);

private:
    friend class Timer;
    static void enlist(Timer* t);
    static void delist(Timer* t);
};
