#pragma once
#include "app/Btn.h"

namespace shw {

// A button of the player panel that stands there while the audio-source selector is open
// (start and back), built hidden.
class SelBtn : public Btn {
    Q_OBJECT
public:
    SelBtn(QGraphicsItem* parent, const QString& art);
    // When invisible: listens and grows in from scale 0 and transparent over 0.5 s.
    void show();
    // Deaf and invisible at once.
    void hide();
};

}
