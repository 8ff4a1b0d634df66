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
// The tables are read off the UI thread, each stored in its turn.
Scr::Need xml(Xml* field, const QString& name)
{
    return {[field] { return Dta::has(*field); }, {}, [field, name] {
                Xml x = Dta::readXml(name);
                return std::function<void()>([field, x] { *field = x; });
            }};
}

Scr::Need zero(QStringList* field, const QString& name)
{
    return {[field] { return Dta::hasZero(*field); }, {}, [field, name] {
                QStringList l = Dta::readLines(name);
                return std::function<void()>([field, l] { *field = l; });
            }};
}
}

Shw::Shw()
{
    hdr = new Hdr(this);
    bdy = new Bdy(this);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
    // Built from the bottom up, so that each is drawn over those below it.
    infMnu = new InfMnu(this);
    wrdMnu = new WrdMnu(this);
    pgeMnu = new PgeMnu(this);
    txtCpy = new TxtCpy(this);
    for (kit::Overlay* o : QList<kit::Overlay*>{infMnu, wrdMnu, pgeMnu, txtCpy}) {
        o->setZValue(60);
        overlays.add(o);
    }
    // The selector's back button closes it even while deaf (a maximised reader).
    overlays.add([this] { return bdy->sndSel->isVisible(); }, [this] { bdy->player->btnBck->doBtn(); });
    morph = new Clip(this);
    morph->addFrame(QStringLiteral("minMax"), QStringLiteral("shw_morph"));
    morph->addFrame(QStringLiteral("maxMin"), QStringLiteral("shw_morph"));
    morph->setVisible(false);
    morph->setZValue(50);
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
            {[] { return Dta::hasAny(Dta::qrnEn); }, {}, [] {
                 QStringList l = Dta::readLines(QStringLiteral("qrnEn.txt"));
                 return std::function<void()>([l] { Dta::qrnEn = l; });
             }},
            {[chp] { return Dta::hasChp(chpFile(), chp); }, {}, [chp, file = chpFileName(chp)] {
                 QStringList l = Dta::readFields(file);
                 return std::function<void()>([l] { chpFile() = l; });
             }},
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
    if (Snd::isPause)
        bdy->player->setLook(Player::Look::Paused);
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
    // While continuous play moves on to the next verse the board stays as it is, its play and
    // pause live: the verse's end, the next verse's load and the release of the player that
    // played the verse before change nothing. The next verse's start, or its hold, sets it.
    if (Snd::moving && (t == Snd::SND_PLAY_FINISHED || t == Snd::SND_LOAD || t == Snd::SND_DESTROY))
        return;
    if (t == Snd::SND_ERROR)
        Sel::shwTypSet = false;
    if (const auto look = Player::sndLook(t, Stn::plyCon == QLatin1String("Yes")))
        bdy->player->setLook(*look);
}

void Shw::onDwnEvent()
{
    const QString t = Evt::txt;
    // A failed download, of any verse, has the kind chosen again at the next tap.
    if (t == Dwn::DWN_ERROR)
        Sel::shwTypSet = false;
    // Verse numbers alone tell the same verse.
    if (const auto look = Player::dwnLook(t, Dwn::ver == Snd::ver, Snd::playSession))
        bdy->player->setLook(*look, Dwn::percent);
}

void Shw::onShwUpdate()
{
    hdr->update();
    bdy->txtBrd->textMc->update();
}

void Shw::hardBck()
{
    if (!overlays.back())
        ftr->bBck->doBtn();
}

void Shw::closing()
{
    Evt::e.remove(Evt::SND_EVENT, this);
    Evt::e.remove(Evt::DWN_EVENT, this);
    Evt::e.remove(Evt::SHW_UPDATE, this);
    // Written behind: the next screen need not wait for the disk.
    Ext::saveBehind();
    // The verse the back button remembered is for this one save.
    Ext::lstChp = 0;
    Ext::lstVer = 0;
}

}
