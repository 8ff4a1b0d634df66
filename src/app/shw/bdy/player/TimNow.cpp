/*
 * Turns the player's duration and position into a countdown, and uses that same label as evidence
 * of whether the native player works. While Snd::litmusTest is set, each update counts first and
 * writes the new text afterwards, so judge sees what earlier refreshes left. judge then either
 * disarms the check or defers giveUp, which ends the sound, switches the player setting and
 * reopens the reader.
 */
#include "app/shw/bdy/player/TimNow.h"
#include "app/shw/bdy/player/BrdLbl.h"
#include "app/App.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/shw/Shw.h"
#include "ast/Dta.h"
#include "ast/Pge.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Log.h"
#include "plat/TextField.h"
#include "plat/Timer.h"
#include <cmath>

namespace shw {

TimNow::TimNow(QGraphicsItem* parent) : Prt(parent), lbl(BrdLbl::make(this)) { lbl->setText(ZERO); }

void TimNow::init()
{
    BrdLbl::style(lbl, true);
    lbl->setText(ZERO);
}

std::optional<QString> TimNow::text(double durationMs, double positionMs)
{
    // Truncation is toward zero: 65900 ms at position 1000 leaves 64 s, shown as "01:04". A
    // position up to a second past the end still gives 0; only from a full second past it is the
    // result negative.
    double left = std::trunc((durationMs - positionMs) / 1000);
    // Undefined (or without end) counts as nothing left.
    if (!std::isfinite(left))
        left = 0;
    if (left < 0)
        return std::nullopt;
    const qint64 s = qint64(left);
    const auto two = [](qint64 n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); };
    return two(s / 60) + QStringLiteral(":") + two(s % 60);
}

void TimNow::update(bool)
{
    if (Snd::litmusTest) {
        ++cntr;
        if (cntr == JUDGED_AT)
            judge(lbl->text());
    }
    if (const auto t = text(Snd::duration(), Snd::position()))
        lbl->setText(*t);
}

void TimNow::judge(const QString& shown)
{
    if (shown != ZERO) {
        Snd::litmusTest = false;
        return;
    }
    // The refresh may come in the middle of the reader's own handling of a notice: the reader
    // is replaced once that is over.
    Timer::singleShot(0, this, [this] {
        Shw* s = dynamic_cast<Shw*>(App::thsPge());
        // By the time this runs another page may be up, so only a panel still inside the current
        // reader may replace it.
        if (!s || !s->isAncestorOf(this))
            return;
        giveUp();
    });
}

void TimNow::giveUp()
{
    qCWarning(lcMedia) << "the native player showed no time: the in-app player serves from now on";
    Snd::destroy();
    Snd::ntvPly = false;
    Stn::save();
    Mov::reopen();
    // The timer hangs on the app and not on this panel, since the reopening replaces the reader.
    if (App::i)
        Timer::singleShot(TOAST_AFTER_MS, App::i, [] {
            if (Scr* cur = App::thsPge())
                (new Toast())->show(cur, Dta::get(Pge::P_Shw, {QStringLiteral("toast"), QStringLiteral("native")}));
        });
}

}
