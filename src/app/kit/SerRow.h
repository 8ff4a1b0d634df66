#pragma once
#include "app/kit/PagedListRow.h"

class TextField;

namespace kit {

// A row of the search results: a one-line label (the verse reference, the verse and a tail of
// spaces) inside a 590-unit view that cuts it off at both sides; the label's clip moves so that
// the row's first match sits at the view's middle.
class SerRow : public PagedListRow {
    Q_OBJECT
public:
    explicit SerRow(int number, QGraphicsItem* parent = nullptr);
    static constexpr qreal VIEW_W = 590;

    // Moves the label so that the middle of the characters [a, b) lies at the view's middle;
    // the label stays at the view's start for an empty range.
    void centre(int a, int b);

    Clip* view = nullptr;   // the window over the label, clipping it
    Clip* textMc = nullptr; // the label's clip, moved by the centring
    TextField* tlfText = nullptr;
    unsigned verId = 0; // the verse the row shows (1 to 6236), 0 for none
};

}
