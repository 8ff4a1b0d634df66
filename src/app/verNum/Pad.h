#pragma once
#include "app/Btn.h"
#include "app/Prt.h"
#include "app/Scr.h"

class Pop;
class TextField;

namespace kit {
class Hdr;
}

// The number pads: the verse pad, and on its pattern the juz and page pads. A header with the
// title and the help button; a body with ten digit keys, a clear key and the boards; a footer
// with back, home and Select.
namespace verNum {

class Pad;

// A digit key: its digit is the character after the "b" of its name. It takes the digit on
// touch-down and holds the pad's other keys off until its press has ended.
class BKey : public Btn {
    Q_OBJECT
public:
    BKey(unsigned digit, qreal labelWidth, QGraphicsItem* parent = nullptr);
    void init() override;
    const unsigned digit;
    TextField* lbl = nullptr;

protected:
    void touched(QPointF scenePos) override;
};

class BSml : public BKey {
    Q_OBJECT
public:
    BSml(unsigned digit, QGraphicsItem* parent = nullptr) : BKey(digit, 180, parent) {}
};

class BBig : public BKey {
    Q_OBJECT
public:
    BBig(unsigned digit, QGraphicsItem* parent = nullptr) : BKey(digit, 379, parent) {}
};

class Dgts : public Prt {
    Q_OBJECT
public:
    explicit Dgts(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    BKey* b[10] = {};
};

// The clear key: empties the entry when its press has ended. Shown only while a number is
// entered.
class BClr : public Btn {
    Q_OBJECT
public:
    explicit BClr(QGraphicsItem* parent = nullptr);
    void init() override;
    void show();
    void hide();
    TextField* lbl = nullptr;
    Pop* pop = nullptr;

protected:
    void touched(QPointF scenePos) override;
};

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

class Info : public Prt {
    Q_OBJECT
public:
    explicit Info(QGraphicsItem* parent = nullptr) : Prt(parent) {}
    QList<Brd*> brds;
};

class Bdy : public Prt {
    Q_OBJECT
public:
    explicit Bdy(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    Dgts* dgts = nullptr;
    BClr* bClr = nullptr;
    Info* info = nullptr;
};

class BBck : public Btn {
    Q_OBJECT
public:
    explicit BBck(QGraphicsItem* parent = nullptr);

protected:
    void act() override;
};

class BHme : public Btn {
    Q_OBJECT
public:
    explicit BHme(QGraphicsItem* parent = nullptr);

protected:
    void act() override;
};

// Select: opens the reader; what it opens is the pad's.
class BSel : public Btn {
    Q_OBJECT
public:
    explicit BSel(QGraphicsItem* parent = nullptr);
    void show();
    void hide();
    Pop* pop = nullptr;

protected:
    void touched(QPointF scenePos) override;
    void act() override;
};

class Ftr : public Prt {
    Q_OBJECT
public:
    explicit Ftr(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    BBck* bBck = nullptr;
    BHme* bHme = nullptr;
    BSel* bSel = nullptr;
};

class Pad : public Scr {
    Q_OBJECT
public:
    Pad();
    void hardBck() override;

    kit::Hdr* hdr = nullptr;
    Bdy* bdy = nullptr;
    Ftr* ftr = nullptr;

    // The entry so far; 0 for none.
    virtual unsigned entry() const = 0;
    // A digit key's touch-down.
    virtual void digit(unsigned d) = 0;
    // The end of a digit key's press.
    virtual void keyDone() {}
    // The end of the clear key's press.
    virtual void clear() = 0;
    // Select's touch-down: false when Select is not to act.
    virtual bool selectTouched();
    // The end of Select's press.
    virtual void select() = 0;

    // The pad that is the current screen, if one is.
    static Pad* current();

protected:
    QList<Prt*> parts() override;
    // Places the boards: their widths in the order of reading, left to right in English.
    void placeBoards();
    // The texts of the clear key and the boards, and the title.
    void setTexts(const QString& title, unsigned enTitleSize, int enTitleShift);
};

}
