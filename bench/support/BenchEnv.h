#pragma once
#include <QString>

// The environment a benchmark runs the app in: its user storage and audio store in the
// temporary folder given (never the user's own), the in-app player, and a window without a
// screen when there is no display.
class BenchEnv {
public:
    static void set(const QString& storage);
};
