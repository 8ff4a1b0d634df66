#include "app/kit/SerRow.h"
#include "plat/TextField.h"

namespace kit {

SerRow::SerRow(int number, QGraphicsItem* parent) : PagedListRow(number, parent)
{
    selBg->setArt(QStringLiteral("kit_serSelBg"));
    view = new Clip(this);
    view->setBox(QRectF(0, 0, VIEW_W, 74));
    view->setPos(-VIEW_W / 2, -37);
    view->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    textMc = new Clip(view);
    tlfText = new TextField(textMc);
    tlfText->setSize(VIEW_W, 74);
    tlfText->setWordWrap(false);
    tlfText->setAutoSize(TextField::AutoSize::Left);
    tlfText->setIndents(10, 0);
    tlfText->setInnerMargin(2);
}

void SerRow::centre(int a, int b)
{
    textMc->setX(0);
    if (a < 0 || b <= a || b > tlfText->length())
        return;
    const QRectF first = tlfText->charBoundaries(a);
    const QRectF last = tlfText->charBoundaries(b - 1);
    if (first.isNull() || last.isNull())
        return;
    const QRectF match = first.united(last);
    const qreal m = tlfText->mapToItem(textMc, match.center()).x();
    textMc->setX(VIEW_W / 2 - m);
}

}
