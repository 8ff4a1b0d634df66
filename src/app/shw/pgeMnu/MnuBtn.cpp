/*
 * Makes a pill with a centred text field and fills that field from the reader's table. The field
 * has no text after construction: activate sets the label before listening starts, so a change of
 * language shows at the next activation.
 */
#include "app/shw/pgeMnu/MnuBtn.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace shw {

// The label's box is centred on the pill's origin: a width of 190 gives a left edge of -95.
MnuBtn::MnuBtn(QGraphicsItem* menu, const QString& g, const QString& k, const QString& art, qreal width)
    : Btn(menu), group(g), key(k), left(-width / 2)
{
    setArt(art);
    ttl = new TextField(this);
    ttl->setWordWrap(false);
    ttl->setAutoSize(TextField::AutoSize::Center);
    ttl->setWidth(width);
    ttl->setAcceptedMouseButtons(Qt::NoButton);
}

// isVisible would be false for every button of a hidden menu; isVisibleTo leaves the parent's own
// state out.
bool MnuBtn::isShown() const { return parentItem() ? isVisibleTo(parentItem()) : isVisible(); }

void MnuBtn::setLabel()
{
    ttl->setText(Dta::get(QStringLiteral("shw"), {group, key}));
    if (Stn::lng == Lng::FA) {
        Fnt::setFont(ttl, Fnt::TITR, 42, 0, Col::Zard_M, Aln::C);
        ttl->setPos(left, -38);
    } else {
        Fnt::setFont(ttl, Fnt::FRANKLIN, 34, -28, Col::Zard_M, Aln::C);
        ttl->setPos(left, -50);
    }
}

void MnuBtn::activate()
{
    setLabel();
    Btn::activate();
}

}
