#pragma once
#include "app/Prt.h"

class IOSScrollArea;

namespace sel1 {

class BSrtL;
class BSrtR;
class ChpLst;

// The board that shows the list through the scroll area's window.
class ChpBrd : public Prt {
    Q_OBJECT
public:
    explicit ChpBrd(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;

    ChpLst* chpLst = nullptr;
    IOSScrollArea* scroller = nullptr;
};

class Bdy : public Prt {
    Q_OBJECT
public:
    explicit Bdy(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;

    ChpBrd* chpBrd = nullptr;
    BSrtL* bSrtL = nullptr;
    BSrtR* bSrtR = nullptr;
};

}
