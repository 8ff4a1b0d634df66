/*
 * Label and touch both ask the subclass's target for the next kind, so the text names what a touch
 * will set. The chosen kind is shared through Stn::shwTyp.
 */
#include "app/shw/bdy/player/SndTgl.h"
#include "app/shw/bdy/player/BrdLbl.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fx.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Timer.h"

namespace shw {

SndTgl::SndTgl(QGraphicsItem* parent) : Prt(parent), lbl(BrdLbl::make(this))
{
    setBox(QRectF(-BrdLbl::W / 2, -BrdLbl::H / 2, BrdLbl::W, BrdLbl::H));
    connect(this, &Clip::down, this, [this] { touched(); });
}

QString SndTgl::element(const QString& kind)
{
    if (kind == Snd::TYPE_TAF)
        return QStringLiteral("btnTaf");
    if (kind == Snd::TYPE_QRY)
        return QStringLiteral("btnQry");
    // Any other kind gets this label too.
    return QStringLiteral("btnVer");
}

void SndTgl::init() { update(); }

void SndTgl::update(bool)
{
    lbl->setText(Dta::get(Pge::P_Shw, {QStringLiteral("sndSel"), QStringLiteral("short"), element(target(Stn::shwTyp))}));
    // Styled after the text is set, because style centres the text the field holds.
    BrdLbl::style(lbl);
}

void SndTgl::touched()
{
    Stn::shwTyp = target(Stn::shwTyp);
    Fx::tintSlow(this, Col::toColor(Col::GS_Zersh_M));
    Timer::singleShot(ACT_MS, this, [] {
        Snd::pause();
        // The verse is read when the timer fires, so a verse selected during the tint is the one
        // loaded.
        Snd::load(Sel::chpNum, Sel::verNum);
    });
}

}
