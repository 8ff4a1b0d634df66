#include "app/abt/BLnk.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "plat/Browser.h"
#include "plat/TextField.h"

namespace abt {

BLnk::BLnk(const QString& mark, std::function<QString()> l, bool atTouch, QGraphicsItem* parent)
    : Btn(parent), link(std::move(l))
{
    const qreal w = atTouch ? 84 : 240, h = atTouch ? 84 : 80;
    setBox(QRectF(-w / 2, -h / 2, w, h));
    setFill(Col::toColor(Col::Zersh_M), 16);
    txtLbl = new TextField(this);
    txtLbl->setSize(w, h - 10);
    txtLbl->setPos(-w / 2, atTouch ? -24 : -h / 2 + 5);
    txtLbl->setWordWrap(false);
    txtLbl->setAcceptedMouseButtons(Qt::NoButton);
    txtLbl->setText(mark);
    Fnt::setFont(txtLbl, Fnt::FRANKLIN, 30, 0, Col::Zard_L, Aln::C);
    txtLbl->setDirection(Qt::LeftToRight);
    setPress(atTouch ? Press::AtTouch : Press::Standard);
}

void BLnk::act()
{
    if (link)
        Browser::open(link());
}

}
