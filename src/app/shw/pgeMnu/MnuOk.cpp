/*
 * Hides OK at init and brings it back, labelled and listening, through show.
 */
#include "app/shw/pgeMnu/MnuOk.h"

namespace shw {

void MnuOk::init()
{
    Btn::init();
    setVisible(false);
}

void MnuOk::show()
{
    if (isShown())
        return;
    activate();
    setVisible(true);
}

}
