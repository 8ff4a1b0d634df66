#pragma once
#include <QString>

// The live-class notice: a Persian and an English line, fetched once a run.
class Liv {
public:
    static QString noteFa, noteEn;
    static bool tried;
    // Every field back to its start value (tests).
    static void reset();
    static void check();
};
