/*
 * Builds a root for each word of the shown text from the corpus's two source files, and reads the
 * finished table back to test it. What morphology and corpusText parse goes to attach, which pairs
 * lines with words across the whole text and regroups them by verse; carry then fits one verse at
 * a time to the shown words. The Verse list leaves as two parallel files, and on the way back read
 * must come before check. Nothing is kept between calls except what goes into the caller's log.
 */
#include "Roots.h"
#include "Arabic.h"
#include "Fail.h"
#include "Files.h"
#include <QXmlStreamReader>
#include <algorithm>
#include <limits>

namespace Roots {

// Takes whole chapters off the index until the rest falls inside one: with counts 7 and 286, index
// 7 leaves 0 in the second chapter and gives "2:1". An index past the last verse gives its plain
// number.
QString place(int index, const QList<int>& counts)
{
    int rest = index;
    for (qsizetype c = 0; c < counts.size(); ++c) {
        if (rest < counts[c])
            return QStringLiteral("%1:%2").arg(c + 1).arg(rest + 1);
        rest -= counts[c];
    }
    return QStringLiteral("verse %1").arg(index + 1);
}

// Levenshtein distance in two rows. prev[j] is the cost of turning the letters of a handled so far
// into the first j letters of b; the swap makes the finished row prev, so the result is read there
// even when a is empty.
int distance(const QString& a, const QString& b)
{
    QList<int> prev(b.size() + 1), cur(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        prev[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        cur[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j)
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

QList<Morph> morphology(const QByteArray& file)
{
    QList<Morph> out;
    const QStringList lines = Files::lines(file);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty()) {
            if (n + 1 == lines.size())
                break; // the closing line break
            // Lines meet words by position alone, so an empty line inside the file is refused;
            // skipping it would hide a gap that moves later roots to wrong words.
            throw Fail(QStringLiteral("morphology.txt line %1 is empty").arg(n + 1));
        }
        Morph m;
        const QString where = QStringLiteral("morphology.txt line %1").arg(n + 1);
        for (const QString& f : line.split(' ', Qt::SkipEmptyParts)) {
            if (f.startsWith(QLatin1String("ROOT:")))
                m.roots.append(Arabic::root(f.mid(5), where));
            else if (f.startsWith(QLatin1String("LEM:")))
                m.lemma += f.mid(4);
        }
        out.append(m);
    }
    return out;
}

QStringList corpusText(const QByteArray& file, const QList<int>& counts)
{
    QStringList out;
    QXmlStreamReader r(file);
    int sura = 0, aya = 0;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("sura")) {
            ++sura;
            aya = 0;
            if (r.attributes().value(QLatin1String("index")).toInt() != sura)
                throw Fail(QStringLiteral("quran-uthmani.xml: chapter %1 is out of order").arg(sura));
        } else if (r.name() == QLatin1String("aya")) {
            ++aya;
            if (r.attributes().value(QLatin1String("index")).toInt() != aya)
                throw Fail(QStringLiteral("quran-uthmani.xml: verse %1:%2 is out of order").arg(sura).arg(aya));
            out.append(r.attributes().value(QLatin1String("text")).toString());
        }
    }
    // The reader also reports its end after a parse error, so a broken file is told from a
    // complete one only here.
    if (r.hasError())
        throw Fail(QStringLiteral("quran-uthmani.xml: ") + r.errorString());
    int total = 0;
    for (int c : counts)
        total += c;
    if (out.size() != total || sura != counts.size())
        throw Fail(QStringLiteral("quran-uthmani.xml: %1 verses in %2 chapters, not %3 in %4")
                       .arg(out.size()).arg(sura).arg(total).arg(counts.size()));
    return out;
}

