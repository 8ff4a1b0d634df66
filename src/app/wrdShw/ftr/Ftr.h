#pragma once
#include "app/Btn.h"
#include "app/kit/Ftr.h"

class TextField;

namespace wrdShw {

// Show Verse: the touch-down sets the sample verse and the complete commentary as the audio
// kind; the press opens the reader there.
class BVer : public Btn {
    Q_OBJECT
public:
    explicit BVer(QGraphicsItem* parent = nullptr);
    void init() override;
    TextField* lbl = nullptr;

protected:
    void touched(QPointF scenePos) override;
    void act() override;
};

class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);

    Btn* bBck = nullptr;
    Btn* bHme = nullptr;
    Btn* bShr = nullptr;
    BVer* bVer = nullptr;
};

}
