#pragma once
#include "app/Btn.h"

class TextField;

namespace kit::pad {

// A digit key: its digit is the character after the "b" of its name. It takes the digit on
// touch-down and holds the pad's other keys off until its press has ended.
class BKey : public Btn {
    Q_OBJECT
public:
    BKey(unsigned digit, qreal labelWidth, QGraphicsItem* parent = nullptr);
    void init() override;
    const unsigned digit;
    TextField* lbl = nullptr;

protected:
    void touched(QPointF scenePos) override;
};

}
