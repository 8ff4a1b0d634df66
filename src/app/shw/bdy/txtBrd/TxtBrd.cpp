#include "TxtBrd.h"
#include "textMc/TextMc.h"

namespace shw {

TxtBrd::TxtBrd(QGraphicsItem* parent) : Prt(parent)
{
    textMc = new TextMc(this);
}

void TxtBrd::init() { textMc->init(); }
void TxtBrd::update(bool) { textMc->update(); }
void TxtBrd::activate() { textMc->activate(); }
void TxtBrd::deactivate() { textMc->deactivate(); }
void TxtBrd::setMax(bool) {}

}
