/*
 * Builds one labelled frame per interface language and picks one at construction, so a later
 * change of language does not alter a cover already built.
 */
#include "app/shw/Wait.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace shw {

Wait::Wait(QGraphicsItem* parent) : Clip(parent)
{
    const QStringList labels{QStringLiteral("در حال اجرا..."), QStringLiteral("Please wait...")};
    const QStringList lngs{Lng::FA, Lng::EN};
    for (int i = 0; i < 2; ++i) {
        const int f = addFrame(lngs[i], QStringLiteral("shw_wait"));
        auto* t = new TextField();
        t->setWidth(560);
        t->setPos(20, 300);
        Fnt::setFont(t, lngs[i], i == 0 ? Fnt::TITR : Fnt::FRANKLIN, 44, 0, Col::Zersh_M, Aln::C);
        t->setText(labels[i]);
        addToFrame(f, t);
    }
    // The frames are named by the language codes, so the setting selects its frame directly.
    gotoAndStop(Stn::lng);
    setVisible(false);
}

}