QList<QList<CorpusWord>> attach(const QStringList& corpusVerses, const QList<Morph>& morph, const QList<int>& counts,
                                QStringList* log)
{
    // The words in one row, with the verse each belongs to.
    QStringList words, skel;
    QList<int> verseOf;
    for (qsizetype v = 0; v < corpusVerses.size(); ++v)
        for (const QString& w : corpusVerses[v].split(' ', Qt::SkipEmptyParts)) {
            words.append(w);
            skel.append(Arabic::skeleton(w));
            verseOf.append(int(v));
        }
    const qsizetype nw = words.size(), nm = morph.size();
    if (nw != nm && nw != nm + 1)
        throw Fail(QStringLiteral("the corpus has %1 words and %2 lines of morphology: more than one word apart").arg(nw).arg(nm));

    // Line k goes to word k before the joined place and to word k + 1 after it.
    qsizetype joined = -1;
    if (nw == nm + 1) {
        QStringList lem;
        for (const Morph& m : morph)
            lem.append(Arabic::skeleton(Arabic::fromBuckwalter(m.lemma)));
        QList<long long> before(nm + 1, 0), after(nm + 1, 0);
        for (qsizetype k = 0; k < nm; ++k)
            before[k + 1] = before[k] + distance(lem[k], skel[k]);
        for (qsizetype k = nm - 1; k >= 0; --k)
            after[k] = after[k + 1] + distance(lem[k], skel[k + 1]);
        // second keeps the runner-up so that a tie shows: costs 5, 3, 3 end with both at 3, and no
        // place is chosen. With no lines at all both stay at the maximum, which is refused
        // likewise.
        long long best = std::numeric_limits<long long>::max(), second = best;
        for (qsizetype p = 0; p < nm; ++p) {
            const long long cost = before[p] + distance(lem[p], skel[p] + skel[p + 1]) + after[p + 1];
            if (cost < best) {
                second = best;
                best = cost;
                joined = p;
            } else if (cost < second) {
                second = cost;
            }
        }
        if (best == second)
            throw Fail(QStringLiteral("the place where the morphology takes two words as one is not clear"));
        if (verseOf[joined] != verseOf[joined + 1])
            throw Fail(QStringLiteral("the morphology takes the last word of %1 and the first of the next verse as one")
                           .arg(place(verseOf[joined], counts)));
        qsizetype first = joined;
        while (first > 0 && verseOf[first - 1] == verseOf[joined])
            --first;
        log->append(QStringLiteral("the morphology takes words %1 and %2 of %3 (%4 %5) as one word")
                        .arg(joined - first + 1).arg(joined - first + 2).arg(place(verseOf[joined], counts), words[joined], words[joined + 1]));
    }

    QList<QList<CorpusWord>> out(corpusVerses.size());
    for (qsizetype k = 0; k < nw; ++k) {
        CorpusWord w;
        w.text = words[k];
        if (joined < 0 || k < joined)
            w.roots = morph[k].roots;
        else if (k > joined)
            w.roots = morph[k - 1].roots;
        // k == joined: the first of the two words; its line's roots go to the second.
        out[verseOf[k]].append(w);
    }
    return out;
}

namespace {
// How far apart two spellings of the same word may be: the two texts differ in the spelling
// of long vowels and hamza seats, never by more than a few letters of skeleton.
constexpr int SAME_WORD = 3;

bool particle(const QString& form)
{
    return form == QStringLiteral("یا") || form == QStringLiteral("ویا") || form == QStringLiteral("ها");
}

// The number of leading words of a group that stand as particles, or -1 when the group is of
// no known kind.
int kind(const QStringList& forms)
{
    if (forms.size() == 2 && particle(forms[0]))
        return 1; // يا / ويا / ها written apart from the word it calls or points to
    if (forms == QStringList{QStringLiteral("یا"), QStringLiteral("ابن"), QStringLiteral("ام")})
        return 1; // يا ابن أم, written يبنؤم in the Uthmani text
    // Both words count as particles, so carry accepts this group only when the corpus word has no
    // root.
    if (forms == QStringList{QStringLiteral("وان"), QStringLiteral("لو")})
        return 2; // وأن لو, written وألّو in the Uthmani text
    return -1;
}
}

