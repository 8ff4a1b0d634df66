/*
 * Builds the list of page ids on the first call and hands out the same one after that; a new id
 * must be entered by hand.
 */
#include "ast/Pge.h"

const QStringList& Pge::all()
{
    static const QStringList ids{P_Hme, P_Sel1, P_JozNum, P_PgeNum, P_VerNum, P_Shw, P_SerWrd, P_SerShw,
                                 P_SerShwEn, P_SerShwFa, P_SerShwInt, P_SerShwRut, P_RutShw, P_WrdLst,
                                 P_WrdShw, P_PkgLst, P_PkgShw, P_FavLst, P_Stn, P_Nte, P_Nws, P_ChpInt,
                                 P_Abt, P_Hlp};
    return ids;
}
