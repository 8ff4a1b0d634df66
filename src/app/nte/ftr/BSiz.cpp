/*
 * Steps the text size through S1 to S5: touched() stores the next step and its pixel size in
 * StgTxt, and act() applies them to the field and the icon.
 */
#include "app/nte/ftr/BSiz.h"
#include "ast/StgTxt.h"
#include "plat/TextInput.h"
#include <cmath>

namespace nte {

BSiz::BSiz(QGraphicsItem* parent) : Btn(parent)
{
    for (int n = 1; n <= 5; ++n)
        addFrame(QStringLiteral("S%1").arg(n), QStringLiteral("shw_bSiz%1").arg(n));
}

void BSiz::init()
{
    Btn::init();
    setVisible(true);
    upward = true;
    gotoAndStop(StgTxt::fntSiz);
}

QString BSiz::next(const QString& step, bool& up)
{
    int n = step.mid(1).toInt();
    // The turn comes before the step: from S5 the direction flips first and the result is S4.
    if (n <= 1)
        up = true;
    else if (n >= 5)
        up = false;
    n = std::clamp(n + (up ? 1 : -1), 1, 5);
    return QStringLiteral("S%1").arg(n);
}

unsigned BSiz::sizeOf(unsigned defSiz, int n)
{
    // Signed and in double precision: (3 - n) is negative above S3.
    const double v = double(defSiz) * (1.0 - double(3 - n) * 0.1);
    // A default of 25 at S2 gives 22.5, so 22; a negative result must not reach the unsigned cast.
    return v > 0 ? unsigned(std::floor(v)) : 0u;
}

void BSiz::setSiz(const QString& step)
{
    StgTxt::fntSiz = step;
    StgTxt::fntSizDgt = sizeOf(StgTxt::defSiz, step.mid(1).toInt());
}

void BSiz::touched(QPointF scenePos)
{
    if (!isActive())
        return;
    setSiz(next(StgTxt::fntSiz, upward));
    Btn::touched(scenePos);
}

void BSiz::act()
{
    if (field)
        field->setPixelSize(int(StgTxt::fntSizDgt));
    gotoAndStop(StgTxt::fntSiz);
}

}
