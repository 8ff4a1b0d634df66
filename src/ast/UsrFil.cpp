#include "ast/UsrFil.h"
#include "ast/Bok.h"
#include "ast/Dta.h"
#include "ast/Ext.h"
#include "ast/Fav.h"
#include "ast/Fil.h"
#include "ast/FstRun.h"
#include "ast/Hlp.h"
#include "ast/Stn.h"
#include "ast/StgTxt.h"

void UsrFil::init(int stageWidth)
{
    // The reciter total bounds the reciter setting; read it before the settings.
    if (!Dta::has(Dta::qryDta))
        Dta::qryDta = Dta::readXml(QStringLiteral("qryDta.xml"));

    // A first launch writes the default files behind: reads see them at once, and home is not
    // kept waiting for the disk.
    if (!Fil::exist(Fil::STN))
        Fil::writeAryBehind(Fil::STN, Stn::getSettings());
    Stn::setSettings(Fil::readAry(Fil::STN));

    if (!Fil::exist(Fil::FAV))
        Fil::writeAryBehind(Fil::FAV, {});
    Fav::load();

    if (!Fil::exist(Fil::EXT))
        Fil::writeAryBehind(Fil::EXT, {});
    Ext::setExtDta(Fil::readAry(Fil::EXT));

    if (!Fil::exist(Fil::NTE))
        Fil::writeTxtBehind(Fil::NTE, QString());
    StgTxt::defSiz = unsigned(std::max(0, int(stageWidth * 0.066)));
    StgTxt::fntSizDgt = StgTxt::defSiz;
    StgTxt::txt = Fil::readTxt(Fil::NTE);

    if (!Fil::exist(Fil::SCREEN_HLP))
        Fil::writeTxtBehind(Fil::SCREEN_HLP, QString());
    Hlp::txt = Fil::readTxt(Fil::SCREEN_HLP);

    Bok::init();
    FstRun::shwTtl = Fil::exist(Fil::FstRun_ShwTtl);
}
