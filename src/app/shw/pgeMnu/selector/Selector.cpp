#include "app/shw/pgeMnu/selector/Selector.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "ast/Anm.h"
#include "plat/Tween.h"
#include "ast/PgeMnu.h"

namespace shw::pgemnu {

std::optional<QPointF> Selector::cell(const QString& id)
{
    static const QList<std::pair<QString, QPointF>> cells{
        {::PgeMnu::Itm_SAVE, {110, 30}},    {::PgeMnu::Itm_COPY, {110, 150}},
        {::PgeMnu::Itm_BOOKMARK, {110, 270}}, {::PgeMnu::Itm_SEARCH, {390, 30}},
        {::PgeMnu::Itm_SETTING, {390, 150}}, {::PgeMnu::Itm_NIGHTMODE, {390, 270}}};
    for (const auto& [i, at] : cells)
        if (i == id)
            return at;
    return std::nullopt;
}

Selector::Selector(PgeMnu* menu) : Prt(menu), mnu(menu)
{
    // The highlight lies behind the items; it first stands on the first cell.
    selBg = new Clip(this);
    selBg->setArt(QStringLiteral("shw_pgeMnuSelBg"));
    selBg->setPos(*cell(::PgeMnu::Itm_SAVE));
    selBg->setVisible(false);
    bSav = new BSav(this);
    bCpy = new BCpy(this);
    bBok = new BBok(this);
    bSer = new BSer(this);
    bStn = new BStn(this);
    bNgt = new BNgt(this);
    for (Itm* i : items())
        i->setPos(*cell(i->id));
}

void Selector::init()
{
    selBg->setVisible(false);
    for (Itm* i : items())
        i->init();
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
    const std::optional<QPointF> to = cell(itmNme);
    if (!to)
        return;
    selBg->setVisible(true);
    mnu->bOk->show();
    ::PgeMnu::sel = itmNme;
    Tween::stopAllOf(selBg);
    Tween::play(Tween::to(selBg, "pos", *to, Anm::ms(0.5), QEasingCurve::OutQuad), selBg);
}

}
