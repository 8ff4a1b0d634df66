#pragma once
#include "app/Btn.h"
#include "app/kit/Ftr.h"

class Pop;

namespace wrdLst {

// A page button, shown on the page it leads away from. Its press sets the page and refreshes
// the list.
class BPage : public Btn {
    Q_OBJECT
public:
    // to: the page the press leads to.
    BPage(unsigned to, QGraphicsItem* parent = nullptr);
    void init() override;
    // Shown or hidden for the current page, with the standard animations.
    void follow();
    bool shownFor() const;

    const unsigned to;
    Pop* pop = nullptr;

protected:
    void act() override;
    bool mayAct() const override;
};

class Ftr : public kit::Ftr {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void update(bool withBody = true) override;

    Btn* bBck = nullptr;
    BPage* bNxt = nullptr;
    BPage* bPrv = nullptr;
};

}
