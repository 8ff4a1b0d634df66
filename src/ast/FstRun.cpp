/*
 * Writes a small marker file and sets the flag, even when that write fails.
 */
#include "ast/FstRun.h"
#include "ast/Fil.h"

bool FstRun::shwTtl = false;

void FstRun::reset() { shwTtl = false; }

void FstRun::setShwTtl()
{
    Fil::writeTxt(Fil::FstRun_ShwTtl, QStringLiteral("done"));
    shwTtl = true;
}
