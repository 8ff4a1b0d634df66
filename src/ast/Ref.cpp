/*
 * Reads a chapter and verse out of a written reference and keeps the last accepted pair in shared
 * static fields.
 */
#include "ast/Ref.h"
#include "ast/Qrn.h"

unsigned Ref::chp = 0;
unsigned Ref::ver = 0;

void Ref::reset() { chp = ver = 0; }

namespace {
// A decimal number with surrounding white space ignored; empty reads as 0.
bool decimal(const QString& s, unsigned* out)
{
    const QString t = s.trimmed();
    if (t.isEmpty()) {
        *out = 0;
        return true;
    }
    // Nine digits at most always fit an unsigned, so the conversion below cannot overflow.
    if (t.size() > 9)
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    *out = t.toUInt();
    return true;
}
}

bool Ref::isValid(const QString& text)
{
    QString t = text;
    // A range counts as its first verse: "[2:10–12]" is cut to "[2:10" and, without the bracket,
    // reads as 2 and 10.
    const qsizetype dash = t.indexOf(QChar(0x2013));
    if (dash >= 0)
        t.truncate(dash);
    t.remove('\n');
    for (QChar c : {QLatin1Char(','), QLatin1Char('.'), QLatin1Char('('), QLatin1Char(')'), QLatin1Char('['),
                    QLatin1Char(']')})
        t.remove(c);
    const qsizetype colon = t.indexOf(':');
    if (colon < 0)
        return false;
    unsigned c = 0, v = 0;
    if (!decimal(t.left(colon), &c) || !decimal(t.mid(colon + 1), &v))
        return false;
    if (c < 1 || c > Qrn::CHAPTERS || v < 1 || v > Qrn::ttlVer(c))
        return false;
    // Stored only after every check, so a rejected text leaves the earlier reference in place.
    chp = c;
    ver = v;
    return true;
}
