#pragma once
#include "ScreenDrawn.h"
#include "app/Main.h"
#include <QApplication>
#include <QTemporaryDir>

// The app as a benchmark drives it: on a fresh temporary storage (BenchEnv), in a window of
// 480 x 800, started, and given a moment on home as a user takes (its drawing and the font
// faces are done by then).
class BenchWindow {
public:
    BenchWindow(int& argc, char** argv);
    QTemporaryDir store;

private:
    bool envSet; // the storage set before the application is made

public:
    QApplication app;
    Main main;
    ScreenDrawn drawn;
};
