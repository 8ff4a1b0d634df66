#pragma once
#include "app/Btn.h"
#include "app/kit/Ftr.h"

namespace chpInt {

// Back: the wait cover at the touch itself, then the press, then the back move to the reader.
class BBck : public Btn {
    Q_OBJECT
public:
    explicit BBck(QGraphicsItem* parent = nullptr);
    void doBtn() override;
};

class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);

    BBck* bBck = nullptr;
    Btn* bShr = nullptr;
};

}
