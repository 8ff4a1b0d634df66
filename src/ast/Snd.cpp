#include "Snd.h"
#include "Cfg.h"

bool Snd::ntvPly = false;
double Snd::speed = 1;

void Snd::init()
{
    if (Cfg::nativePlayerSupported()) {
        ntvPly = true;
        speed = 1;
    }
}
