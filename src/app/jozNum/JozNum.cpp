/*
 * Gives the range pad its table and its lookup: needs() loads the XML unless it is already there,
 * and lookUp() scans it for the typed number and hands back both ends as chapter:verse text.
 */
#include "app/jozNum/JozNum.h"
#include "ast/Dta.h"
#include "ast/Sel.h"

namespace jozNum {

JozNum::JozNum() : RangePad(JOZ_Ttl, Sel::jozNum, Sel::jozAz, Sel::jozTa)
{
    makeBoards(QStringLiteral("brdJozNum"), QStringLiteral("brdJozAz"), QStringLiteral("brdJozTa"));
}

QList<Scr::Need> JozNum::needs()
{
    return {{[] { return Dta::has(Dta::qrnJoz); }, [] { Dta::qrnJoz = Dta::readXml(QStringLiteral("qrnJoz.xml")); }}};
}

bool JozNum::lookUp(unsigned n, QString* first, QString* last) const
{
    // A zero chapter or verse gives an empty string; 2 and 142 give "2:142".
    const auto verse = [](const Xml& at) {
        const unsigned c = Sel::num(at.child(QStringLiteral("chp")).text());
        const unsigned v = Sel::num(at.child(QStringLiteral("ver")).text());
        return c && v ? QString::number(c) + QLatin1Char(':') + QString::number(v) : QString();
    };
    for (const Xml& j : Dta::qrnJoz.children(QStringLiteral("joz"))) {
        if (Sel::num(j.child(QStringLiteral("num")).text()) != n)
            continue;
        *first = verse(j.child(QStringLiteral("az")));
        *last = verse(j.child(QStringLiteral("ta")));
        // The first entry with the number decides; a missing end fails the lookup.
        return !first->isEmpty() && !last->isEmpty();
    }
    return false;
}

}
