#pragma once
#include "app/Btn.h"
#include "app/Prt.h"

namespace kit {

// A footer of buttons in one row: placed for the interface language, then initialised,
// activated and deactivated in the order given.
class Ftr : public Prt {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;

    // Back (the back move) and home.
    static Btn* back(QGraphicsItem* parent);
    static Btn* home(QGraphicsItem* parent);

protected:
    // Each button with its centre's x in the English interface; Persian mirrors it.
    void row(const QList<QPair<Btn*, qreal>>& btns);

private:
    QList<QPair<Btn*, qreal>> btns;
};

}
