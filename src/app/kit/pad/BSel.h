#pragma once
#include "app/Btn.h"

class Pop;

namespace kit::pad {

// Select: opens the reader; what it opens is the pad's.
class BSel : public Btn {
    Q_OBJECT
public:
    explicit BSel(QGraphicsItem* parent = nullptr);
    void show();
    void hide();
    Pop* pop = nullptr;

protected:
    void touched(QPointF scenePos) override;
    void act() override;
};

}
