/*
 * Keeps the verse entry in Sel::verNum, where 0 means nothing entered. opening resets it,
 * addVerNum builds it digit by digit, and update brings the boards and buttons in line with it.
 * setData fetches the verse count that limits the entry, so it must run before the first digit.
 */
#include "app/verNum/VerNum.h"
#include "ast/Dta.h"
#include "app/Mov.h"
#include "ast/Pge.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "app/kit/Hdr.h"
#include "app/kit/pad/BClr.h"
#include "app/kit/pad/BSel.h"
#include "app/kit/pad/Bdy.h"
#include "app/kit/pad/Ftr.h"
#include "app/kit/pad/Info.h"

namespace verNum {

VerNum::VerNum()
{
    brdVerNum = new BrdVerNum(bdy->info);
    brdVerTtl = new BrdVerTtl(bdy->info);
    brdVerNum->setVisible(false);
    bdy->info->brds = {brdVerNum, brdVerTtl};
}

void VerNum::opening() { Sel::verNum = 0; }

void VerNum::setData()
{
    Sel::verTtl = Qrn::ttlVer(Sel::chpNum);
    // The title is the chapter's name.
    Sel::chpNmeFa = Qrn::chpNme(Sel::chpNum, QStringLiteral("fa"));
    Sel::chpNmeEn = Qrn::chpNme(Sel::chpNum, QStringLiteral("en"));
    setTexts(Stn::lng == QLatin1String("fa") ? Sel::chpNmeFa : Sel::chpNmeEn, 47, -3);
    brdVerTtl->setValue(QString::number(Sel::verTtl));
}

unsigned VerNum::entry() const { return Sel::verNum; }

void VerNum::addVerNum(unsigned d)
{
    // With 28 verses, 2 and then 5 give 25; a further 1 gives 251, which is past the count and
    // puts the entry back to 0. A leading 0 leaves it at 0.
    const unsigned n = Sel::verNum * 10 + d;
    Sel::verNum = n >= 1 && n <= Sel::verTtl ? n : 0;
}

void VerNum::update(bool)
{
    if (Sel::verNum == 0) {
        brdVerNum->hide();
        bdy->bClr->hide();
        ftr->bSel->hide();
        return;
    }
    brdVerNum->setValue(QString::number(Sel::verNum));
    brdVerNum->show();
    bdy->bClr->show();
    ftr->bSel->show();
}

void VerNum::clear()
{
    Sel::verNum = 0;
    update();
}

void VerNum::select()
{
    if (Sel::verNum == 0)
        return;
    Mov::fwd(Pge::P_Shw);
}

}
