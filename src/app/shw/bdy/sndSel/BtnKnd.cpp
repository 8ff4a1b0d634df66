/*
 * Lays out one selectable audio row and writes the choice to Stn::shwTyp when touched. init places
 * and styles the parts by language and then fills in the texts through the virtual setTexts, so a
 * subclass can supply other ones. A touch does not tick the row itself: it asks the owning SndSel
 * to update, which sets the ticks of all its rows together.
 */
#include "app/shw/bdy/sndSel/BtnKnd.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "app/shw/bdy/sndSel/SndSel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace shw {

BtnKnd::BtnKnd(const QString& kind, QGraphicsItem* parent)
    : Prt(parent), kind(kind), ttl(new TextField(this)), det(new TextField(this)), tick(new Clip(this)), tickBg(new Clip(this))
{
    setArt(QStringLiteral("shw_sndSelRow"));
    tickBg->setArt(QStringLiteral("shw_sndSelBox"));
    tick->setArt(QStringLiteral("shw_sndSelTick"));
    tick->setVisible(false);
    tickBg->stackBefore(tick);
    ttl->setSize(430, 62);
    det->setSize(430, 52);
    // A Persian word's first letter reaches a little past its start.
    for (TextField* t : {ttl, det})
        t->setInnerMargins(3, 0, 3, 0);
    connect(this, &Clip::down, this, [this] { touched(); });
}

void BtnKnd::init()
{
    // Persian reads from the right: the tick at the right end and the texts to its left;
    // English the other way round.
    const bool fa = Stn::lng == Lng::FA;
    const qreal tickX = fa ? 215 : -215;
    tick->setPos(tickX, 0);
    tickBg->setPos(tickX, 0);
    // The text fields are 430 wide, so Persian texts span -255 to 175 with the tick at 215, and
    // English ones -175 to 255 with the tick at -215.
    const qreal textX = fa ? -255 : -175;
    ttl->setPos(textX, -62);
    det->setPos(textX, 4);
    Fnt::setFont(ttl, fa ? Fnt::TITR : Fnt::FRANKLIN, 40, 0, Col::Zersh_M, fa ? Aln::R : Aln::L);
    Fnt::setFont(det, fa ? Fnt::ZAR : Fnt::FRANKLIN, fa ? 35 : 28, 0, Col::Siah_M, fa ? Aln::R : Aln::L);
    setTexts();
}

void BtnKnd::setTexts() { setTexts(QStringLiteral("ttl"), QStringLiteral("det")); }

void BtnKnd::setTexts(const QString& ttlElement, const QString& detElement)
{
    // The kind is part of the table key: "Ver" reads the row "btnVer".
    const QString row = QStringLiteral("btn") + kind;
    ttl->setText(Dta::get(Pge::P_Shw, {QStringLiteral("sndSel"), row, ttlElement}));
    det->setText(Dta::get(Pge::P_Shw, {QStringLiteral("sndSel"), row, detElement}));
}

void BtnKnd::setTicked(bool on) { tick->setVisible(on); }

void BtnKnd::touched()
{
    // Touching the row already chosen changes nothing, but it still flashes.
    if (Stn::shwTyp != kind) {
        Stn::shwTyp = kind;
        if (auto* sel = qobject_cast<SndSel*>(parentObject()))
            sel->update();
    }
    setTintColor(Col::toColor(Col::GS_Zersh_M));
    // A flash still running is stopped first, so that two do not drive the tint at once. The new
    // one rises to 0.8 in 125 ms and fades in 250 ms.
    Tween::stopAllOf(this);
    Tween::play(Tween::seq({Tween::to(this, "tint", 0.8, 125), Tween::to(this, "tint", 0.0, 250)}), this);
}

}
