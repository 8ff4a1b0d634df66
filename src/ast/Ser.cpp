/*
 * Searches the verse tables for terms or roots and keeps the hits for the result screens. getTrm
 * turns a query into terms, the finders bring a shared SerTbl up to date with its source and scan
 * it, and the ser methods store what the finders return. The smart search ranks as well: getChain
 * picks the roots around the tapped word, getProbes lists runs of them, and sortBy moves the
 * verses that hold each run forward. ser continues from lstVerID and serInt does nothing while its
 * list is filled, so a new search of either kind needs its reset first.
 */
#include "ast/Ser.h"
#include "ast/Dta.h"
#include "ast/Sel.h"
#include "ast/SerTbl.h"
#include <QVariant>
#include <algorithm>
#include <vector>

unsigned Ser::wrdNum = 0;
QString Ser::wrdMnuTtl, Ser::wrdMnuWrd, Ser::wrdMnuRut;
QString Ser::typTxtAr, Ser::typTxtFa, Ser::typTxtEn, Ser::typTxtRt;
QString Ser::wrdTxtRut, Ser::serWrdRut;
unsigned Ser::prvChpInt = 0, Ser::prvVerInt = 0, Ser::prvChpRut = 0, Ser::prvVerRut = 0;
QList<unsigned> Ser::resEnVerIds, Ser::resFaVerIds, Ser::rutResVerIds;
QStringList Ser::rutResWrdRaw;
QList<unsigned> Ser::resVerIds;
QList<int> Ser::resVerIdsIdx;
unsigned Ser::lstVerID = 0;
unsigned Ser::intVerId = 0, Ser::intWrd = 0;

