#include "ast/Qry.h"
#include "ast/Dta.h"

int Qry::ttl()
{
    const int n = Dta::qryDta.child(QStringLiteral("ttl")).text().toInt();
    return n > 0 ? n : 22;
}
