#include "app/kit/RangePad.h"
#include "app/kit/pad/BClr.h"
#include "app/kit/pad/BSel.h"
#include "app/kit/pad/Bdy.h"
#include "app/kit/pad/Brd.h"
#include "app/kit/pad/Ftr.h"
#include "app/kit/pad/Info.h"
#include "ast/Anm.h"
#include "ast/Dta.h"
#include "app/Mov.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "app/kit/Pop.h"

namespace kit {

RangePad::RangePad(unsigned b, unsigned& entryField, QString& azField, QString& taField)
    : bound(b), num(entryField), az(azField), ta(taField)
{
    // Select waits before it grows.
    ftr->bSel->pop->setWait(Anm::ms(1));
}

void RangePad::makeBoards(const QString& numName, const QString& azName, const QString& taName)
{
    brdNum = new pad::Brd(numName, true, 150, bdy->info);
    brdAz = new pad::Brd(azName, false, 195, bdy->info);
    brdTa = new pad::Brd(taName, false, 195, bdy->info);
    bdy->info->brds = {brdNum, brdAz, brdTa};
    for (pad::Brd* b : bdy->info->brds)
        b->setVisible(false);
}

void RangePad::opening() { num = 0; }

void RangePad::setData() { setTexts(Dta::get(name, {QStringLiteral("ttl")}), 47, -3); }

void RangePad::add(unsigned d)
{
    const unsigned n = num * 10 + d;
    QString first, last;
    if (n < 1 || n > bound || !lookUp(n, &first, &last)) {
        reset();
        return;
    }
    num = n;
    for (pad::Brd* b : bdy->info->brds)
        b->show();
    bdy->bClr->show();
    ftr->bSel->show();
    az = first;
    ta = last;
    update();
}

void RangePad::reset()
{
    // The first and last verse stay as they were: a touch on Select while the boards still
    // shrink opens the first verse shown last.
    num = 0;
    for (pad::Brd* b : bdy->info->brds)
        b->hide();
    bdy->bClr->hide();
    ftr->bSel->hide();
    update();
}

void RangePad::update(bool)
{
    if (brdNum->isVisible())
        brdNum->setValue(QString::number(num));
    if (brdAz->isVisible())
        brdAz->setValue(az);
    if (brdTa->isVisible())
        brdTa->setValue(ta);
}

bool RangePad::selectTouched()
{
    // Select acts while the number board shows, also while it shrinks after the entry was
    // cleared, so that a quick touch is not lost; once it has gone, Select hides and opens
    // nothing.
    if (!brdNum->isVisible() || az.isEmpty()) {
        ftr->bSel->hide();
        return false;
    }
    return true;
}

void RangePad::select()
{
    if (az.isEmpty())
        return;
    Sel::chpNum = Sel::num(az.section(QLatin1Char(':'), 0, 0));
    Sel::verNum = Sel::num(az.section(QLatin1Char(':'), 1, 1));
    Mov::fwd(Pge::P_Shw);
}

}
