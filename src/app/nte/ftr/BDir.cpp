/*
 * Cycles the alignment kept in StgTxt::txtDir in two stages: touched() moves the shared value on,
 * and act() hands it to the field and shows its icon.
 */
#include "app/nte/ftr/BDir.h"
#include "ast/Lng.h"
#include "ast/StgTxt.h"
#include "ast/Stn.h"
#include "plat/TextInput.h"

namespace nte {

BDir::BDir(QGraphicsItem* parent) : Btn(parent)
{
    for (const char* l : {"rtl", "ltr", "cen"})
        addFrame(QString::fromLatin1(l), QStringLiteral("nte_") + QString::fromLatin1(l));
}

void BDir::init()
{
    Btn::init();
    // Each init() starts again from the language's own side, whatever was chosen before.
    StgTxt::txtDir = Stn::lng == Lng::FA ? StgTxt::Dir_Right : StgTxt::Dir_Left;
    gotoAndStop(icon(StgTxt::txtDir));
}

QString BDir::next(const QString& dir)
{
    if (dir == StgTxt::Dir_Right)
        return StgTxt::Dir_Left;
    if (dir == StgTxt::Dir_Left)
        return StgTxt::Dir_Center;
    // Centre and any unknown value both lead to right, so the cycle always gets back in.
    return StgTxt::Dir_Right;
}

QString BDir::icon(const QString& dir)
{
    if (dir == StgTxt::Dir_Right)
        return QStringLiteral("rtl");
    if (dir == StgTxt::Dir_Left)
        return QStringLiteral("ltr");
    return QStringLiteral("cen");
}

void BDir::touched(QPointF scenePos)
{
    if (!isActive())
        return;
    StgTxt::txtDir = next(StgTxt::txtDir);
    Btn::touched(scenePos);
}

void BDir::act()
{
    // Without a field only the icon follows the choice.
    if (field)
        field->setAlign(StgTxt::txtDir == StgTxt::Dir_Right  ? TextInput::Align::Right
                        : StgTxt::txtDir == StgTxt::Dir_Left ? TextInput::Align::Left
                                                             : TextInput::Align::Center);
    gotoAndStop(icon(StgTxt::txtDir));
}

}
