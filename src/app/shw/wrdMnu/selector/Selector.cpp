#include "app/shw/wrdMnu/selector/Selector.h"
#include "app/shw/wrdMnu/WrdMnu.h"
#include "ast/Anm.h"
#include "plat/Tween.h"
#include "ast/WrdMnu.h"

namespace shw::wrdmnu {

std::optional<QPointF> Selector::place(const QString& id)
{
    if (id == ::WrdMnu::Itm_ROOT)
        return QPointF(110, 30);
    if (id == ::WrdMnu::Itm_WORD)
        return QPointF(110, 140);
    if (id == ::WrdMnu::Itm_INTELLIGENT)
        return QPointF(110, 250);
    return std::nullopt;
}

Selector::Selector(WrdMnu* menu) : Prt(menu), mnu(menu)
{
    // The highlight lies behind the items; it first stands on the first row.
    selBg = new Clip(this);
    selBg->setArt(QStringLiteral("shw_wrdMnuSelBg"));
    selBg->setPos(*place(::WrdMnu::Itm_ROOT));
    selBg->setVisible(false);
    bRut = new BRut(this);
    bWrd = new BWrd(this);
    bInt = new BInt(this);
    for (Itm* i : items())
        i->setPos(*place(i->id));
}

void Selector::init()
{
    for (Itm* i : items())
        i->init();
    selBg->setVisible(false);
}

void Selector::activate()
{
    for (Itm* i : items())
        i->activate();
}

void Selector::deactivate()
{
    for (Itm* i : items())
        i->deactivate();
}

void Selector::setSelection(const QString& itmNme)
{
    const std::optional<QPointF> to = place(itmNme);
    if (!to)
        return;
    selBg->setVisible(true);
    mnu->bOk->show();
    ::WrdMnu::sel = itmNme;
    Tween::stopAllOf(selBg);
    Tween::play(Tween::to(selBg, "pos", *to, Anm::ms(0.5), QEasingCurve::OutQuad), selBg);
}

}
