/*
 * Takes the reciter count from the table, where text that is no number reads as 0 and gives 22.
 */
#include "ast/Qry.h"
#include "ast/Dta.h"
#include <algorithm>

int Qry::ttl()
{
    const int n = Dta::qryDta.child(QStringLiteral("ttl")).text().toInt();
    const int held = int(Dta::qryDta.children(QStringLiteral("qry")).size());
    return n > 0 && held > 0 ? std::min(n, held) : 22;
}
