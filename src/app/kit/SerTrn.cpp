/*
 * Searches one translation's lines for a query; the subclass owns the query, lines and results and
 * hands them over by reference. prepare() rewrites the query, splits it into terms, leaves them in
 * the shared Sel::serWrd and searches with them. marks() reads that same list later, so prepare()
 * has to run before the rows are marked.
 */
#include "app/kit/SerTrn.h"
#include "ast/Dta.h"
#include "ast/Lng.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Stn.h"

namespace kit {

QList<Scr::Need> SerTrn::needs()
{
    return {{[this] { return Dta::hasAny(lines()); }, [this] { lines() = Dta::readLines(linesFile()); }},
            {[] { return Dta::has(Dta::qrnChp); }, [] { Dta::qrnChp = Dta::readXml(QStringLiteral("qrnChp.xml")); }}};
}

bool SerTrn::dataPresent() const
{
    // The lines count as present only from Ser::qrnTtlVer entries up, a stricter test than the one
    // in needs().
    return Dta::has(Dta::pge.value(name)) && lines().size() >= int(Ser::qrnTtlVer) && Dta::has(Dta::qrnChp);
}

void SerTrn::prepare()
{
    query() = Ser::getQry(persianLetters(query()));
    Sel::serWrd = Ser::getTrm(query());
    search(Sel::serWrd);
}

int SerTrn::resultCount() const { return int(results().size()); }

unsigned SerTrn::verseAt(int index) const { return results().value(index); }

// Verse ids start at 1 and the list at 0, so id 1 reads entry 0; an id outside the list gives an
// empty text.
QString SerTrn::rowText(unsigned verId) const { return lines().value(int(verId) - 1); }

SerFrm::Marks SerTrn::substringMarks(const QString& label, const QStringList& terms)
{
    Marks m;
    for (const QString& t : terms) {
        // An empty term would be found at each position and add ranges of no length.
        if (t.isEmpty())
            continue;
        for (qsizetype q = label.indexOf(t); q >= 0; q = label.indexOf(t, q + t.size() + 1))
            m.ranges << QPair<int, int>{int(q), int(q + t.size())};
    }
    if (!terms.isEmpty() && !terms.first().isEmpty()) {
        const qsizetype q = label.indexOf(terms.first());
        if (q >= 0) {
            m.a = int(q);
            m.b = int(q + terms.first().size());
        }
    }
    return m;
}

SerFrm::Marks SerTrn::marks(unsigned, const QString& label, int) const { return substringMarks(label, Sel::serWrd); }

void SerTrn::beforeSelect() { Stn::shwLng = Lng::FA; }

}
