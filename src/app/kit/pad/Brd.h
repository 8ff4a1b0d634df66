#pragma once
#include "app/Prt.h"

class Pop;
class TextField;

namespace kit::pad {

// A board: a label from the text table (the element of its name under "info") and a value.
class Brd : public Prt {
    Q_OBJECT
public:
    // big: the value in the number board's size, else in the count board's.
    Brd(const QString& name, bool big, qreal width, QGraphicsItem* parent = nullptr);
    void init() override;
    void setValue(const QString& v);
    void show();
    void hide();
    QString name;
    TextField* lbl = nullptr;
    TextField* val = nullptr;
    Pop* pop = nullptr;

private:
    // The value's font; a number is fitted below the board's line.
    void styleValue();
    bool big;
};

}
