#pragma once
#include "app/Btn.h"

class TextField;

// Yes or No of the yes/no dialog: a labelled button that acts at the touch-down, with no
// press animation.
class YesNoBtn : public Btn {
    Q_OBJECT
public:
    explicit YesNoBtn(QGraphicsItem* parent = nullptr);
    void doBtn() override;
    TextField* ttl = nullptr;

protected:
    void touched(QPointF scenePos) override;
};
