#include "ast/Ext.h"
#include "ast/Bck.h"
#include "ast/Fil.h"
#include "ast/Pge.h"
#include "ast/Pth.h"
#include "ast/Sel.h"

unsigned Ext::lstChp = 0;
unsigned Ext::lstVer = 0;

QStringList Ext::getExtDta()
{
    return {Pth::thsId(), QString::number(lstChp ? lstChp : Sel::chpNum),
            QString::number(lstVer ? lstVer : Sel::verNum)};
}

void Ext::save() { Fil::writeAry(Fil::EXT, getExtDta()); }

void Ext::clr() { Fil::writeAry(Fil::EXT, {}); }

void Ext::setExtDta(const QStringList& list)
{
    Sel::chpNum = list.size() > 1 ? Sel::num(list[1]) : 0;
    Sel::verNum = list.size() > 2 ? Sel::num(list[2]) : 0;
    Bck::setHistory({Pge::P_Hme});
}