// First settles how many shown words each corpus word stands for, then walks the groups and writes
// one entry per shown word. words and forms are cut at the same positions, so they must run
// parallel.
Verse carry(const QList<CorpusWord>& corpus, const QStringList& words, const QStringList& forms, const QString& where,
            QStringList* log)
{
    const qsizetype n = corpus.size(), m = words.size();
    if (m < n)
        throw Fail(where + QStringLiteral(": the text has fewer words (%1) than the corpus (%2)").arg(m).arg(n));
    const qsizetype extra = m - n;

    // Group sizes: 1 for every corpus word when the counts agree; otherwise the cheapest way to
    // give each corpus word one to three shown words, in order.
    QList<qsizetype> size(n, 1);
    if (extra > 0) {
        constexpr int INF = std::numeric_limits<int>::max() / 2;
        // cost[j][d]: corpus words 0..j-1 placed on shown words 0..j+d-1 (d extra words used).
        QList<QList<int>> cost(n + 1, QList<int>(extra + 1, INF)), take(n + 1, QList<int>(extra + 1, 0));
        cost[0][0] = 0;
        for (qsizetype j = 1; j <= n; ++j) {
            const QString target = Arabic::skeleton(corpus[j - 1].text);
            for (qsizetype d = 0; d <= extra; ++d)
                for (int k = 1; k <= 3 && k - 1 <= d; ++k) {
                    // A group of k words uses k - 1 extra words, so the corpus words before it
                    // must have used the others. For j = 2, d = 1, k = 2 the earlier state is
                    // cost[1][0] and the group is shown words 1 and 2.
                    const qsizetype pd = d - (k - 1);
                    if (cost[j - 1][pd] >= INF)
                        continue;
                    const qsizetype end = j + d; // shown words 0..end-1 are used
                    QString joined;
                    for (qsizetype i = end - k; i < end; ++i)
                        joined += Arabic::skeleton(words[i]);
                    const int c = cost[j - 1][pd] + distance(target, joined);
                    if (c < cost[j][d]) {
                        cost[j][d] = c;
                        take[j][d] = k;
                    }
                }
        }
        // A corpus word takes three shown words at most, so more than 2n extra words leave the
        // final state unreached: two corpus words cannot cover seven.
        if (cost[n][extra] >= INF)
            throw Fail(where + QStringLiteral(": the words cannot be matched to the corpus"));
        // Walks back from the final state, returning the extra words each group used: for n = 2
        // and extra = 1, take[2][1] = 1 leaves d at 1, then take[1][1] = 2 brings it to 0.
        qsizetype d = extra;
        for (qsizetype j = n; j >= 1; --j) {
            size[j - 1] = take[j][d];
            d -= take[j][d] - 1;
        }
    }

    Verse out;
    qsizetype at = 0;
    for (qsizetype j = 0; j < n; ++j) {
        const qsizetype k = size[j];
        const QStringList group = words.mid(at, k), groupForms = forms.mid(at, k);
        const QString shown = group.join(' ');
        // The cheapest grouping may still be a wrong one, and with equal word counts nothing has
        // been compared yet, so each pair is measured here in either case.
        if (distance(Arabic::skeleton(corpus[j].text), Arabic::skeleton(group.join(QString()))) > SAME_WORD)
            throw Fail(where + QStringLiteral(": the corpus word ") + corpus[j].text + QStringLiteral(" does not match ") + shown);
        const QStringList& roots = corpus[j].roots;
        qsizetype particles = 0;
        if (k > 1) {
            particles = kind(groupForms);
            if (particles < 0)
                throw Fail(where + QStringLiteral(": the corpus word ") + corpus[j].text + QStringLiteral(" stands for ") + shown +
                           QStringLiteral(", a difference of word splits of no known kind"));
            log->append(where + QStringLiteral(": ") + shown + QStringLiteral(" for ") + corpus[j].text);
        }
        // A single shown word can carry one root at most, so a corpus word with two roots is
        // refused there.
        if (roots.size() > k - particles)
            throw Fail(where + QStringLiteral(": the corpus word ") + corpus[j].text + QStringLiteral(" has more roots than ") + shown +
                       QStringLiteral(" has words to carry them"));
        for (qsizetype i = 0; i < k; ++i) {
            // Counts from the end of the group: with three words and one root, r runs -2, -1, 0,
            // and only the last word gets the root. Without roots r stays negative and the search
            // form stands.
            const qsizetype r = i - (k - roots.size());
            out.roots.append(r >= 0 ? roots[r] : groupForms[i]);
            out.rooted.append(r >= 0);
        }
        at += k;
    }
    return out;
}

