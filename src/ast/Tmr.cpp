/*
 * Runs one single-shot countdown that ends playback and sounds the alarm. The QPointer countdown
 * is the shared state: check() fills it, and both stop() and the timeout empty it.
 */
#include "ast/Tmr.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Alarm.h"
#include "plat/Log.h"
#include "plat/Timer.h"
#include <QPointer>

namespace {
QPointer<Timer> countdown;
}

void Tmr::check()
{
    if (Stn::plyCon != QLatin1String("Yes") || running() || Stn::timMin == 0)
        return;
    Timer* t = new Timer();
    t->setSingleShot(true);
    QObject::connect(t, &Timer::timeout, t, [t] {
        // The timer is still emitting its signal here, so it is deleted later, from the event
        // loop.
        t->deleteLater();
        countdown = nullptr;
        qCInfo(lcTime) << "sleep timer: playback ends";
        Snd::destroy();
        playAlarm();
    });
    countdown = t;
    // Minutes to milliseconds: 5 becomes 300000.
    t->start(int(Stn::timMin * 60000));
}

void Tmr::stop()
{
    if (countdown) {
        countdown->stop();
        countdown->deleteLater();
    }
    countdown = nullptr;
}

bool Tmr::running() { return countdown && countdown->isActive(); }

void Tmr::playAlarm()
{
    if (Alarm* a = Alarm::instance())
        a->play();
}
