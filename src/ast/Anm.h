#pragma once
#include <QPointer>

class Clip;
class QAbstractAnimation;

// Animation times and the wobble. TIME is the unit of every control animation.
class Anm {
public:
    static constexpr double DEF = 0.5;
    static constexpr double DEFPge = 0.4;
    static inline double TIME = DEF;
    static inline double PGE = DEFPge;
    // Milliseconds of a multiple of TIME.
    static int ms(double timesOfTime = 1) { return int(timesOfTime * TIME * 1000 + 0.5); }

    // Wobbles the clip: to +angle over 0.5 s, to -angle over 1 s, back to 0 over 0.5 s, the
    // given number of times, then upright over 1 s. One wobble is kept for the whole app;
    // stopping ends the one started last and turns the given clip upright over 1 s.
    static void rotate(Clip* clip, bool play = true, unsigned angle = 10, unsigned repeats = 3);

    // Every field back to its start value (tests); a wobble that runs goes on by itself.
    static void reset()
    {
        TIME = DEF;
        PGE = DEFPge;
        wobble.clear();
    }

private:
    static inline QPointer<QAbstractAnimation> wobble;
};
