/*
 * Shows one help page in a vertical scroller and opens the address of a tapped link. The scroller
 * holds a lasting clip; setFrame replaces the page inside it, calls reScale to fit the clip's box
 * to the new page and returns the clip to its starting position.
 */
#include "app/hlp/Sharh.h"
#include "app/hlp/PageView.h"
#include "app/kit/LongText.h"
#include "plat/Browser.h"
#include "plat/IOSScrollArea.h"
#include <algorithm>

namespace hlp {

Sharh::Sharh(QGraphicsItem* parent) : Prt(parent)
{
    textMc = new Clip(this);
    textMc->setPos(X, Y);
    textMc->setBox(QRectF(0, 0, W, H));
    scroller = new IOSScrollArea(this);
    scroller->setPos(X, Y);
    scroller->setSize(W, H);
    scroller->setType(IOSScrollArea::VERTICAL);
    scroller->setItem(textMc);
    connect(textMc, &Clip::tap, this, &Sharh::tapAt);
}

void Sharh::setFrame(const QString& l)
{
    label = l;
    delete page;
    page = new PageView(Page::load(label), textMc);
    reScale();
    textMc->setPos(X, Y);
    textMc->setTouch(!page->page().links.isEmpty());
}

void Sharh::reScale()
{
    if (!page)
        return;
    page->setScaleX(1);
    page->setScaleY(kit::LongText::vScale());
    // The scaled height, but at least H: a page 400 high at scale 1.5 needs 600.
    textMc->setBox(QRectF(0, 0, W, std::max<qreal>(page->height() * page->scaleY(), H)));
}

void Sharh::tapAt(QPointF scenePos)
{
    if (!page)
        return;
    // Mapping through the page undoes both the scrolling and the vertical scale, so linkAt gets
    // unscaled page coordinates.
    if (const Page::Link* l = page->linkAt(page->mapFromScene(scenePos))) {
        const QString url = Page::address(l->addr);
        if (!url.isEmpty())
            Browser::open(url);
    }
}

void Sharh::activate() { scroller->scrollOn(); }
void Sharh::deactivate() { scroller->scrollOff(); }

}
