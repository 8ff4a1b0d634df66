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

    if (!Fil::exist(Fil::STN))
        Stn::save();
    Stn::setSettings(Fil::readAry(Fil::STN));

    if (!Fil::exist(Fil::FAV))
        Fav::clr();
    Fav::load();

    if (!Fil::exist(Fil::EXT))
        Ext::clr();
    Ext::setExtDta(Fil::readAry(Fil::EXT));

    if (!Fil::exist(Fil::NTE))
        Fil::writeTxt(Fil::NTE, QString());
    StgTxt::defSiz = unsigned(std::max(0, int(stageWidth * 0.066)));
    StgTxt::fntSizDgt = StgTxt::defSiz;
    StgTxt::txt = Fil::readTxt(Fil::NTE);

    if (!Fil::exist(Fil::SCREEN_HLP))
        Fil::writeTxt(Fil::SCREEN_HLP, QString());
    Hlp::txt = Fil::readTxt(Fil::SCREEN_HLP);

    Bok::init();
    FstRun::shwTtl = Fil::exist(Fil::FstRun_ShwTtl);
}
