/*
 * Builds one frame per language, each with its own label, then stops at the interface language's
 * frame and hides.
 */
#include "app/chpInt/bdy/Wait.h"
#include "ast/Aln.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace chpInt {

Wait::Wait(QGraphicsItem* parent) : Clip(parent)
{
    const QStringList labels{QStringLiteral("در حال بازگشت ..."), QStringLiteral("Going back ...")};
    const QStringList lngs{Lng::FA, Lng::EN};
    // The two lists run in step: index 0 is Persian, the only one set in TITR.
    for (int i = 0; i < 2; ++i) {
        const int f = addFrame(lngs[i], QStringLiteral("shw_wait"));
        auto* t = new TextField();
        t->setWidth(560);
        t->setPos(20, 420);
        Fnt::setFont(t, lngs[i], i == 0 ? Fnt::TITR : Fnt::FRANKLIN, 46, 0, QStringLiteral("#666666"), Aln::C);
        t->setText(labels[i]);
        addToFrame(f, t);
    }
    // The language is read once, here.
    gotoAndStop(Stn::lng);
    setVisible(false);
}

}
