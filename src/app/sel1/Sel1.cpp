/*
 * Puts together the chapter list screen, loads the data it needs and clears the earlier choice on
 * arrival. The chapter names are loaded in both languages whatever the interface language. Once
 * the screen is active, its help opens over it unless already seen.
 */
#include "app/App.h"
#include "app/sel1/Sel1.h"
#include "ast/Dta.h"
#include "ast/Hlp.h"
#include "ast/Pth.h"
#include "ast/Sel.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/sel1/bdy/Bdy.h"
#include "app/sel1/ftr/Ftr.h"
#include "app/kit/Hdr.h"

namespace sel1 {

Sel1::Sel1()
{
    hdr = new kit::Hdr(this);
    bdy = new Bdy(this);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
}

Sel1* Sel1::current() { return dynamic_cast<Sel1*>(App::thsPge()); }

QList<Scr::Need> Sel1::needs()
{
    // Each entry pairs a test with its loader, so data already held is not read again.
    return {
        {[] { return Dta::has(Dta::qrnChp); }, [] { Dta::qrnChp = Dta::readXml(QStringLiteral("qrnChp.xml")); }},
        {[] { return Dta::hasAny(Dta::sel1Fa); }, [] { Dta::sel1Fa = Dta::readFields(QStringLiteral("sel1Fa.txt")); }},
        {[] { return Dta::hasAny(Dta::sel1En); }, [] { Dta::sel1En = Dta::readFields(QStringLiteral("sel1En.txt")); }},
        // The key verses come with the English list, for the footer's key-verse button.
        {[] { return Dta::hasAny(Dta::keyVer); }, [] { Dta::keyVer = Dta::readLines(QStringLiteral("keyVer.txt")); }},
    };
}

void Sel1::setData()
{
    // Every arrival starts afresh: no chapter or verse chosen, and no audio kind either.
    Sel::chpNum = 0;
    Sel::verNum = 0;
    // The reader's audio kind counts as chosen only while this flag is set; the package screen
    // sets it when opening a file.
    Sel::shwTypSet = false;
    hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 55, -3);
}

QList<Prt*> Sel1::parts() { return {hdr, bdy, ftr}; }

void Sel1::activated()
{
    if (!Hlp::isSeen(ScreenHlp::SEL_HLP))
        (new ScreenHlp())->show(this, ScreenHlp::SEL_HLP);
}

void Sel1::hardBck()
{
    // The device's Back takes the same way as the footer's button.
    ftr->bBck->doBtn();
}

}
