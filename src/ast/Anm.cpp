#include "ast/Anm.h"
#include "plat/Clip.h"
#include "plat/Tween.h"
#include <QSequentialAnimationGroup>

void Anm::rotate(Clip* clip, bool play, unsigned angle, unsigned repeats)
{
    if (!clip)
        return;
    const int unit = int(2 * DEF * 1000); // the wobble keeps its own pace: 1 s
    if (!play) {
        if (!wobble)
            return;
        Tween::stop(wobble);
        wobble = nullptr;
        Tween::play(Tween::to(clip, "rotation", 0.0, unit), clip);
        return;
    }
    QList<QAbstractAnimation*> steps;
    for (unsigned i = 0; i < std::max(1u, repeats); ++i) {
        steps << Tween::to(clip, "rotation", double(angle), unit / 2) << Tween::to(clip, "rotation", -double(angle), unit)
              << Tween::to(clip, "rotation", 0.0, unit / 2);
    }
    steps << Tween::to(clip, "rotation", 0.0, unit);
    // A new wobble takes the stored place; one already running goes on by itself.
    wobble = Tween::play(Tween::seq(steps), clip);
}
