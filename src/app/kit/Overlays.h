#pragma once
#include <QList>
#include <functional>

namespace kit {

class Overlay;

// The layers that open over a screen, from the bottom up, and the back key's walk over them:
// the topmost open layer (a closing overlay still counts) takes the key. A layer is an
// overlay, or any part given by whether it is open and what back does to it.
class Overlays {
public:
    // Puts a layer on top of those added before.
    void add(Overlay* overlay);
    void add(std::function<bool()> isOpen, std::function<void()> back);
    // The back of the topmost open layer; false, and nothing done, when none is open.
    bool back() const;

private:
    struct Layer {
        std::function<bool()> isOpen;
        std::function<void()> back;
    };
    QList<Layer> layers;
};

}
