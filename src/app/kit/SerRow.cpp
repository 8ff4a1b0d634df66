/*
 * Builds a clipped window with a wider label inside it, and moves the label by the x of textMc.
 * Both centre() and the scroll area work on that one clip, so a drag carries on from the centred
 * position.
 */
#include "app/kit/SerRow.h"
#include "plat/IOSScrollArea.h"
#include "plat/TextField.h"

namespace kit {

SerRow::SerRow(int number, QGraphicsItem* parent) : PagedListRow(number, parent)
{
    selBg->setArt(QStringLiteral("kit_serSelBg"));
    view = new Clip(this);
    view->setObjectName(QStringLiteral("view"));
    view->setBox(QRectF(0, 0, VIEW_W, VIEW_H));
    // The row's origin is its middle, so the view reaches from -295 to 295.
    view->setPos(-VIEW_W / 2, -VIEW_H / 2);
    view->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    textMc = new Clip(view);
    textMc->setObjectName(QStringLiteral("textMc"));
    tlfText = new TextField(textMc);
    tlfText->setObjectName(QStringLiteral("tlfText"));
    tlfText->setSize(VIEW_W, VIEW_H);
    tlfText->setWordWrap(false);
    tlfText->setAutoSize(TextField::AutoSize::Left);
    tlfText->setIndents(10, 0);
    tlfText->setInnerMargin(2);
    // Over the whole view, sideways only; its start position is the label's clip at x 0.
    scroller = new IOSScrollArea(view);
    scroller->setObjectName(QStringLiteral("scroller"));
    scroller->setSize(VIEW_W, VIEW_H);
    scroller->setType(IOSScrollArea::HORIZONTAL);
    scroller->setWheel(IOSScrollArea::HORIZONTAL);
    scroller->setItem(textMc);
}

void SerRow::activate()
{
    PagedListRow::activate();
    scroller->scrollOn();
}

void SerRow::deactivate()
{
    scroller->scrollOff();
    PagedListRow::deactivate();
}

void SerRow::centre(int a, int b)
{
    // Reset first, so a range refused below leaves the label at its start.
    textMc->setX(0);
    if (a < 0 || b <= a || b > tlfText->length())
        return;
    const QRectF first = tlfText->charBoundaries(a);
    const QRectF last = tlfText->charBoundaries(b - 1);
    if (first.isNull() || last.isNull())
        return;
    // United rather than taken from first to last, since in right-to-left text the first character
    // lies to the right.
    const QRectF match = first.united(last);
    const qreal m = tlfText->mapToItem(textMc, match.center()).x();
    // A match whose middle is at 800 gives 295 - 800 = -505, which brings it to the view's middle.
    textMc->setX(VIEW_W / 2 - m);
}

}
