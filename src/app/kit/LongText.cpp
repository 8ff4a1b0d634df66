/*
 * Fits a holder to its text and lets a scroll area move it within a fixed window. setText measures
 * the field, stretches it vertically and resizes the holder, and only then updates the scroller.
 */
#include "app/kit/LongText.h"
#include "app/App.h"
#include "app/Main.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/IOSScrollArea.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include <algorithm>

namespace kit {

LongText::LongText(qreal w, qreal h, QGraphicsItem* parent) : Prt(parent)
{
    winH = h;
    textMc = new Clip(this);
    textMc->setBox(QRectF(0, 0, w, h));
    tlfText = new TextField(textMc);
    tlfText->setWidth(w);
    tlfText->setWordWrap(true);
    scroller = new IOSScrollArea(this);
    scroller->setSize(w, h);
    scroller->setType(IOSScrollArea::VERTICAL);
    scroller->setItem(textMc);
}

qreal LongText::vScale()
{
    // Without an app the root scale counts as 1, and the view's sizes count as at least 1, so no
    // division meets a zero. A view stretched 2 times across and 3 times down gives 2/3.
    const qreal rootSy = App::i ? App::i->scaleY() : 1.0;
    const qreal across = qreal(std::max(1, Main::w)) / Stage::W;
    const qreal down = qreal(std::max(1, Main::h)) * (rootSy > 0 ? rootSy : 1.0) / Stage::H;
    return across / down;
}

void LongText::setText(const QString& text)
{
    tlfText->clear();
    tlfText->setAutoSize(Stn::lng == Lng::FA ? TextField::AutoSize::Right : TextField::AutoSize::Left);
    tlfText->setText(text);
    tlfText->setTransform(QTransform::fromScale(1, vScale()));
    const qreal h = tlfText->height() * vScale();
    // The holder is never lower than the window: in a window 400 high, a text of 250 gets 400 and
    // one of 900 keeps 900.
    textMc->setBox(QRectF(0, 0, tlfText->width(), std::max(h, winH)));
    textMc->setPos(0, 0);
    scroller->update();
}

void LongText::activate() { scroller->scrollOn(); }

void LongText::deactivate() { scroller->scrollOff(); }

}
