/*
 * Runs fontconfig's FcInit() on a separate thread, started at most once, and lets any number of
 * callers wait for its end: the first joins the thread under the lock, later ones find nothing
 * left to join.
 */
#include "plat/FontWarmUp.h"
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <thread>

namespace {
struct Reading {
    std::mutex lock;
    std::thread thread;
    bool started = false;

    // An app that ends while the reading still runs waits for it.
    ~Reading() { join(); }

    void join()
    {
        std::lock_guard<std::mutex> held(lock);
        if (thread.joinable())
            thread.join();
    }
};

Reading& reading()
{
    static Reading r;
    return r;
}
} // namespace

void FontWarmUp::start()
{
    Reading& r = reading();
    std::lock_guard<std::mutex> held(r.lock);
    if (r.started)
        return;
    r.started = true;
    r.thread = std::thread([] { FcInit(); });
}

void FontWarmUp::wait() { reading().join(); }
