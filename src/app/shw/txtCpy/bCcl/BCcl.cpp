/*
 * Hides the dialog; the ticked choices stay as they are.
 */
#include "app/shw/txtCpy/bCcl/BCcl.h"
#include "app/shw/txtCpy/TxtCpy.h"

namespace shw {

void BCcl::act() { dlg->hide(); }

}
