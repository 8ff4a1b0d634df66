/*
 * Shows news HTML in a holder that a scroll area drags vertically. NwsHtml::read turns the HTML
 * into plain text plus ranges, kept in shown; the styling, the touch box and the tap test all work
 * from those same ranges. update runs setText, format and decorate in that order, so each step
 * finds the text and font that the step before it left. init scales the field first, because
 * format measures with that scale.
 */
#include "app/nws/Sharh.h"
#include "app/Main.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Nws.h"
#include "ast/Stn.h"
#include "plat/Browser.h"
#include "plat/IOSScrollArea.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include <algorithm>

namespace nws {

namespace {
const QColor PAREN(0x99, 0x00, 0x00);
const QColor LINK(0x00, 0x33, 0x99);
}

Sharh::Sharh(QGraphicsItem* parent) : Prt(parent)
{
    textMc = new Clip(this);
    textMc->setPos(X, Y);
    tlfText = new TextField(textMc);
    tlfText->setWidth(W);
    tlfText->setWordWrap(true);
    tlfText->setAcceptedMouseButtons(Qt::NoButton);
    scroller = new IOSScrollArea(this);
    scroller->setPos(X, Y);
    scroller->setSize(W, H);
    scroller->setType(IOSScrollArea::VERTICAL);
    scroller->setItem(textMc);
    connect(textMc, &Clip::tap, this, &Sharh::tapAt);
}

void Sharh::init()
{
    reScale();
    update();
}

void Sharh::reScale()
{
    tlfText->setAutoSize(Stn::lng == Lng::FA ? TextField::AutoSize::Right : TextField::AutoSize::Left);
    // The floor of 1 keeps h above zero for the division below. A stage stretched 1.0 across and
    // 1.25 down gives a vertical scale of 0.8.
    const qreal w = qreal(std::max(1, Main::w)) / Stage::W;
    const qreal h = qreal(std::max(1, Main::h)) / Stage::H;
    tlfText->setTransform(QTransform::fromScale(1, w / h));
}

void Sharh::update(bool)
{
    setText(Nws::getNwsTxt());
    format();
    decorate();
}

void Sharh::setText(const QString& html)
{
    // A drag moves the holder itself, so new text has to start from the top again.
    textMc->setY(Y);
    tlfText->clear();
    shown = NwsHtml::read(html);
    tlfText->setText(shown.text + '\n');
    for (const auto& [s, e] : shown.bold) {
        TextField::Format f;
        f.bold = true;
        tlfText->setFormat(s, e, f);
    }
    for (const NwsHtml::Link& l : shown.links) {
        TextField::Format f;
        f.colour = LINK;
        tlfText->setFormat(l.start, l.end, f);
    }
}

void Sharh::format()
{
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(tlfText, fa ? Fnt::ZAR : Fnt::FRANKLIN, fa ? 38 : 32, fa ? 0 : -13, Col::Siah_H, fa ? Aln::R : Aln::L,
                 fa ? 55 : 57, true);
    // The holder takes touches over the whole text, for its links.
    textMc->setBox(QRectF(0, 0, W, tlfText->height() * tlfText->transform().m22()));
    textMc->setTouch(!shown.links.isEmpty());
}

void Sharh::decorate()
{
    for (const auto& [s, e] : NwsHtml::parenthesised(shown.text)) {
        TextField::Format f;
        f.colour = PAREN;
        tlfText->setFormat(s, e, f);
    }
}

const NwsHtml::Link* Sharh::linkAt(QPointF fieldPos) const
{
    const int i = tlfText->charIndexAtPoint(fieldPos);
    if (i < 0)
        return nullptr;
    // Ranges are half-open: a link from 10 to 14 answers for characters 10 to 13.
    for (const NwsHtml::Link& l : shown.links)
        if (i >= l.start && i < l.end)
            return &l;
    return nullptr;
}

void Sharh::tapAt(QPointF scenePos)
{
    // mapFromScene also undoes the field's vertical scale, which linkAt relies on.
    const NwsHtml::Link* l = linkAt(tlfText->mapFromScene(scenePos));
    if (l && !l->url.isEmpty())
        Browser::open(l->url);
}

void Sharh::activate() { scroller->scrollOn(); }
void Sharh::deactivate() { scroller->scrollOff(); }

}
