#pragma once
#include "app/Btn.h"

class Pop;
class TextField;

namespace kit::pad {

// The clear key: empties the entry when its press has ended. Shown only while a number is
// entered.
class BClr : public Btn {
    Q_OBJECT
public:
    explicit BClr(QGraphicsItem* parent = nullptr);
    void init() override;
    void show();
    void hide();
    TextField* lbl = nullptr;
    Pop* pop = nullptr;

protected:
    void touched(QPointF scenePos) override;
};

}
