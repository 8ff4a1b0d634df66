#pragma once
#include "TestApp.h"
#include "app/Mov.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/shw/Shw.h"
#include "ast/Hlp.h"
#include "ast/Sel.h"

// The reader at the verse, once it is up (the first-use tip is taken as seen, so that it
// covers nothing); null when it is not up within two seconds.
inline shw::Shw* readerUp(unsigned chp, unsigned ver)
{
    Hlp::add(ScreenHlp::SHW_DblTap_Ar);
    Sel::chpNum = chp;
    Sel::verNum = ver;
    Mov::fwd(QStringLiteral("shw"));
    for (int i = 0; i < 200; ++i) {
        TestApp::run(10);
        auto* s = dynamic_cast<shw::Shw*>(TestApp::cur());
        if (s && s->isBorn())
            return s;
    }
    return nullptr;
}
