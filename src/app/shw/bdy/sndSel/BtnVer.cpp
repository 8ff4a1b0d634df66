/*
 * Chooses between two title and detail pairs by Url::englishReading for the current chapter,
 * before the base class turns touch on.
 */
#include "app/shw/bdy/sndSel/BtnVer.h"
#include "ast/Sel.h"
#include "plat/TextField.h"
#include "ast/Url.h"

namespace shw {

void BtnVer::activate()
{
    setTexts();
    BtnKnd::activate();
}

void BtnVer::setTexts()
{
    ttl->clear();
    det->clear();
    if (Url::englishReading(Sel::chpNum))
        BtnKnd::setTexts(QStringLiteral("ttl2"), QStringLiteral("det2"));
    else
        BtnKnd::setTexts(QStringLiteral("ttl1"), QStringLiteral("det1"));
}

}
