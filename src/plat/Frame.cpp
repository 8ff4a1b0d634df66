#include "plat/Frame.h"
#include "plat/Clock.h"
#include "plat/Timer.h"

Frame* Frame::i()
{
    static Frame* f = new Frame();
    return f;
}

Frame::Frame() : timer(new Timer(this))
{
    connect(timer, &Timer::timeout, this, [this] {
        if (!Clock::manual())
            emit tick();
    });
    // On the manual clock every step of an advance is a frame.
    ticker = Clock::addTicker([this] {
        if (users > 0)
            emit tick();
    });
}

void Frame::hold()
{
    if (users++ == 0 && !Clock::manual())
        timer->start(Clock::FRAME);
}

void Frame::release()
{
    if (users > 0 && --users == 0)
        timer->stop();
}
