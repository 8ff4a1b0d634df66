/*
 * Looks up the switch of the running system and clears Snd::ntvPly on an exact "no"; any other
 * value or system leaves it unchanged.
 */
#include "ast/Ntv.h"
#include "ast/Dta.h"
#include "ast/Ops.h"
#include "ast/Pge.h"
#include "ast/Snd.h"

void Ntv::check()
{
    QString key;
    if (Ops::op == Ops::IOS)
        key = QStringLiteral("allowNativeIOS");
    else if (Ops::op == Ops::ANDROID)
        key = QStringLiteral("allowNativeAndroid");
    else
        return;
    if (Dta::value(Pge::P_Shw, {QStringLiteral("player"), key}) == QLatin1String("no"))
        Snd::ntvPly = false;
}
