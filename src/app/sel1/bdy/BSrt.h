#pragma once
#include "app/Btn.h"

namespace sel1 {

// An order toggle above its column of the list: the number toggle (BSrtL) orders by number,
// the name toggle (BSrtR) by name. The active toggle shows its direction with the arrow; the
// inactive one shows its ascending look under the highlight. A press reverses the active
// toggle's direction, or makes the inactive toggle active in its ascending order.
class BSrt : public Btn {
    Q_OBJECT
public:
    BSrt(bool byNumber, QGraphicsItem* parent = nullptr);
    void init() override;
    // Sets the look from the current order.
    void update(bool withBody = true) override;

    Clip* txtMc = nullptr;
    Clip* bgHl = nullptr;
    Clip* arwMc = nullptr;
    BSrt* other = nullptr;

protected:
    void act() override;

private:
    QString ascending() const;
    const bool byNumber;
};

class BSrtL : public BSrt {
    Q_OBJECT
public:
    explicit BSrtL(QGraphicsItem* parent = nullptr) : BSrt(true, parent) {}
};

class BSrtR : public BSrt {
    Q_OBJECT
public:
    explicit BSrtR(QGraphicsItem* parent = nullptr) : BSrt(false, parent) {}
};

}
