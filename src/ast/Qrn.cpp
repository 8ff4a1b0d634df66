/*
 * Answers questions about chapters and verses from a fixed table of verse counts and two start
 * tables, whose line n gives the first place of part or page n as "chapter|verse". Both lookups
 * compare places with after(), one searching backwards, the other forwards.
 */
#include "ast/Qrn.h"
#include "ast/Dta.h"
#include "ast/Stn.h"

// Indexed by the chapter itself; the 0 in front makes chapter 1 find its 7.
const std::array<unsigned, Qrn::CHAPTERS + 1> Qrn::TTL_VER{
    0,   7,   286, 200, 176, 120, 165, 206, 75,  129, 109, 123, 111, 43,  52,  99,  128, 111, 110, 98,  135,
    112, 78,  118, 64,  77,  227, 93,  88,  69,  60,  34,  30,  73,  54,  45,  83,  182, 88,  75,  85,  54,
    53,  89,  59,  37,  35,  38,  29,  18,  45,  60,  49,  62,  55,  78,  96,  29,  22,  24,  13,  14,  11,
    11,  18,  12,  12,  30,  52,  52,  44,  28,  28,  20,  56,  40,  31,  50,  40,  46,  42,  29,  19,  36,
    25,  22,  17,  19,  26,  30,  20,  15,  21,  11,  8,   8,   19,  5,   8,   8,   11,  11,  8,   3,   9,
    5,   4,   7,   3,   6,   3,   5,   4,   5,   6};

unsigned Qrn::ttlVer(unsigned chp) { return chp >= 1 && chp <= CHAPTERS ? TTL_VER[chp] : 0; }

bool Qrn::notLstVer(unsigned chp, unsigned ver) { return ver != ttlVer(chp); }

// Adds up the chapters before: chapter 3, verse 2 gives 7 + 286 + 2 = 295.
unsigned Qrn::getVerID(unsigned chp, unsigned ver)
{
    unsigned id = 0;
    for (unsigned c = 1; c < chp && c <= CHAPTERS; ++c)
        id += TTL_VER[c];
    return id + ver;
}

QString Qrn::chpNme(unsigned chp, const QString& lng)
{
    return Dta::qrnChp.children(QStringLiteral("chp")).value(int(chp) - 1).child(lng).text();
}

QString Qrn::title(unsigned chp, unsigned ver)
{
    return chpNme(chp, Stn::lng) + QLatin1Char(':') + QString::number(ver);
}

// Strict, so a place is not after itself and a first verse belongs to the part or page it opens.
bool Qrn::after(unsigned c1, unsigned v1, unsigned c2, unsigned v2)
{
    return c1 > c2 || (c1 == c2 && v1 > v2);
}

namespace {
// Line i of a start table as chapter and verse; false when the line is missing or garbled.
bool start(const QStringList& table, int i, unsigned* c, unsigned* v)
{
    if (i < 0 || i >= table.size())
        return false;
    const QStringList parts = table[i].split('|');
    if (parts.size() < 2)
        return false;
    bool okC = false, okV = false;
    *c = parts[0].trimmed().toUInt(&okC);
    *v = parts[1].trimmed().toUInt(&okV);
    return okC && okV;
}
}

unsigned Qrn::jozNum(unsigned chp, unsigned ver)
{
    for (int j = 30; j >= 1; --j) {
        unsigned c = 0, v = 0;
        if (start(Dta::qrnSadJoz, j, &c, &v) && !after(c, v, chp, ver))
            return unsigned(j);
    }
    return 30;
}

unsigned Qrn::pgeNum(unsigned chp, unsigned ver)
{
    // The first page that starts after the place is one too far. If page 3 starts at "2|6", 2:5
    // gives 2. On the last page no start is later, hence 604 below.
    for (int p = 1; p <= 604; ++p) {
        unsigned c = 0, v = 0;
        if (start(Dta::qrnSadPge, p, &c, &v) && after(c, v, chp, ver))
            return unsigned(p - 1);
    }
    return 604;
}
