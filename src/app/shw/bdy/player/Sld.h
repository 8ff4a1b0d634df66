#pragma once
#include "plat/Clip.h"
#include <QPointer>

class QAbstractAnimation;
class Timer;

namespace shw {

class TimNow;

// The progress slider: a fill inside the bar whose width shows how much of the verse has
// played. Its opacity is its state: 1 running, 0.5 dimmed. A repeating 1 s timer moves it and
// refreshes the remaining time; while the app is in the background the ticks do nothing, and
// the first tick after its return brings both up to date.
class Sld : public Clip {
    Q_OBJECT
    Q_PROPERTY(qreal fillWidth READ fillWidth WRITE setFillWidth)
public:
    explicit Sld(QGraphicsItem* parent = nullptr);
    static constexpr unsigned WID = 440; // the fill's full width, the bar's own
    static constexpr int TICK_MS = 1000;
    static constexpr int MOVE_MS = 750;

    // The fill sent to width 0.
    void init();
    // Running: refreshed, opacity 1, timer on; nothing when already at opacity 1.
    void show();
    // Dimmed: refreshed, opacity 0.5, timer off; nothing when already at opacity 0.5.
    void hide();
    // During a play session, one timer step at once.
    void update();
    // Enabling switches the timer on, disabling off.
    void enable(bool on);
    // The fill tweened to the width, cut to a whole unit, over 0.75 s; a width outside 0 to
    // WID (or none, while the duration is 0) leaves it where it is.
    void setPosition(double width);
    bool isTicking() const;
    qreal fillWidth() const { return fillW; }

    // The remaining time that each step refreshes (the board's).
    TimNow* tim = nullptr;

private:
    void step();
    void setFillWidth(qreal w);
    Timer* timer;
    qreal fillW = 0;
    QPointer<QAbstractAnimation> move;
};

}
