/*
 * Holds each layer as a pair of functions, so overlays and other parts are treated alike, and
 * searches them from the last added down to the first open one.
 */
#include "app/kit/Overlays.h"
#include "app/kit/Overlay.h"
#include <QPointer>

namespace kit {

void Overlays::add(Overlay* overlay)
{
    // A layer that is gone is closed.
    QPointer<Overlay> o(overlay);
    add([o] { return o && o->isVisible(); }, [o] {
        if (o)
            o->back();
    });
}

void Overlays::add(std::function<bool()> isOpen, std::function<void()> back)
{
    // The walk calls both functions unchecked, so a pair lacking either is dropped here.
    if (isOpen && back)
        layers.append({std::move(isOpen), std::move(back)});
}

bool Overlays::back() const
{
    for (qsizetype i = layers.size() - 1; i >= 0; --i)
        if (layers.at(i).isOpen()) {
            layers.at(i).back();
            return true;
        }
    return false;
}

}
