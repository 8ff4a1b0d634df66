#include "app/shw/Shw.h"
#include "app/App.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Dwn.h"
#include "ast/Evt.h"
#include "ast/Ext.h"
#include "ast/Hlp.h"
#include "ast/Lng.h"
#include "ast/Ntv.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "plat/Slp.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Upd.h"
#include "app/shw/Wait.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/car/Car.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/sndSel/SndSel.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "app/shw/ftr/Ftr.h"
#include "app/shw/hdr/Hdr.h"
#include "app/shw/infMnu/InfMnu.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "app/shw/txtCpy/TxtCpy.h"
#include "app/shw/wrdMnu/WrdMnu.h"

namespace shw {

namespace {
Scr::Need xml(Xml* field, const QString& name)
{
    return {[field] { return Dta::has(*field); }, [field, name] { *field = Dta::readXml(name); }};
}

Scr::Need zero(QStringList* field, const QString& name)
{
    return {[field] { return Dta::hasZero(*field); }, [field, name] { *field = Dta::readLines(name); }};
}
}

Shw::Shw()
{
    hdr = new Hdr(this);
    bdy = new Bdy(this);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
    txtCpy = new TxtCpy(this);
    pgeMnu = new PgeMnu(this);
    wrdMnu = new WrdMnu(this);
    infMnu = new InfMnu(this);
    morph = new Clip(this);
    morph->addFrame(QStringLiteral("minMax"), QStringLiteral("shw_morph"));
    morph->addFrame(QStringLiteral("maxMin"), QStringLiteral("shw_morph"));
    morph->setVisible(false);
    morph->setZValue(50);
    for (Clip* o : QList<Clip*>{txtCpy, pgeMnu, wrdMnu, infMnu})
        o->setZValue(60);
}

Shw::~Shw()
{
    Evt::e.remove(Evt::SND_EVENT, this);
    Evt::e.remove(Evt::DWN_EVENT, this);
    Evt::e.remove(Evt::SHW_UPDATE, this);
}

QString Shw::chpFileName(unsigned chp)
{
    return (Stn::lng == Lng::EN ? QStringLiteral("qrn/en/") : QStringLiteral("qrn/")) + QString::number(chp)
        + QStringLiteral(".txt");
}

QStringList& Shw::chpFile() { return Stn::lng == Lng::EN ? Dta::thsChpEn : Dta::thsChp; }

void Shw::checkAddress()
{
    if (Sel::chpNum < 1 || Sel::chpNum > Qrn::CHAPTERS)
        Sel::chpNum = 1;
    if (Sel::verNum < 1 || Sel::verNum > Qrn::ttlVer(Sel::chpNum))
        Sel::verNum = 1;
}

void Shw::opening()
{
    // A reader that opens while playback runs shows the chapter being played.
    if (Snd::playSession && Snd::chp >= 1 && Snd::chp <= Qrn::CHAPTERS)
        Sel::chpNum = Snd::chp;
    checkAddress();
}

QList<Scr::Need> Shw::needs()
{
    const unsigned chp = Sel::chpNum;
    return {xml(&Dta::qrnChp, QStringLiteral("qrnChp.xml")),
            xml(&Dta::qrnSsn, QStringLiteral("qrnSsn.xml")),
            {[] { return Dta::hasAny(Dta::qrnEn); }, [] { Dta::qrnEn = Dta::readLines(QStringLiteral("qrnEn.txt")); }},
            {[chp] { return Dta::hasChp(chpFile(), chp); }, [chp] { chpFile() = Dta::readFields(chpFileName(chp)); }},
            {[this] {
                 // From here on the wait cover stands until the reader is active.
                 bdy->wait->show();
                 return true;
             },
             {}},
            xml(&Dta::qryDta, QStringLiteral("qryDta.xml")),
            zero(&Dta::qrnFul, QStringLiteral("qrnFul.txt")),
            zero(&Dta::qrnSerAry, QStringLiteral("qrnSer.txt")),
            zero(&Dta::qrnRutAry, QStringLiteral("qrnRut.txt"))};
}

void Shw::setData()
{
    if (Stn::shwLng == Lng::ARFA && Stn::lng == Lng::EN)
        Stn::shwLng = Lng::EN;
    Ntv::check();
    Slp::sleep(Stn::sleep == QLatin1String("Yes"));
    Upd::check();
    bdy->wait->show();
}

QList<Prt*> Shw::parts() { return {hdr, bdy, ftr, txtCpy, pgeMnu, wrdMnu, infMnu}; }

// The overlays activate themselves when they open.
QList<Prt*> Shw::activeParts() { return {hdr, bdy, ftr}; }

void Shw::initialised()
{
    Evt::e.add(Evt::SND_EVENT, this, [this] { onSndEvent(); });
    Evt::e.add(Evt::DWN_EVENT, this, [this] { onDwnEvent(); });
    Evt::e.add(Evt::SHW_UPDATE, this, [this] { onShwUpdate(); });
    if (Snd::playSession)
        replay();
}

void Shw::activated()
{
    bdy->wait->hide();
    if (!Hlp::isSeen(ScreenHlp::SHW_DblTap_Ar))
        (new ScreenHlp())->show(this, ScreenHlp::SHW_DblTap_Ar);
}

void Shw::replay()
{
    // The verse being played, when the chapter has it.
    if (Snd::ver >= 1 && Snd::ver <= Qrn::ttlVer(Sel::chpNum))
        Sel::verNum = Snd::ver;
    hdr->update();
    bdy->txtBrd->textMc->update();
    onSndEvent();
    onDwnEvent();
    if (Snd::isPause) {
        Player* p = bdy->player;
        bdy->car->showAll();
        bdy->car->playPause->setIcon(QStringLiteral("play"));
        p->brd->show();
        p->brd->bar->sld->hide();
        p->brd->plyPus->show();
        p->brd->plyPus->setIcon(QStringLiteral("play"));
        p->brdCvr->hide();
        p->topCvr->hide();
    }
}

void Shw::update(bool body)
{
    hdr->update();
    ftr->update();
    if (body)
        bdy->update();
}

void Shw::onSndEvent()
{
    const QString t = Evt::txt;
    Player* p = bdy->player;
    Car* car = bdy->car;
    Brd* brd = p->brd;
    if (t == Snd::SND_LOAD) {
        car->hideAll();
        brd->hide();
        brd->bar->sld->hide();
        brd->plyPus->hide();
        p->brdCvr->show();
        p->topCvr->hide();
    } else if (t == Snd::SND_STARTED_TO_PLAY || t == Snd::SND_PLAY || t == Snd::SND_PAUSE) {
        const bool pause = t == Snd::SND_PAUSE;
        car->showAll();
        brd->show();
        if (pause)
            brd->bar->sld->hide();
        else
            brd->bar->sld->show();
        brd->plyPus->show();
        if (t != Snd::SND_STARTED_TO_PLAY) {
            car->playPause->setIcon(pause ? QStringLiteral("play") : QStringLiteral("pause"));
            brd->plyPus->setIcon(pause ? QStringLiteral("play") : QStringLiteral("pause"));
        }
        p->brdCvr->hide();
        p->topCvr->hide();
    } else if (t == Snd::SND_STOP) {
        if (Stn::plyCon == QLatin1String("Yes"))
            return;
        car->hideAll();
        brd->show();
        brd->bar->sld->hide();
        brd->plyPus->hide();
        p->brdCvr->hide();
        p->topCvr->hide();
    } else {
        // "snd_Reset", "snd_Destroy", "snd_Error" and any other text: the idle look.
        if (t == Snd::SND_ERROR)
            Sel::shwTypSet = false;
        car->hideAll();
        brd->hide();
        brd->bar->sld->hide();
        brd->plyPus->hide();
        p->brdCvr->hide();
        p->topCvr->show();
    }
}

void Shw::onDwnEvent()
{
    const QString t = Evt::txt;
    Player* p = bdy->player;
    const bool same = Dwn::ver == Snd::ver;
    if (t == Dwn::DWN_LOAD || t == Dwn::DWN_CONNECTED) {
        if (!same)
            return;
        p->brd->hide();
        p->brdCvr->show();
        p->topCvr->hide();
    } else if (t == Dwn::DWN_PROGRESS) {
        if (!same && Snd::playSession) {
            p->brd->show();
            p->brdCvr->hide();
            p->topCvr->hide();
            return;
        }
        p->brd->hide();
        p->brdCvr->show();
        p->brdCvr->setText(QString::number(Dwn::percent) + QStringLiteral(" %"));
        p->topCvr->hide();
    } else if (t == Dwn::DWN_ERROR) {
        Sel::shwTypSet = false;
        if (!same)
            return;
        p->brd->hide();
        p->brdCvr->hide();
        p->topCvr->show();
    }
}

void Shw::onShwUpdate()
{
    hdr->update();
    bdy->txtBrd->textMc->update();
}

void Shw::hardBck()
{
    if (bdy->sndSel->isVisible())
        bdy->player->btnBck->doBtn();
    else if (txtCpy->isVisible())
        txtCpy->bCcl->doBtn();
    else if (pgeMnu->isVisible())
        pgeMnu->bCcl->doBtn();
    else if (wrdMnu->isVisible())
        wrdMnu->bCcl->doBtn();
    else if (infMnu->isVisible())
        infMnu->bOk->doBtn();
    else
        ftr->bBck->doBtn();
}

void Shw::closing()
{
    Evt::e.remove(Evt::SND_EVENT, this);
    Evt::e.remove(Evt::DWN_EVENT, this);
    Evt::e.remove(Evt::SHW_UPDATE, this);
    Ext::save();
    // The verse the back button remembered is for this one save.
    Ext::lstChp = 0;
    Ext::lstVer = 0;
}

}
