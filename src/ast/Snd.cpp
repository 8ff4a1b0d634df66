#include "ast/Snd.h"
#include "plat/Cfg.h"
#include "ast/Evt.h"
#include "plat/Timer.h"
#include <QPointer>

bool Snd::ntvPly = false;
double Snd::speed = 1;
bool Snd::playSession = false;
bool Snd::isPause = true;
unsigned Snd::chp = 0;
unsigned Snd::ver = 0;

namespace {
// The stand-in load's failure still to come.
QPointer<Timer> failing;
}

void Snd::reset()
{
    delete failing;
    ntvPly = false;
    speed = 1;
    playSession = false;
    isPause = true;
    chp = ver = 0;
}

void Snd::init()
{
    if (Cfg::nativePlayerSupported()) {
        ntvPly = true;
        speed = 1;
    }
}

void Snd::destroy()
{
    delete failing;
    playSession = false;
    isPause = true;
    Evt::send(Evt::SND_EVENT, SND_DESTROY);
}

void Snd::load(unsigned chapter, unsigned verse)
{
    delete failing;
    chp = chapter;
    ver = verse;
    Evt::send(Evt::SND_EVENT, SND_LOAD);
    failing = new Timer();
    failing->setSingleShot(true);
    QObject::connect(failing, &Timer::timeout, failing, [] {
        failing->deleteLater();
        failing = nullptr;
        Evt::send(Evt::SND_EVENT, SND_ERROR);
    });
    failing->start(200);
}
