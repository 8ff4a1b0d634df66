#pragma once
#include "app/Scr.h"

class QGraphicsItem;

namespace kit {

class Hdr;
namespace pad {
class Bdy;
class Ftr;
}

// A number pad: the verse pad, and on its pattern the juz and page pads. A header with the
// title and the help button; a body with ten digit keys, a clear key and the boards
// (kit/pad/); a footer with back, home and Select.
class Pad : public Scr {
    Q_OBJECT
public:
    Pad();
    void hardBck() override;

    Hdr* hdr = nullptr;
    pad::Bdy* bdy = nullptr;
    pad::Ftr* ftr = nullptr;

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
    // The pad that holds a part, when it is the current screen.
    static Pad* of(const QGraphicsItem* part);

protected:
    QList<Prt*> parts() override;
    // Places the boards: their widths in the order of reading, left to right in English.
    void placeBoards();
    // The texts of the clear key and the boards, and the title.
    void setTexts(const QString& title, unsigned enTitleSize, int enTitleShift);
};

}
