#pragma once
#include "app/shw/pgeMnu/selector/Itm.h"

namespace shw::pgemnu {

// The switch between the normal and the night display. Unlike the other items it acts at
// the tap itself: when its press ends it is marked, the night mask switches, and its icon,
// label and the title follow the mask ("bDay" while the mask is on, "bNgt" while it is off).
// OK after it only closes the menu.
class BNgt : public Itm {
    Q_OBJECT
public:
    explicit BNgt(Selector* selector);
    QString lookId() const override;

protected:
    void act() override;
};

}
