/*
 * The selector is both the item's parent and the receiver of its id.
 */
#include "app/kit/Item.h"
#include "app/kit/Cur.h"
#include "app/kit/Selector.h"

namespace kit {

Item::Item(Selector* s, const QString& i) : Btn(s), id(i), selector(s) {}

void Item::act()
{
    if (onCurrentScreen(this))
        selector->setSelection(id);
}

}
