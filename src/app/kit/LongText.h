#pragma once
#include "app/Prt.h"

class IOSScrollArea;
class TextField;

namespace kit {

// A long text in a scrolling window (the root's word forms, a key word's commentary): the
// text field sits in its holder textMc, sizes itself to its text from the edge lines start
// at, and the scroll area over the window scrolls the holder while the part is active.
class LongText : public Prt {
    Q_OBJECT
public:
    // The window's size, in design units.
    LongText(qreal w, qreal h, QGraphicsItem* parent = nullptr);
    // The field's text, fitted to the window and given the vertical scale, scrolled back to
    // the top. Outside text, shown as it is.
    void setText(const QString& text);
    void activate() override;
    void deactivate() override;
    // The vertical scale that takes back the difference between the view's stretch across and
    // its stretch down (the app root's own vertical scale included), so glyphs keep their shape.
    static qreal vScale();

    Clip* textMc = nullptr;
    TextField* tlfText = nullptr;
    IOSScrollArea* scroller = nullptr;

private:
    qreal winH = 0;
};

}
