#pragma once
#include <QObject>
#include <functional>

class Timer;

// The repeat of a held button: once started, a wait, then a step every interval until it is
// stopped. The first step of a hold is the button's own (at the touch); this only repeats.
class HoldRepeat : public QObject {
    Q_OBJECT
public:
    HoldRepeat(int waitMs, int everyMs, QObject* parent = nullptr);
    // Starts the wait again from now, whatever ran before.
    void start();
    void stop();
    // New times, from the next start on.
    void setTimes(int waitMs, int everyMs);
    // Waiting or repeating.
    bool isRunning() const;
    int waitMs() const { return wait; }
    int everyMs() const { return every; }

    std::function<void()> onStep;

private:
    int wait;
    int every;
    Timer* delay;
    Timer* repeat;
};
