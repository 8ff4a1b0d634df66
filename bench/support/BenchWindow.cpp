/*
 * Brings the app up in member order, temporary folder, environment, QApplication, Main, then shows
 * and starts it.
 */
#include "BenchWindow.h"
#include "BenchEnv.h"
#include "Spin.h"

namespace {
bool setEnv(const QString& storage)
{
    BenchEnv::set(storage);
    return true;
}
}

BenchWindow::BenchWindow(int& argc, char** argv)
    : envSet(setEnv(store.path())), app(argc, argv), drawn(&main)
{
    main.resize(480, 800);
    main.show();
    main.start();
    Spin::settle(1000);
}
