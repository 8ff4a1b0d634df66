/*
 * Each animation played is started, paused at once and recorded as a run with its start time; from
 * then on its time is set from Clock, on frame ticks and by a one-shot timer at its due moment. A
 * run that ends or is stopped has its pointer nulled, and frame() later sweeps such entries out.
 * Frame is held while there are runs and released when the list empties.
 */
#include "plat/Tween.h"
#include "plat/Clock.h"
#include "plat/Frame.h"
#include "plat/Timer.h"
#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace {
// A zero-length step that calls a function when a sequence reaches it.
class CallStep : public QAbstractAnimation {
public:
    explicit CallStep(std::function<void()> f) : fn(std::move(f)) {}
    int duration() const override { return 0; }

protected:
    void updateCurrentTime(int) override
    {
        // The time may be set more than once, so the flag lets fn run a single time; it is set
        // first in case fn leads back here.
        if (!done && fn) {
            done = true;
            fn();
        }
    }

private:
    std::function<void()> fn;
    bool done = false;
};
}

Tween::Tween()
{
    connect(Frame::i(), &Frame::tick, this, &Tween::frame);
}

Tween* Tween::i()
{
    static Tween* t = new Tween();
    return t;
}

QAbstractAnimation* Tween::play(QAbstractAnimation* a, QObject* ctx, std::function<void()> onEnd)
{
    Tween* t = i();
    const int total = a->totalDuration();
    if (total == 0) {
        // No length: it takes its end values at once and its end runs now.
        a->start();
        a->stop();
        a->deleteLater();
        if (onEnd)
            onEnd();
        return a;
    }
    a->start();
    // Paused, Qt's own driver doesn't advance it, yet its state isn't Stopped, which step() takes
    // as a sign that it was ended from outside.
    a->pause();
    t->runs.append(Run{a, ctx, ctx != nullptr, Clock::ms(), total < 0 ? 0 : total, std::move(onEnd)});
    if (!t->holding) {
        t->holding = true;
        Frame::i()->hold();
    }
    // The end lands on its exact moment, whatever the frame rate.
    QPointer<QAbstractAnimation> guard(a);
    Timer::singleShot(total < 0 ? 0 : total, t, [t, guard] {
        if (guard)
            t->frame();
    });
    // The first values are applied now instead of at the next tick.
    t->step(int(t->runs.size()) - 1);
    return a;
}

void Tween::step(int idx)
{
    if (idx < 0 || idx >= runs.size())
        return;
    Run& r = runs[idx];
    if (!r.a)
        return;
    // A null ctx pointer alone can't tell an owner that was deleted from one never given; hasCtx
    // does.
    if ((r.hasCtx && !r.ctx) || r.a->state() == QAbstractAnimation::Stopped) {
        // Its owner is gone, or it was stopped from outside: it ends here, with nothing run.
        r.a->stop();
        r.a->deleteLater();
        r.a = nullptr;
        r.onEnd = nullptr;
        return;
    }
    // Held at the total: a 300 ms run started at 1000 and stepped at 1350 is set to 300, its exact
    // end value.
    const qint64 t = std::min<qint64>(Clock::ms() - r.start, r.total);
    QPointer<QAbstractAnimation> a = r.a;
    a->setCurrentTime(int(t));
    // Setting the time can run call steps, which may delete the animation, hence the guarded
    // pointer. Qt stops an animation that reaches its end, so the end is handled in this same
    // step; a later one would take it for stopped from outside.
    if (a && t >= r.total) {
        std::function<void()> end;
        for (Run& x : runs)
            if (x.a == a) {
                // Taken out of the list and the entry emptied before it runs, since the callback
                // may play or stop other animations.
                end = std::move(x.onEnd);
                x.a = nullptr;
            }
        a->stop();
        a->deleteLater();
        if (end)
            end();
    }
}

void Tween::frame()
{
    // Animations started during this frame are stepped from their own start.
    const int n = int(runs.size());
    // The size is tested again because a callback can lead to a nested frame() that shortens the
    // list.
    for (int k = 0; k < n && k < runs.size(); ++k)
        step(k);
    runs.removeIf([](const Run& r) { return r.a.isNull(); });
    if (runs.isEmpty() && holding) {
        holding = false;
        Frame::i()->release();
    }
}

void Tween::stop(QAbstractAnimation* a)
{
    if (!a)
        return;
    Tween* t = i();
    for (Run& r : t->runs)
        if (r.a == a) {
            // The entry is emptied but not removed, so indexes stay valid when this is called from
            // within frame().
            r.a = nullptr;
            r.onEnd = nullptr;
            a->stop();
            a->deleteLater();
        }
}

bool Tween::running(const QAbstractAnimation* a)
{
    if (!a)
        return false;
    for (const Run& r : i()->runs)
        if (r.a == a)
            return true;
    return false;
}

namespace {
bool writes(QAbstractAnimation* a, QObject* target)
{
    if (auto* p = qobject_cast<QPropertyAnimation*>(a))
        return p->targetObject() == target;
    // Groups are searched to any depth; one member writing to the target is enough, and
    // stopAllOf() then stops the whole group.
    if (auto* g = qobject_cast<QAnimationGroup*>(a))
        for (int i = 0; i < g->animationCount(); ++i)
            if (writes(g->animationAt(i), target))
                return true;
    return false;
}
}

void Tween::stopAllOf(QObject* target)
{
    QList<QAbstractAnimation*> hit;
    for (const Run& r : i()->runs)
        if (r.a && writes(r.a, target))
            hit.append(r.a);
    for (QAbstractAnimation* a : hit)
        stop(a);
}

QPropertyAnimation* Tween::to(QObject* target, const char* prop, const QVariant& end, int ms, QEasingCurve ease)
{
    // With no start value set, Qt takes the property's current value when the animation starts,
    // which in a sequence is when its turn comes.
    auto* a = new QPropertyAnimation(target, prop);
    a->setEndValue(end);
    a->setDuration(ms);
    a->setEasingCurve(ease);
    return a;
}

QPropertyAnimation* Tween::fromTo(QObject* target, const char* prop, const QVariant& start, const QVariant& end, int ms,
                                  QEasingCurve ease)
{
    QPropertyAnimation* a = to(target, prop, end, ms, ease);
    a->setStartValue(start);
    return a;
}

QAbstractAnimation* Tween::wait(int ms) { return new QPauseAnimation(ms); }

QAbstractAnimation* Tween::call(std::function<void()> fn) { return new CallStep(std::move(fn)); }

QSequentialAnimationGroup* Tween::seq(const QList<QAbstractAnimation*>& steps)
{
    auto* g = new QSequentialAnimationGroup;
    for (QAbstractAnimation* s : steps)
        g->addAnimation(s);
    return g;
}

QParallelAnimationGroup* Tween::par(const QList<QAbstractAnimation*>& steps)
{
    auto* g = new QParallelAnimationGroup;
    for (QAbstractAnimation* s : steps)
        g->addAnimation(s);
    return g;
}
