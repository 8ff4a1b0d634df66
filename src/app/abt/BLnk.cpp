/*
 * The button holds a function for its address, not the address itself, and calls it when it acts,
 * so a link that depends on the interface language follows it. For a row of small buttons, init
 * must run before placeMarks, since init gives each mark the text and font to be fitted.
 */
#include "app/abt/BLnk.h"
#include "app/kit/FitText.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "plat/Browser.h"
#include "plat/TextField.h"

namespace abt {

namespace {
// The room of a small button's mark, inside its box.
constexpr qreal SMALL = 84, MARK_ROOM = SMALL - 2 * 12;
}

BLnk::BLnk(const QString& fa, const QString& en, std::function<QString()> l, bool atTouch, QGraphicsItem* parent)
    : Btn(parent), link(std::move(l)), faMark(fa), enMark(en)
{
    const qreal w = atTouch ? SMALL : 300, h = atTouch ? SMALL : 80;
    setBox(QRectF(-w / 2, -h / 2, w, h));
    setFill(Col::toColor(Col::Zersh_M), 16);
    txtLbl = new TextField(this);
    txtLbl->setSize(w, h - 10);
    txtLbl->setPos(-w / 2, atTouch ? -24 : -h / 2 + 5);
    txtLbl->setWordWrap(false);
    txtLbl->setAcceptedMouseButtons(Qt::NoButton);
    setPress(atTouch ? Press::AtTouch : Press::Standard);
}

void BLnk::init()
{
    Btn::init();
    // With both marks empty, text and font are left to the owner, which sets them after this call.
    if (faMark.isEmpty() && enMark.isEmpty())
        return;
    const bool fa = Stn::lng == Lng::FA;
    txtLbl->setText(fa ? faMark : enMark);
    Fnt::setFont(txtLbl, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 26 : 30, 0, Col::Zard_L, Aln::C);
}

void BLnk::placeMarks(const QList<BLnk*>& links)
{
    QList<TextField*> marks;
    for (BLnk* b : links)
        marks << b->txtLbl;
    kit::FitText::fitAll(marks, -24, 0, MARK_ROOM, SMALL - 2 * 10);
}

void BLnk::act()
{
    if (link)
        Browser::open(link());
}

}
