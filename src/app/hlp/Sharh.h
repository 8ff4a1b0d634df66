#pragma once
#include "app/Prt.h"

class IOSScrollArea;

namespace hlp {

class PageView;

// The help screen's page holder: the page of a label in a holder that the touch scroll area
// drags up and down. The page is scaled down its height so that it keeps the proportions it
// was laid out in, its pictures with it. A tap (not a drag) on a link opens its address in
// the system browser.
class Sharh : public Prt {
    Q_OBJECT
public:
    explicit Sharh(QGraphicsItem* parent = nullptr);
    // The page of the label, rescaled, scrolled to its top.
    void setFrame(const QString& label);
    void reScale();
    void activate() override;
    void deactivate() override;
    // What a tap at that scene position does: opens the link under it, if any.
    void tapAt(QPointF scenePos);

    Clip* textMc = nullptr;
    PageView* page = nullptr;
    IOSScrollArea* scroller = nullptr;
    QString label;

    static constexpr qreal X = 19, Y = 120, W = 562, H = 770;
};

}
