#pragma once
#include <QtGlobal>

class TextField;

namespace kit {

// A one-line label kept within its room: its base size goes down a unit at a time until the
// line is no wider than the room (never below 1). Ranges that set a size of their own keep it.
class FitLine {
public:
    // Returns how far the field must move down so that the middle of its glyphs stays where the
    // size it had put it; 0 when it already fits.
    static qreal shrink(TextField* t, qreal room);
};

}
