/*
 * Turns a page number into the first and last verse it holds, by reading one line of a table that
 * needs() loads when it is absent.
 */
#include "app/pgeNum/PgeNum.h"
#include "ast/Dta.h"
#include "ast/Sel.h"

namespace pgeNum {

PgeNum::PgeNum() : RangePad(PGE_Ttl, Sel::pgeNum, Sel::pgeAz, Sel::pgeTa)
{
    makeBoards(QStringLiteral("brdPgeNum"), QStringLiteral("brdPgeAz"), QStringLiteral("brdPgeTa"));
}

QList<Scr::Need> PgeNum::needs()
{
    return {{[] { return Dta::hasAny(Dta::qrnPge); }, [] { Dta::qrnPge = Dta::readLines(QStringLiteral("qrnPge.txt")); }}};
}

bool PgeNum::lookUp(unsigned n, QString* first, QString* last) const
{
    // Line n: first chapter, first verse, last chapter, last verse.
    const QStringList f = Dta::qrnPge.value(int(n)).split(QLatin1Char('|'));
    // A number past the table gives an empty string, which splits into one field and fails here.
    if (n == 0 || f.size() < 4)
        return false;
    // All four are parsed before either output is written, so a failure leaves both untouched.
    // "2|6|2|16" gives "2:6" and "2:16".
    unsigned v[4];
    for (int i = 0; i < 4; ++i)
        if ((v[i] = Sel::num(f[i])) == 0)
            return false;
    *first = QString::number(v[0]) + QLatin1Char(':') + QString::number(v[1]);
    *last = QString::number(v[2]) + QLatin1Char(':') + QString::number(v[3]);
    return true;
}

}
