/*
 * A back button whose press can be vetoed: doBtn() asks the optional first and, unless refused,
 * hands on to Btn.
 */
#include "app/kit/BBck.h"
#include "app/Mov.h"
#include "ast/Lng.h"
#include "ast/Stn.h"

namespace kit {

BBck::BBck(Look l, QGraphicsItem* parent) : Btn(parent), look(l)
{
    if (look == Look::Arrow) {
        setArt(QStringLiteral("sel1_bBck"));
    } else {
        const QString base = look == Look::Label ? QStringLiteral("bBck_") : QStringLiteral("shw_bBck_");
        addFrame(Lng::FA, base + Lng::FA);
        addFrame(Lng::EN, base + Lng::EN);
    }
    onAct = [] { Mov::bck(); };
}

void BBck::init()
{
    Btn::init();
    // The arrow has no language frames; the other looks follow a language change at the next
    // init().
    if (look != Look::Arrow)
        gotoAndStop(Stn::lng);
}

void BBck::doBtn()
{
    if (first && !first())
        return;
    Btn::doBtn();
}

}
