#include "TextMc.h"
#include "TextField.h"

namespace shw {

TextMc::TextMc(QGraphicsItem* parent) : Clip(parent)
{
    tlfText = new TextField(this);
}

void TextMc::init() {}
void TextMc::activate() {}
void TextMc::deactivate() {}
void TextMc::update() {}

}
