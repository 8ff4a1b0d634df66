/*
 * Gathers the screen id, chapter and verse into a list of three, saves it as one comma-joined line
 * and restores the selection from such a list.
 */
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
    // Chapter and verse fall back separately: lstChp 2 with lstVer 0 and a selected verse 5 gives
    // 2 and 5.
    return {Pth::thsId(), QString::number(lstChp ? lstChp : Sel::chpNum),
            QString::number(lstVer ? lstVer : Sel::verNum)};
}

namespace {
QStringList toSave()
{
    QStringList d = Ext::getExtDta();
    // With no chapter and verse chosen (home, the chapter list) the verse saved before stays,
    // so that resume still finds it.
    if (Sel::num(d[1]) == 0 || Sel::num(d[2]) == 0) {
        const QStringList before = Fil::exist(Fil::EXT) ? Fil::readAry(Fil::EXT) : QStringList();
        // value() tolerates a list that is too short, where [] would be out of range.
        if (Sel::num(before.value(1)) != 0 && Sel::num(before.value(2)) != 0) {
            d[1] = QString::number(Sel::num(before[1]));
            d[2] = QString::number(Sel::num(before[2]));
        }
    }
    return d;
}
}

void Ext::save() { Fil::writeAry(Fil::EXT, toSave()); }

void Ext::saveBehind() { Fil::writeAryBehind(Fil::EXT, toSave()); }

void Ext::clr() { Fil::writeAry(Fil::EXT, {}); }

void Ext::setExtDta(const QStringList& list)
{
    // The screen id in list[0] is not used: missing numbers become 0 and the history starts with
    // home alone.
    Sel::chpNum = list.size() > 1 ? Sel::num(list[1]) : 0;
    Sel::verNum = list.size() > 2 ? Sel::num(list[2]) : 0;
    Bck::setHistory({Pge::P_Hme});
}
