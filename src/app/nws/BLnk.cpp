/*
 * Shows a link button only while the news text yields an address. update() stores the address and
 * calls show() or hide(), which keep shownFlag, the pop animation and the listening in step; act()
 * opens the stored address.
 */
#include "app/nws/BLnk.h"
#include "app/kit/Pop.h"
#include "app/nws/NwsHtml.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Nws.h"
#include "plat/Browser.h"
#include "plat/TextField.h"

namespace nws {

BLnk::BLnk(QGraphicsItem* parent) : Btn(parent)
{
    setBox(QRectF(-55, -35, 110, 70));
    setFill(Col::toColor(Col::Zersh_M), 14);
    auto* lbl = new TextField(this);
    lbl->setSize(110, 60);
    lbl->setPos(-55, -30);
    lbl->setWordWrap(false);
    // The label takes no mouse buttons, so a press on it reaches the button below.
    lbl->setAcceptedMouseButtons(Qt::NoButton);
    lbl->setText(QStringLiteral("www"));
    Fnt::setFont(lbl, Fnt::FRANKLIN, 34, 0, Col::Zard_L, Aln::C, 0, false, false);
    lbl->setDirection(Qt::LeftToRight);
    pop = new Pop(this, Anm::ms(1), Anm::ms(1), Anm::ms(1), Col::toColor(Col::GS_Zersh_M));
    setVisible(false);
}

void BLnk::init()
{
    Btn::init();
    update();
}

bool BLnk::haveLink(const QString& text)
{
    address = NwsHtml::firstLink(text);
    return !address.isEmpty();
}

void BLnk::update(bool)
{
    if (haveLink(Nws::getNwsTxt()))
        show();
    else
        hide();
}

void BLnk::activate()
{
    if (shownFlag)
        Btn::activate();
}

void BLnk::show()
{
    if (shownFlag)
        return;
    // The flag must be set before activate(), which does nothing while it is false.
    shownFlag = true;
    pop->show();
    activate();
}

void BLnk::hide()
{
    // Already hidden: no closing animation is played.
    if (!shownFlag) {
        setVisible(false);
        return;
    }
    shownFlag = false;
    deactivate();
    pop->hide();
}

void BLnk::act()
{
    if (shownFlag && !address.isEmpty())
        Browser::open(address);
}

}
