/*
 * Looks up chapter chp at index chp - 1 of Dta::tmpEn.
 */
#include "ast/Tmp.h"
#include "ast/Dta.h"

bool Tmp::notTranslated(unsigned chp)
{
    if (chp < 1 || int(chp) > Dta::tmpEn.size())
        return true;
    return !Dta::tmpEn[int(chp) - 1].isEmpty();
}
