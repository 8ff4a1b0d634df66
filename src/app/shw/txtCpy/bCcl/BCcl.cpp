#include "BCcl.h"
#include "../TxtCpy.h"

namespace shw {

void BCcl::doBtn() { dlg->hide(); }

}
