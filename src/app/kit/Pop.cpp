/*
 * Keeps one control's growing, shrinking and flash from running against each other. show() and
 * hide() first let settle() read the state from the control's visibility if nothing runs, then
 * stop what does run and start from the scale the control has now. The end callback of each sets
 * the final state and clears run. The flash is held in tint, apart from run, so a flashing control
 * already counts as Shown.
 */
#include "app/kit/Pop.h"
#include "ast/Anm.h"
#include "plat/Clip.h"
#include "plat/Tween.h"

namespace {
const QEasingCurve EASE(QEasingCurve::OutQuad);

// Shown as far as the control itself goes, whether or not its screen shows yet.
bool shown(const Clip* c) { return c->parentItem() ? c->isVisibleTo(c->parentItem()) : c->isVisible(); }

QAbstractAnimation* sizeTo(Clip* c, qreal v, int ms)
{
    return Tween::par({Tween::to(c, "scaleX", v, ms, EASE), Tween::to(c, "scaleY", v, ms, EASE), Tween::to(c, "alpha", v, ms, EASE)});
}
}

Pop::Pop(Clip* control, int growMs, int shrinkMs, int waitMs, const QColor& flashColour)
    : QObject(control), c(control), grow(growMs), shrink(shrinkMs), wait(waitMs), flash(flashColour),
      st(shown(control) ? Shown : Hidden)
{
}

void Pop::stopAll()
{
    if (run)
        Tween::stop(run);
    if (tint)
        Tween::stop(tint);
    run = nullptr;
    tint = nullptr;
    // A flash cut short would otherwise leave its colour on the control.
    c->setTintAmount(0);
}

Pop::State Pop::state() const { return run ? st : shown(c) ? Shown : Hidden; }

void Pop::settle()
{
    // Between animations the control's visibility is its state, whoever set it.
    if (!run)
        st = shown(c) ? Shown : Hidden;
}

void Pop::show()
{
    settle();
    if (st == Shown || st == Growing)
        return;
    stopAll();
    // After a hide cut short the control is still visible, so its scale and opacity are kept as
    // the start of the growth.
    if (st == Hidden || !shown(c)) {
        c->setScaleXY(0);
        c->setOpacity(0);
        c->setVisible(true);
    }
    st = Growing;
    QList<QAbstractAnimation*> steps;
    if (wait > 0)
        steps << Tween::wait(wait);
    steps << sizeTo(c, 1, grow);
    run = Tween::play(Tween::seq(steps), c, [this] {
        st = Shown;
        run = nullptr;
        if (!flash.isValid())
            return;
        c->setTintColor(flash);
        tint = Tween::play(Tween::seq({Tween::to(c, "tint", 1.0, Anm::ms(0.5)), Tween::to(c, "tint", 0.0, Anm::ms(1))}), c);
    });
}

void Pop::hide()
{
    settle();
    if (st == Hidden || st == Shrinking)
        return;
    stopAll();
    st = Shrinking;
    run = Tween::play(sizeTo(c, 0, shrink), c, [this] {
        st = Hidden;
        run = nullptr;
        c->setVisible(false);
    });
}

void Pop::hideNow()
{
    stopAll();
    st = Hidden;
    c->setVisible(false);
}