QByteArray rootLines(const QList<Verse>& table)
{
    QStringList lines{QStringLiteral("0")};
    for (const Verse& v : table)
        lines.append(v.roots.join(' '));
    return Files::BOM + lines.join('\n').toUtf8();
}

QByteArray rootedLines(const QList<Verse>& table)
{
    QStringList lines;
    for (const Verse& v : table) {
        QString l;
        for (bool r : v.rooted)
            l += r ? '1' : '0';
        lines.append(l);
    }
    return lines.join('\n').toUtf8();
}

// Tests the frame only: the number of words and of marks within a verse is left to check. A Fail
// from the line reader is passed on as a Misfit.
QList<Verse> read(const QByteArray& roots, const QByteArray& rooted)
{
    if (!roots.startsWith(Files::BOM))
        throw Misfit(QStringLiteral("qrnRut.txt does not begin with a byte-order mark"));
    QStringList r;
    try {
        r = Files::verseLines(Files::lines(roots), QStringLiteral("qrnRut.txt"));
    } catch (const Fail& f) {
        throw Misfit(f.message());
    }
    const QStringList flags = Files::lines(rooted);
    if (flags.size() != r.size())
        throw Misfit(QStringLiteral("qrnRut.txt has %1 verses and its list of rooted words %2").arg(r.size()).arg(flags.size()));
    QList<Verse> out;
    for (qsizetype v = 0; v < r.size(); ++v) {
        Verse verse;
        // Empty pieces are kept, so a doubled space becomes an empty root, which check then
        // reports with its position.
        verse.roots = r[v].split(' ');
        for (QChar c : flags[v]) {
            if (c != '0' && c != '1')
                throw Misfit(QStringLiteral("the list of rooted words has \"%1\" in line %2").arg(c).arg(v + 1));
            verse.rooted.append(c == '1');
        }
        out.append(verse);
    }
    return out;
}

void check(const QList<Verse>& table, const QList<QStringList>& forms, const QList<int>& counts)
{
    if (table.size() != forms.size())
        throw Misfit(QStringLiteral("qrnRut.txt has %1 verses, the text %2").arg(table.size()).arg(forms.size()));
    for (qsizetype v = 0; v < table.size(); ++v) {
        const QString where = QStringLiteral("qrnRut.txt, verse ") + place(int(v), counts);
        const Verse& t = table[v];
        // The two size tests must stay ahead of the word loop, which indexes the forms and the
        // marks by the root's position.
        if (t.roots.size() != forms[v].size())
            throw Misfit(where + QStringLiteral(": %1 roots for %2 words").arg(t.roots.size()).arg(forms[v].size()));
        if (t.rooted.size() != t.roots.size())
            throw Misfit(where + QStringLiteral(": the list of rooted words has %1 marks for %2 words").arg(t.rooted.size()).arg(t.roots.size()));
        for (qsizetype w = 0; w < t.roots.size(); ++w) {
            const QString& r = t.roots[w];
            // all_of is true for an empty string, so emptiness needs its own test.
            if (r.isEmpty() || !std::all_of(r.begin(), r.end(), Arabic::isSearchLetter))
                throw Misfit(where + QStringLiteral(": root %1 (\"%2\") is not in the search letters").arg(w + 1).arg(r));
            if (!t.rooted[w] && r != forms[v][w])
                throw Misfit(where + QStringLiteral(": word %1 has no root but stands as \"%2\", not as its search form \"%3\"")
                                       .arg(w + 1).arg(r, forms[v][w]));
        }
    }
}

}
