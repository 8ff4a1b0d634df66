#pragma once
#include "app/kit/PagedListRow.h"

class IOSScrollArea;
class TextField;

namespace kit {

// A row of the search results: a one-line label (the verse reference, the verse and a tail of
// spaces) inside a 590-unit view that cuts it off at both sides. The label's clip starts where
// the row's first match sits at the view's middle; while the row is shown and active, its
// scroll area lets the finger, the mouse or a touchpad's sideways scroll move the label
// across the view, so the whole verse and its reference can be read. The touch that starts a
// drag selects the row, as every touch-down on it does.
class SerRow : public PagedListRow {
    Q_OBJECT
public:
    explicit SerRow(int number, QGraphicsItem* parent = nullptr);
    static constexpr qreal VIEW_W = 590;
    static constexpr qreal VIEW_H = 74;

    // Moves the label so that the middle of the characters [a, b) lies at the view's middle;
    // the label stays at the view's start for an empty range.
    void centre(int a, int b);
    void activate() override;
    void deactivate() override;

    // The window over the label ("view"), clipping it: the label runs past it by design.
    Clip* view = nullptr;
    Clip* textMc = nullptr; // the label's clip, moved by the centring and the scroll area
    TextField* tlfText = nullptr;
    IOSScrollArea* scroller = nullptr;
    unsigned verId = 0; // the verse the row shows (1 to 6236), 0 for none
};

}
