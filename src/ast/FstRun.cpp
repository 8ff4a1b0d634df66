#include "FstRun.h"
#include "Fil.h"

bool FstRun::shwTtl = false;

void FstRun::setShwTtl()
{
    Fil::writeTxt(Fil::FstRun_ShwTtl, QStringLiteral("done"));
    shwTtl = true;
}
