/*
 * Answers questions about roots by scanning a parsed copy of the dictionary lines. Every query
 * goes through entries(), which parses again when the source lines differ from its saved copy.
 */
#include "ast/Rut.h"
#include "ast/Dta.h"
#include "ast/SerTbl.h"
#include <algorithm>
#include <vector>

namespace {
struct Ent {
    int ttl = 0;
    QString rut, wrds;
};

// The dictionary's entries, parsed again only when the table changes.
const std::vector<Ent>& entries()
{
    static QStringList src;
    // Tells a table not parsed yet from an empty one that was.
    static bool built = false;
    static std::vector<Ent> ents;
    const QStringList& lines = Dta::rutRef;
    if (built && SerTbl::same(src, lines))
        return ents;
    built = true;
    src = lines;
    ents.clear();
    ents.reserve(size_t(lines.size()));
    for (const QString& l : lines) {
        const QStringList f = l.split(QLatin1Char(','));
        if (f.size() < 2 || f[1].isEmpty())
            continue;
        bool ok = false;
        const int n = f[0].trimmed().toInt(&ok);
        ents.push_back({ok ? n : 0, f[1], f.size() > 2 ? f[2] : QString()});
    }
    return ents;
}

// Relies on the sorted table: a root comes before its extensions, so its own entry is met first.
// The pointer holds only until entries() parses again.
const Ent* first(const QString& rut)
{
    for (const Ent& e : entries())
        if (e.rut.startsWith(rut))
            return &e;
    return nullptr;
}
}

QStringList Rut::nxtChr(const QString& pfx)
{
    QStringList out;
    const qsizetype n = pfx.size();
    // A root as long as the prefix has no character at n, hence the empty text.
    for (const Ent& e : entries())
        if (e.rut.startsWith(pfx))
            out.append(e.rut.size() == n ? QString() : QString(e.rut[n]));
    // Sorting brings equal letters together, as unique drops only neighbours.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool Rut::contains(const QString& rut)
{
    for (const Ent& e : entries())
        if (e.rut == rut)
            return true;
    return false;
}

int Rut::getTtl(const QString& rut)
{
    const Ent* e = first(rut);
    return e ? e->ttl : 0;
}

QString Rut::getWrds(const QString& rut)
{
    const Ent* e = first(rut);
    return e ? e->wrds : QString();
}
