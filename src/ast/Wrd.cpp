/*
 * Loads the key-word table into Dta::qrnWrd and answers lookups by root or line number. contains()
 * returns a number that flds() accepts, valid only until the table is sorted again.
 */
#include "ast/Wrd.h"
#include "ast/Dta.h"
#include "ast/SerTbl.h"

QStringList Wrd::lines(const QString& text)
{
    QStringList out;
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            out.append(l);
    return out;
}

void Wrd::load()
{
    if (!Dta::hasAny(Dta::qrnWrd))
        Dta::qrnWrd = lines(Dta::readTxt(QStringLiteral("qrnWrd.txt")));
}

int Wrd::contains(const QString& rut)
{
    // Field 2 of every line, taken again only when the table changes or is re-sorted.
    static QStringList src;
    static bool built = false;
    static QStringList roots;
    const QStringList& tbl = Dta::qrnWrd;
    // src is the table that roots was built from; both are replaced together so that index i means
    // the same line in each.
    if (!built || !SerTbl::same(src, tbl)) {
        built = true;
        src = tbl;
        roots.clear();
        roots.reserve(tbl.size());
        for (const QString& l : tbl) {
            const QStringList f = l.split(QLatin1Char('@'));
            roots.append(f.size() > 2 ? f[2] : QString());
        }
    }
    // The "@" count keeps a line without a root field from matching an empty search text.
    for (int i = 0; i < roots.size(); ++i)
        if (roots[i] == rut && src.at(i).count(QLatin1Char('@')) >= 2)
            return i + 1;
    return -1;
}

QStringList Wrd::flds(int num)
{
    QStringList f;
    if (num >= 1 && num <= Dta::qrnWrd.size())
        f = Dta::qrnWrd.at(num - 1).split(QLatin1Char('@'));
    // Padding then cutting gives exactly FIELDS entries: "a@b" gets eight empty ones, and an
    // eleventh field is dropped.
    while (f.size() < FIELDS)
        f.append(QString());
    return f.mid(0, FIELDS);
}
