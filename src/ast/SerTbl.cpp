/*
 * Answers "which lines hold these terms" by scanning one joined text instead of line after line.
 * sync builds that text with the line starts, the letter counts and the optional word index, and
 * the other methods read what it left. find and each take a hit from search, turn its offset into
 * a line with lineAt, then jump to the next line's start. Before the first sync the size is 0, so
 * both return before they would index the empty freq.
 */
#include "ast/SerTbl.h"
#include <algorithm>
#include <cstring>

bool SerTbl::same(QStringList& held, const QStringList& now)
{
    if (now.size() != held.size())
        return false;
    // Qt's lists share storage until one is changed, so one address and one size mean the same
    // lines without comparing any.
    if (now.constData() == held.constData())
        return true;
    for (qsizetype i = 0; i < now.size(); ++i) {
        const QString &a = now.at(i), &b = held.at(i);
        // Strings that share storage pass on the pointer test; characters are compared just for
        // the rest.
        if ((a.constData() != b.constData() || a.size() != b.size()) && a != b)
            return false;
    }
    // Taking the new storage lets the next call end at the pointer test above.
    held = now;
    return true;
}

void SerTbl::sync(const QStringList& lines, bool wordIndex)
{
    // An index already built also serves a call that does not ask for one; a rebuild without
    // wordIndex drops it. built tells a first sync with an empty list from a repeated one.
    if (built && same(src, lines) && (indexed || !wordIndex))
        return;
    built = true;
    indexed = wordIndex;
    src = lines;
    text.clear();
    // One entry more than there are lines, so that each line's end can be read from the next
    // start. "ab", "" and "c" give the text "ab\n\nc\n" and the starts 0, 3, 4, 6.
    start.assign(1, 0);
    start.reserve(size_t(lines.size()) + 1);
    pad.assign(size_t(lines.size()), false);
    words.clear();
    // One counter for each value a UTF-16 unit can have, so no letter of a term can index past the
    // end.
    freq.assign(0x10000, 0);
    joined = true;
    qsizetype total = 0;
    for (const QString& l : lines)
        total += l.size() + 1;
    text.reserve(total);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (l.contains(QLatin1Char('\n')))
            joined = false;
        text += l;
        text += QLatin1Char('\n');
        for (QChar c : l)
            ++freq[c.unicode()];
        start.push_back(int(text.size()));
        // The size test comes first because front and back need a character, and because a lone
        // space would otherwise count as both edges.
        const bool p = l.size() >= 2 && l.front() == QLatin1Char(' ') && l.back() == QLatin1Char(' ')
                       && !l.contains(QLatin1String("  "));
        pad[size_t(i)] = p;
        if (!p || !wordIndex)
            continue;
        const QStringView body = QStringView(l).mid(1, l.size() - 2);
        for (QStringView w : body.tokenize(QLatin1Char(' '))) {
            QList<int>& at = words[w.toString()];
            // Lines come in ascending order, so looking at the last entry is enough to list a line
            // once: " a b a " adds its number to "a" a single time.
            if (at.isEmpty() || at.back() != i)
                at.append(i);
        }
    }
}

QStringView SerTbl::line(int i) const
{
    if (i < 0 || i >= size())
        return {};
    return QStringView(text).mid(start[size_t(i)], start[size_t(i) + 1] - start[size_t(i)] - 1);
}

