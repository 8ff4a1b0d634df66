#pragma once
#include "app/Btn.h"
#include "app/Prt.h"

class TextField;

namespace wrdLst {

// A word button: the name of the key word at its place on the current page. A button whose
// place lies past the table's end is hidden and takes no touch.
class BWrd : public Btn {
    Q_OBJECT
public:
    BWrd(int num, QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    // The key word's position in the table for the current page, counting from 1.
    unsigned pos() const;

    const int num;
    TextField* lbl = nullptr;

protected:
    void touched(QPointF scenePos) override;
    void act() override;
};

// Thirty word buttons in ten rows of three, each row read from the side lines start at.
class Bdy : public Prt {
    Q_OBJECT
public:
    explicit Bdy(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;

    QList<BWrd*> btns;
};

}
