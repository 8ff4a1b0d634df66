#pragma once
#include "app/Btn.h"
#include "app/Prt.h"
#include "app/kit/BBck.h"

namespace kit {

// A footer: a row of buttons 120 units high, placed for the interface language (each button
// has its centre's x in English; Persian mirrors it), initialised, activated and deactivated
// in the order of the row. A button the row marks as its own listens only while the footer's
// update says so: activation leaves it to update.
class Ftr : public Prt {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;

    // Back (the back move) and home.
    static BBck* back(QGraphicsItem* parent, BBck::Look look = BBck::Look::Arrow);
    static Btn* home(QGraphicsItem* parent);

    struct Place {
        Btn* btn = nullptr;
        qreal x = 0;
        bool own = false; // listens as update says
    };
    void row(const QList<Place>& btns);

protected:
    // Between activate and deactivate.
    bool live() const { return on; }

private:
    QList<Place> btns;
    bool on = false;
};

}
