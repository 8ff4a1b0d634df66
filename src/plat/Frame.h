#pragma once
#include <QObject>

class Timer;

// The display's frame tick, about 60 a second: a repeating timer while anything listens on
// the system clock, every step of a manual advance in tests.
class Frame : public QObject {
    Q_OBJECT
public:
    static Frame* i();
    // Listeners call hold() while they want ticks and release() when done.
    void hold();
    void release();
signals:
    void tick();

private:
    Frame();
    void onManual();
    Timer* timer;
    int users = 0;
    int ticker = 0;
};
