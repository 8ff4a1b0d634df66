/*
 * Lowers the font size until the line fits and returns the shift for the caller to apply; the
 * field is not moved here.
 */
#include "app/kit/FitLine.h"
#include "plat/TextField.h"
#include <algorithm>

namespace kit {

namespace {
qreal inkMiddle(const TextField* t)
{
    QRectF ink;
    for (const QRectF& b : t->glyphBoxes(0))
        ink |= b;
    return ink.center().y();
}
}

qreal FitLine::shrink(TextField* t, qreal room)
{
    if (t->length() == 0 || t->textWidth() <= room)
        return 0;
    const qreal middle = inkMiddle(t);
    qreal s = t->fontSize();
    while (s > 1 && t->textWidth() > room) {
        // A size of 1.5 stops at 1, not 0.5.
        s = std::max<qreal>(1, s - 1);
        t->setFontSize(s);
    }
    return middle - inkMiddle(t);
}

}
