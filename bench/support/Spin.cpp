/*
 * Runs the event loop by hand until a condition holds or a deadline passes.
 */
#include "Spin.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

bool Spin::until(const std::function<bool()>& test, int timeoutMs)
{
    // Wakes the waiting processEvents below, so the test and deadline are checked even when
    // nothing else happens.
    QTimer wake;
    wake.start(5);
    QElapsedTimer t;
    t.start();
    while (!test()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void Spin::settle(int ms)
{
    QElapsedTimer t;
    t.start();
    until([&t, ms] { return t.elapsed() >= ms; }, ms + 1000);
}
