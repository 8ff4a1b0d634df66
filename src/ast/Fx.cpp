/*
 * Builds the short animations of a clip: press, tint flash, pop, fade and slide. The effects chain
 * or join tweens, with times scaled by Anm::ms(), and hand them to Tween::play() with the clip.
 * Entrances need a hidden clip and exits a visible one; otherwise they return without calling end,
 * so a caller must not make a needed step depend on it. A null clip is ignored in the same way.
 */
#include "ast/Fx.h"
#include "ast/Anm.h"
#include "plat/Clip.h"
#include "ast/Col.h"
#include "plat/Tween.h"
#include <QPropertyAnimation>

namespace {
const QEasingCurve EASE(QEasingCurve::OutQuad);

// Moves both axes over the same time and curve, so that a clip with equal scales keeps its
// proportions.
QAbstractAnimation* scaleTo(Clip* c, qreal v, int ms)
{
    return Tween::par({Tween::to(c, "scaleX", v, ms, EASE), Tween::to(c, "scaleY", v, ms, EASE)});
}
}

QColor Fx::darkRed() { return Col::toColor(Col::GS_Zersh_M); }
QColor Fx::yellow() { return Col::toColor(Col::GS_Zard_H); }

void Fx::press(Clip* c, Done end)
{
    if (!c)
        return;
    Tween::play(Tween::seq({scaleTo(c, 0.8, Anm::ms(0.25)), scaleTo(c, 1, Anm::ms(0.25))}), c, std::move(end));
}

void Fx::pressHome(Clip* c, Done end)
{
    if (!c)
        return;
    // The second step ends at 0.8 and not at 1 as in press(), so this suits a clip whose resting
    // scale is 0.8.
    Tween::play(Tween::seq({scaleTo(c, 0.7, Anm::ms(0.25)), scaleTo(c, 0.8, Anm::ms(0.25))}), c, std::move(end));
}

void Fx::tintQuick(Clip* c)
{
    if (!c)
        return;
    // The colour goes in first, since the tweens move only the amount: up to 0.8, then back to 0.
    c->setTintColor(darkRed());
    Tween::play(Tween::seq({Tween::to(c, "tint", 0.8, Anm::ms(0.25)), Tween::to(c, "tint", 0.0, Anm::ms(0.5))}), c);
}

void Fx::tintSlow(Clip* c, const QColor& colour, Done end)
{
    if (!c)
        return;
    c->setTintColor(colour);
    Tween::play(Tween::seq({Tween::to(c, "tint", 0.66, Anm::ms(0.5)), Tween::to(c, "tint", 0.0, Anm::ms(1))}), c,
                std::move(end));
}

void Fx::tintFlash(Clip* c, const QColor& colour, qreal amount, Done end)
{
    if (!c)
        return;
    c->setTintColor(colour);
    Tween::play(Tween::seq({Tween::to(c, "tint", amount, Anm::ms(0.5)), Tween::to(c, "tint", 0.0, Anm::ms(1))}), c,
                std::move(end));
}

void Fx::pop(Clip* c, int delayMs, int popMs, bool flash, const QColor& flashColour, qreal flashAmount, Done end)
{
    // Visibility guards against repeats: the clip turns visible before the delay starts, so a
    // second call during the wait does nothing.
    if (!c || c->isVisible())
        return;
    // Scale and opacity drop to 0 before the clip is shown; otherwise it would stand there in its
    // old look during the delay.
    c->setScaleXY(0);
    c->setOpacity(0);
    c->setVisible(true);
    QList<QAbstractAnimation*> steps;
    if (delayMs > 0)
        steps << Tween::wait(delayMs);
    steps << Tween::par({Tween::to(c, "scaleX", 1.0, popMs, EASE), Tween::to(c, "scaleY", 1.0, popMs, EASE),
                         Tween::to(c, "alpha", 1.0, popMs, EASE)});
    if (flash) {
        // The colour is set as a step of the sequence, so the clip keeps its earlier tint colour
        // until the pop is over.
        steps << Tween::call([c, flashColour] { c->setTintColor(flashColour); })
              << Tween::to(c, "tint", flashAmount, Anm::ms(0.5)) << Tween::to(c, "tint", 0.0, Anm::ms(1));
    }
    Tween::play(Tween::seq(steps), c, std::move(end));
}

// These four flash dark red up to a tint of 1 and differ only in the delay and the length of the
// pop.
void Fx::popInFlash(Clip* c) { pop(c, Anm::ms(1), Anm::ms(1), true, darkRed(), 1, {}); }
void Fx::popInFlashShort(Clip* c) { pop(c, Anm::ms(1), Anm::ms(0.5), true, darkRed(), 1, {}); }
void Fx::popInFlashNoDelay(Clip* c) { pop(c, 0, Anm::ms(0.5), true, darkRed(), 1, {}); }
void Fx::popInFlashFull(Clip* c) { pop(c, 0, Anm::ms(1), true, darkRed(), 1, {}); }

void Fx::popInYellow(Clip* c, double delayTimes, Done end)
{
    pop(c, Anm::ms(delayTimes), Anm::ms(0.5), true, yellow(), 0.4, std::move(end));
}

void Fx::popIn(Clip* c, double overTimes, double delayTimes, Done end)
{
    pop(c, Anm::ms(delayTimes), Anm::ms(overTimes), false, {}, 0, std::move(end));
}

void Fx::fadeIn(Clip* c, double overTimes)
{
    if (!c || c->isVisible())
        return;
    // Only the opacity is animated. A clip hidden by popOut() has been left at scale 0 and needs
    // pop() to bring it back, which animates the scale as well.
    c->setOpacity(0);
    c->setVisible(true);
    Tween::play(Tween::to(c, "alpha", 1.0, Anm::ms(overTimes), EASE), c);
}

void Fx::slideIn(Clip* c)
{
    if (!c || c->isVisible())
        return;
    // slideOut() leaves the opacity at 0, so it has to be restored before the clip moves up from
    // 1000 to 600.
    c->setOpacity(1);
    c->setY(1000);
    c->setVisible(true);
    Tween::play(Tween::to(c, "y", 600.0, Anm::ms(1), EASE), c);
}

void Fx::popOut(Clip* c, double overTimes, Done end)
{
    if (!c || !c->isVisible())
        return;
    c->setScaleXY(1);
    c->setOpacity(1);
    const int ms = Anm::ms(overTimes);
    Tween::play(Tween::par({Tween::to(c, "scaleX", 0.0, ms, EASE), Tween::to(c, "scaleY", 0.0, ms, EASE),
                            Tween::to(c, "alpha", 0.0, ms, EASE)}),
                c, [c, end = std::move(end)] {
                    // The clip is hidden before end runs, so end may bring the same clip back with
                    // an entrance, which needs it hidden.
                    c->setVisible(false);
                    if (end)
                        end();
                });
}

void Fx::fadeOut(Clip* c, double overTimes, Done end)
{
    if (!c || !c->isVisible())
        return;
    c->setOpacity(1);
    Tween::play(Tween::to(c, "alpha", 0.0, Anm::ms(overTimes), EASE), c, [c, end = std::move(end)] {
        c->setVisible(false);
        if (end)
            end();
    });
}

void Fx::slideOut(Clip* c)
{
    if (!c || !c->isVisible())
        return;
    // Starts at 600, where slideIn() ends, whatever y the clip has now.
    c->setY(600);
    Tween::play(Tween::to(c, "y", 1000.0, Anm::ms(1.5), EASE), c, [c] {
        c->setOpacity(0);
        c->setVisible(false);
    });
}
