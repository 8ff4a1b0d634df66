/*
 * Makes screens from ScrTbl rows; addPge ignores the null result.
 */
#include "app/Cls.h"
#include "app/Scr.h"
#include "app/ScrTbl.h"

Scr* Cls::getPge(const QString& id)
{
    const ScrTbl::Row* r = ScrTbl::row(id);
    if (!r)
        return nullptr;
    Scr* s = r->make();
    s->name = id;
    return s;
}
