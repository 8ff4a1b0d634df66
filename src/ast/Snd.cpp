#include "Snd.h"
#include "Cfg.h"
#include "Evt.h"

bool Snd::ntvPly = false;
double Snd::speed = 1;
bool Snd::playSession = false;
bool Snd::isPause = true;
unsigned Snd::chp = 0;
unsigned Snd::ver = 0;

void Snd::init()
{
    if (Cfg::nativePlayerSupported()) {
        ntvPly = true;
        speed = 1;
    }
}

void Snd::destroy()
{
    playSession = false;
    isPause = true;
    Evt::send(Evt::SND_EVENT, SND_DESTROY);
}
