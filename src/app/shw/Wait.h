#pragma once
#include "plat/Clip.h"

class TextField;

namespace shw {

// The wait cover over the reader's body, in the look of the interface language.
class Wait : public Clip {
    Q_OBJECT
public:
    explicit Wait(QGraphicsItem* parent = nullptr);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
};

}