namespace {
// The searchable forms of the search-form, root, English and Persian tables.
SerTbl tSer, tRut, tEn, tFa;

bool blank(const QString& t)
{
    for (QChar c : t)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// Every line of the table from `from` to `to` that holds all terms, as verse ids.
void all(const SerTbl& t, const QStringList& terms, int from, int to, int idOfLine, QList<unsigned>& out)
{
    // Each search resumes one line past the last hit, so a line is reported once however often it
    // holds the terms.
    for (int i = t.find(terms, from, to); i >= 0; i = t.find(terms, i + 1, to))
        out.append(unsigned(i + idOfLine));
}
}

void Ser::resetAll()
{
    wrdNum = 0;
    wrdMnuTtl.clear();
    wrdMnuWrd.clear();
    wrdMnuRut.clear();
    typTxtAr.clear();
    typTxtFa.clear();
    typTxtEn.clear();
    typTxtRt.clear();
    wrdTxtRut.clear();
    serWrdRut.clear();
    prvChpInt = prvVerInt = prvChpRut = prvVerRut = 0;
    resEnVerIds.clear();
    resFaVerIds.clear();
    rutResVerIds.clear();
    rutResWrdRaw.clear();
    resVerIds.clear();
    resVerIdsIdx.clear();
    lstVerID = 0;
    intVerId = intWrd = 0;
}

QStringList Ser::getTrm(const QString& qry)
{
    // A space at either end only parts an empty term off, which is dropped.
    QString t = qry;
    // The order matters: spaces become separators before "_" becomes a space, or the joined words
    // would be split too. "ab_c de" turns into "ab c#de" and gives the terms "ab c" and "de". A
    // "#" in the query also separates.
    t.replace(QLatin1Char(' '), QLatin1Char('#'));
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    QStringList terms;
    for (const QString& piece : t.split(QLatin1Char('#')))
        if (!blank(piece)) // an empty or all-space term would match, and colour, every line
            terms.append(piece);
    std::stable_sort(terms.begin(), terms.end(), [](const QString& a, const QString& b) { return hiToLow(a, b) < 0; });
    return terms;
}

QString Ser::getQry(QString qry)
{
    if (qry.startsWith(QLatin1Char(' ')))
        qry.remove(0, 1);
    if (qry.endsWith(QLatin1Char(' ')))
        qry.chop(1);
    return qry;
}

QStringList Ser::rutTrm(const QString& forms)
{
    QStringList terms;
    // The added spaces make a form match whole words only: " ab " is not found inside " abc ".
    for (const QString& f : forms.split(QLatin1Char(' ')))
        if (!f.isEmpty())
            terms.append(QLatin1Char(' ') + f + QLatin1Char(' '));
    return terms;
}

int Ser::hiToLow(const QString& a, const QString& b)
{
    // Spaces inside a term do not count, so "ab c" weighs 3 and sorts after "abcd".
    const qsizetype na = a.size() - a.count(QLatin1Char(' '));
    const qsizetype nb = b.size() - b.count(QLatin1Char(' '));
    return na > nb ? -1 : na < nb ? 1 : 0;
}

QList<unsigned> Ser::find(const QStringList& terms, unsigned after, int most)
{
    QList<unsigned> out;
    if (terms.isEmpty())
        return out;
    tSer.sync(Dta::qrnSerAry, true);
    const int last = int(qrnTtlVer);
    for (int i = tSer.find(terms, int(after) + 1, last); i >= 1; i = tSer.find(terms, i + 1, last)) {
        out.append(unsigned(i));
        // Tested after the append, when the size is at least 1, so a limit of 0 never stops the
        // loop.
        if (int(out.size()) == most)
            break;
    }
    return out;
}

QList<unsigned> Ser::findEn(const QStringList& terms)
{
    QList<unsigned> out;
    tEn.sync(Dta::qrnEnRaw);
    all(tEn, terms, 0, int(qrnTtlVer) - 1, 1, out);
    return out;
}

QList<unsigned> Ser::findFa(const QStringList& terms)
{
    QList<unsigned> out;
    tFa.sync(Dta::qrnFaRaw);
    all(tFa, terms, 0, int(qrnTtlVer) - 1, 1, out);
    return out;
}

Ser::Forms Ser::findRut(const QStringList& terms)
{
    Forms out;
    if (terms.isEmpty())
        return out;
    tSer.sync(Dta::qrnSerAry, true);
    // Bounded by the table as well as by the verse count, so a short table is not read past its
    // end.
    const int last = std::min(int(qrnTtlVer), tSer.size() - 1);
    if (last < 1)
        return out;
    // A term " w " with w a word is found in a padded line exactly where w is one of its words:
    // the word index gives, for every line, the first such term. Other terms, and lines that are
    // not padded words, are tested as text.
    std::vector<int> best(size_t(last) + 1, int(terms.size()));
    std::vector<int> other; // terms that are not of that form, ascending
    for (int j = 0; j < terms.size(); ++j) {
        const QString& t = terms[j];
        const bool word = t.size() >= 3 && t.front() == QLatin1Char(' ') && t.back() == QLatin1Char(' ')
                          && !QStringView(t).mid(1, t.size() - 2).contains(QLatin1Char(' '));
        if (!word) {
            other.push_back(j);
            continue;
        }
        if (const QList<int>* at = tSer.lines(t.mid(1, t.size() - 2)))
            for (int i : *at)
                if (i >= 1 && i <= last && best[size_t(i)] > j)
                    best[size_t(i)] = j;
    }
    for (int i = 1; i <= last; ++i) {
        int b = best[size_t(i)];
        const QStringView l = tSer.line(i);
        // For a line that is not padded words, the result from the index is dropped and every term
        // is tried as text.
        if (!tSer.padded(i)) {
            b = int(terms.size());
            for (int j = 0; j < terms.size(); ++j)
                if (l.contains(terms[j])) {
                    b = j;
                    break;
                }
        } else {
            for (int j : other) {
                // The indexes ascend, so from here on no term could come before the one already
                // found.
                if (j >= b)
                    break;
                if (l.contains(terms[j])) {
                    b = j;
                    break;
                }
            }
        }
        if (b < terms.size()) {
            out.verIds.append(unsigned(i));
            out.forms.append(terms[b]);
        }
    }
    return out;
}

void Ser::ser(const QStringList& terms)
{
    // Passing lstVerID makes each call fetch the next page. A call without hits leaves it
    // unchanged, so calling again at the end appends nothing.
    const QList<unsigned> hits = find(terms, lstVerID, PAGE);
    for (unsigned id : hits)
        Sel::serRes.append(QVariant(id + 1));
    if (!hits.isEmpty())
        lstVerID = hits.last();
}

void Ser::serEn(const QStringList& terms) { resEnVerIds = findEn(terms); }

void Ser::serFa(const QStringList& terms) { resFaVerIds = findFa(terms); }

void Ser::serRut(const QStringList& terms)
{
    const Forms f = findRut(terms);
    rutResVerIds.clear();
    for (unsigned id : f.verIds)
        rutResVerIds.append(id + 1);
    rutResWrdRaw = f.forms;
}

// Picks a window of at most five roots, with the tapped one in the middle where the verse allows
// it. For n = 10, w = 5 gives {3, 5, 3}, roots 3 to 7; w = 9 is near the end and gives {6, 5, 4},
// roots 6 to 10. An impossible n or w gives a chain of length 0.
Ser::Chain Ser::getChain(int n, int w)
{
    if (n < 1 || w < 1 || w > n)
        return {};
    if (n == 1)
        return {1, 1, 1};
    if (n <= 4)
        return {1, n, w};
    if (w <= 2)
        return {1, 5, w};
    if (w >= n - 2)
        return {n - 4, 5, 5 - (n - w)};
    return {w - 2, 5, 3};
}

// In each row the probes go from the whole chain down to pairs, and every one contains the tapped
// root, which sortBy needs to find that root from the probe's start. A chain of one root has no
// row and gives no probes, so its verses stay unranked.
QList<Ser::Probe> Ser::getProbes(int len, int p)
{
    // The roots of each probe as letters of the chain A to E, in the order the probes apply.
    static const struct {
        int len, p;
        const char* probes;
    } TABLE[] = {
        {5, 1, "ABCDE ABCD ABC AB"},
        {5, 2, "ABCDE ABCD BCDE ABC BCD BC AB"},
        {5, 3, "ABCDE BCDE ABCD BCD CDE ABC CD BC"},
        {5, 4, "ABCDE BCDE ABCD CDE BCD DE CD"},
        {5, 5, "ABCDE BCDE CDE DE"},
        {4, 1, "ABCD ABC AB"},
        {4, 2, "ABCD ABC BCD BC AB"},
        {4, 3, "ABCD BCD ABC CD BC"},
        {4, 4, "ABCD BCD CD"},
        {3, 1, "ABC AB"},
        {3, 2, "ABC BC AB"},
        {3, 3, "ABC BC"},
        {2, 1, "AB"},
        {2, 2, "AB"},
    };
    QList<Probe> out;
    for (const auto& row : TABLE) {
        if (row.len != len || row.p != p)
            continue;
        for (const QString& s : QString::fromLatin1(row.probes).split(QLatin1Char(' ')))
            out.append({s.front().unicode() - 'A', int(s.size())});
    }
    return out;
}

namespace {
// The smart list's ranking: each probe, in order, moves the unranked entries whose root line
// holds it to directly after the ranked head, in their order, each with the place of the root
// inside the probe's first occurrence; `ranked` counts the head.
void sortBy(Ser::Smart& r, unsigned& ranked, const QString& probe)
{
    // Where the probe first stands in each line that holds it (-1: nowhere).
    std::vector<int> at(size_t(std::max(tRut.size(), 0)), -1);
    bool any = false;
    tRut.each(probe, 1, int(Ser::qrnTtlVer), [&at, &any](int i, int q) {
        at[size_t(i)] = q;
        any = true;
    });
    if (!any)
        return;
    // The ranked head is copied unchanged, so a later, shorter probe cannot reorder it. With ids
    // 3, 7, 9, 12, one of them ranked, and a probe found in 9, the list becomes 3, 9, 7, 12 and
    // two are ranked.
    QList<unsigned> ids = r.verIds.mid(0, qsizetype(ranked));
    QList<int> idx = r.at.mid(0, qsizetype(ranked));
    QList<unsigned> restIds;
    QList<int> restIdx;
    for (qsizetype k = ranked; k < r.verIds.size(); ++k) {
        const unsigned id = r.verIds[k];
        const int q = id < at.size() ? at[id] : -1;
        if (q >= 0) {
            ids.append(id);
            idx.append(int(tRut.line(int(id)).indexOf(r.root, q)));
        } else {
            restIds.append(id);
            restIdx.append(r.at[k]);
        }
    }
    const unsigned moved = unsigned(ids.size()) - ranked;
    // The probe stands only in verses already ranked, so the list stays as it is.
    if (moved == 0)
        return;
    ranked += moved;
    r.verIds = ids + restIds;
    r.at = idx + restIdx;
}
}

Ser::Smart Ser::findInt(unsigned id, unsigned w)
{
    Smart r;
    // Line numbers of the root table are verse ids and 0 means no verse, so verIdIn's 0 for a bad
    // reference ends here with an empty result.
    if (id == 0 || id > qrnTtlVer || id >= unsigned(Dta::qrnRutAry.size()))
        return r;
    const QStringList roots = Dta::qrnRutAry.at(int(id)).split(QLatin1Char(' '));
    // An empty piece between spaces is a word without a root, which gives no search.
    if (w == 0 || w > unsigned(roots.size()) || roots[int(w) - 1].isEmpty())
        return r;
    const Chain c = getChain(int(roots.size()), int(w));
    r.root = roots[int(w) - 1];
    tRut.sync(Dta::qrnRutAry);
    // Every verse whose root line holds the root, with the root's first place in it.
    tRut.each(r.root, 1, int(qrnTtlVer), [&r](int i, int q) {
        r.verIds.append(unsigned(i));
        r.at.append(q);
    });
    const QStringList chain = roots.mid(c.first - 1, c.len);
    unsigned ranked = 0;
    // The longest probes run first, so verses sharing more of the neighbouring roots come earlier;
    // verses matching no probe stay last.
    for (const Probe& pr : getProbes(int(chain.size()), c.p))
        sortBy(r, ranked, chain.mid(pr.at, pr.len).join(QLatin1Char(' ')));
    return r;
}

void Ser::serInt(unsigned chp, unsigned ver, unsigned word)
{
    if (!resVerIds.isEmpty())
        return;
    // Computed again after another search emptied the list, it is for the same word as before.
    const unsigned id = intVerId ? intVerId : verIdIn(chp, ver);
    // Once a verse and word are remembered, the arguments are ignored until resetInt clears them.
    const unsigned w = intVerId ? intWrd : word;
    const Smart r = findInt(id, w);
    serWrdRut = r.root;
    resVerIds = r.verIds;
    resVerIdsIdx = r.at;
    // Remembered only when a root was found; a failed first search leaves both at 0, so the next
    // call uses its own arguments.
    if (!r.root.isEmpty()) {
        intVerId = id;
        intWrd = w;
    }
}

QString Ser::rowRut(const QString& serLine, const QString& rutLine, const QString& term)
{
    const qsizetype q = serLine.indexOf(term);
    if (q < 0)
        return {};
    qsizetype lead = 0;
    while (lead < term.size() && term[lead] == QLatin1Char(' '))
        ++lead;
    // Counts the spaces before the term's first letter, which is the word's number in a padded
    // line. In " ab cd " the term " cd " starts at 3 and its letter at 4; two spaces precede it,
    // so k is 2 and roots[1] is returned.
    const qsizetype k = QStringView(serLine).left(q + lead).count(QLatin1Char(' '));
    const QStringList roots = rutLine.split(QLatin1Char(' '));
    if (k < 1 || k > roots.size())
        return {};
    return roots[k - 1];
}

void Ser::reset()
{
    Sel::serPge = 1;
    Sel::serSel = 0;
    Sel::serRes.clear();
    // Must go back to 0 together with the emptied list, or the next search would skip the verses
    // up to the old last hit.
    lstVerID = 0;
}

void Ser::resetEn()
{
    Sel::serPgeEn = 1;
    Sel::serSel = 0;
    // Empties the smart list but keeps intVerId and intWrd, so serInt can build it again for the
    // same word.
    resVerIds.clear();
    resVerIdsIdx.clear();
}

void Ser::resetFa()
{
    Sel::serPgeFa = 1;
    Sel::serSel = 0;
    resVerIds.clear();
    resVerIdsIdx.clear();
}

void Ser::resetRut()
{
    Sel::serPgeRut = 1;
    Sel::serSel = 0;
    resVerIds.clear();
    resVerIdsIdx.clear();
}

void Ser::resetInt()
{
    Sel::serPgeInt = 1;
    Sel::serSel = 0;
    resVerIds.clear();
    resVerIdsIdx.clear();
    // Unlike the other resets, this also forgets the remembered word, so the next serInt takes its
    // arguments.
    intVerId = intWrd = 0;
}

namespace {
unsigned count(int chp)
{
    return chp >= 1 && chp < Dta::qrnChpTtlVer.size() ? Dta::qrnChpTtlVer.at(chp).trimmed().toUInt() : 0;
}
}

// Adds the sizes of the chapters before this one: with 7 verses in chapter 1, (2, 5) gives 12. The
// verse is not checked here; verIdIn does that.
unsigned Ser::getVerID(unsigned chp, unsigned ver)
{
    unsigned id = 0;
    for (unsigned c = 1; c < chp && int(c) < Dta::qrnChpTtlVer.size(); ++c)
        id += count(int(c));
    return id + ver;
}

// Returns the first chapter whose running total reaches the id: with 7 verses in chapter 1, id 7
// is still chapter 1 and id 8 is chapter 2. An id beyond the table gives 0.
unsigned Ser::getChpNum(unsigned id)
{
    unsigned total = 0;
    for (int c = 1; c < Dta::qrnChpTtlVer.size(); ++c) {
        total += count(c);
        if (total >= id)
            return unsigned(c);
    }
    return 0;
}

unsigned Ser::getVerNum(unsigned id)
{
    unsigned total = 0;
    for (int c = 1; c < Dta::qrnChpTtlVer.size(); ++c) {
        const unsigned n = count(c);
        // The total holds only the chapters before c, so the difference is the verse number: id 8
        // after 7 verses is verse 1.
        if (total + n >= id)
            return id - total;
        total += n;
    }
    return 0;
}

unsigned Ser::verIdIn(unsigned chp, unsigned ver)
{
    if (chp < 1 || int(chp) >= Dta::qrnChpTtlVer.size() || ver < 1 || ver > count(int(chp)))
        return 0;
    return getVerID(chp, ver);
}