qsizetype SerTbl::search(const QString& term, qsizetype from) const
{
    const qsizetype n = term.size(), hs = text.size();
    qsizetype k = 0;
    // Finds the term's rarest letter; on a tie the earlier one stays.
    for (qsizetype i = 1; i < n; ++i)
        if (freq[term[i].unicode()] < freq[term[k].unicode()])
            k = i;
    const QChar a = term[k];
    // Rare means at most one unit in 32: in a text of 3200 units, 100 occurrences go to the loop
    // below and 101 to indexOf. The cast comes before the multiplication so that a large count
    // cannot wrap.
    if (qsizetype(freq[a.unicode()]) * 32 > hs) // no rare letter: the library's own search is faster
        return text.indexOf(term, from);
    const QChar* h = text.constData();
    // The scan looks for the letter at offset k, so it starts k further on and no match can begin
    // before from. With "abz", k = 2 and from = 10, it starts at 12, and a z there means a match
    // at 10.
    for (qsizetype pos = from + k; pos < hs;) {
        const qsizetype p = QStringView(h + pos, hs - pos).indexOf(a);
        if (p < 0)
            return -1;
        const qsizetype s = pos + p - k;
        // The length test keeps the comparison from reading past the end of the text.
        if (s + n <= hs && std::memcmp(h + s, term.constData(), size_t(n) * sizeof(QChar)) == 0)
            return s;
        pos += p + 1;
    }
    return -1;
}

int SerTbl::lineAt(int pos) const
{
    // The last line whose start is at or before pos.
    const auto it = std::upper_bound(start.begin(), start.end(), pos);
    return int(it - start.begin()) - 1;
}

bool SerTbl::holds(int i, const QStringList& terms) const
{
    if (terms.isEmpty() || i < 0 || i >= size())
        return false;
    const QStringView l = line(i);
    for (const QString& t : terms)
        if (!l.contains(t))
            return false;
    return true;
}

int SerTbl::find(const QStringList& terms, int from, int to) const
{
    to = clampTo(to);
    if (from < 0)
        from = 0;
    if (terms.isEmpty() || from > to)
        return -1;
    // The term with the rarest letter leads (every line holds the empty text, which cannot); a
    // term with a line feed could only match across lines in the joined text, so it is tested
    // per line.
    const QString* lead = nullptr;
    unsigned leadFreq = 0;
    for (const QString& t : terms) {
        if (t.contains(QLatin1Char('\n')) || !joined) {
            // Drops a lead chosen from earlier terms too, which sends the whole query to the
            // line-by-line loop.
            lead = nullptr;
            break;
        }
        if (t.isEmpty())
            continue;
        unsigned f = freq[t.front().unicode()];
        for (QChar c : t)
            f = std::min(f, freq[c.unicode()]);
        if (!lead || f < leadFreq) {
            lead = &t;
            leadFreq = f;
        }
    }
    if (!lead) {
        for (int i = from; i <= to; ++i)
            if (holds(i, terms))
                return i;
        return -1;
    }
    qsizetype pos = start[size_t(from)];
    while (true) {
        const qsizetype p = search(*lead, pos);
        if (p < 0)
            return -1;
        const int i = lineAt(int(p));
        if (i > to)
            return -1;
        if (holds(i, terms))
            return i;
        // The rest of this line cannot change the answer, so the scan goes on at the next one.
        // After the last line this is the text's end, where search finds nothing.
        pos = start[size_t(i) + 1];
    }
}

void SerTbl::each(const QString& term, int from, int to, const std::function<void(int, int)>& f) const
{
    to = clampTo(to);
    if (from < 0)
        from = 0;
    if (from > to)
        return;
    if (!joined || term.isEmpty() || term.contains(QLatin1Char('\n'))) {
        for (int i = from; i <= to; ++i) {
            // An empty term is reported at position 0 of each line in the range.
            const qsizetype q = line(i).indexOf(term);
            if (q >= 0)
                f(i, int(q));
        }
        return;
    }
    qsizetype pos = start[size_t(from)];
    while (true) {
        const qsizetype p = search(term, pos);
        if (p < 0)
            return;
        const int i = lineAt(int(p));
        if (i > to)
            return;
        f(i, int(p) - start[size_t(i)]);
        pos = start[size_t(i) + 1];
    }
}

const QList<int>* SerTbl::lines(const QString& w) const
{
    // The pointer leads into the table's own hash and holds until a sync rebuilds it.
    const auto it = words.constFind(w);
    return it == words.constEnd() ? nullptr : &it.value();
}
