#pragma once
#include "app/Btn.h"

namespace shw {

// A button of the car-mode controls: at full opacity and listening when shown, at half
// opacity and deaf when hidden.
class CarBtn : public Btn {
    Q_OBJECT
public:
    CarBtn(const QString& art, QGraphicsItem* parent);
    void show();
    void hide();
};

}
