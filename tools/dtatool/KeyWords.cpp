/*
 * Reads blocks of "name: value" lines about Arabic roots, builds from them a table of ten
 * "@"-separated fields a line, and tests such a table against the root dictionary and the verses.
 * The entries that read returns are the input of table, which adds the counts, the transliteration
 * and the filled-in descriptions. The check takes the table as bytes and works the derived fields
 * out again, so it does not depend on table having written them. The functions keep no state
 * between calls beyond constant lookup tables, and bad input ends in a thrown Fail at the first
 * problem found.
 */
#include "KeyWords.h"
#include "Arabic.h"
#include "Check.h"
#include "Fail.h"
#include "Files.h"
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

namespace KeyWords {

namespace {

// The field names an entry must have, each exactly once but in any order. The position of a name
// here picks its target in the pointer array of read, so both lists must change together.
const QStringList NAMES{QStringLiteral("root"),  QStringLiteral("fa"),    QStringLiteral("en"),    QStringLiteral("simFa"),
                        QStringLiteral("simEn"), QStringLiteral("verse"), QStringLiteral("shaFa"), QStringLiteral("shaEn")};

struct Entry {
    int count = 0;
    QStringList forms;
};

// Keyed by root, from lines of the shape "count,root,forms" with the forms parted by spaces. A
// line without exactly three fields is skipped silently, a count that is not a number becomes 0,
// and a root given twice keeps its later line.
QHash<QString, Entry> dictionary(const QByteArray& rutRef)
{
    QHash<QString, Entry> out;
    for (const QString& l : Files::lines(rutRef)) {
        const QStringList f = l.split(',');
        if (f.size() == 3)
            out.insert(f[1], {f[0].toInt(), f[2].split(' ')});
    }
    return out;
}

// The global index (0-based) of "chapter:verse", or -1 when it names no verse.
int verseIndex(const QString& cv, const QList<int>& counts)
{
    const QStringList p = cv.split(':');
    if (p.size() != 2)
        return -1;
    bool okc = false, okv = false;
    const int c = p[0].toInt(&okc), v = p[1].toInt(&okv);
    // Writing the numbers back and comparing accepts one spelling a verse: "02:5" or "+2:5" parses
    // well but is refused. The range of c is tested before counts[c - 1] is read.
    if (!okc || !okv || c < 1 || c > counts.size() || v < 1 || v > counts[c - 1] || QStringLiteral("%1:%2").arg(c).arg(v) != cv)
        return -1;
    // With counts 7 and 286, "2:5" gives 4 for the verse plus 7 for the chapter before it, index
    // 11.
    int id = v - 1;
    for (int i = 0; i < c - 1; ++i)
        id += counts[i];
    return id;
}

// A word counts only when its rooted flag is set, the same test as in spread, so a sample verse is
// judged by the rule that the numbers are counted by. The double bound keeps to the shorter of the
// two lists.
bool holds(const Roots::Verse& v, const QString& root)
{
    for (qsizetype w = 0; w < v.roots.size() && w < v.rooted.size(); ++w)
        if (v.rooted[w] && v.roots[w] == root)
            return true;
    return false;
}

// How often the root stands in each chapter, and in how many verses.
struct Spread {
    // Words of the root by chapter number, from 1. A chapter without the root has no key, so the
    // size of the map is the number of chapters that hold it.
    QMap<int, int> perChapter;
    int verses = 0;
};
Spread spread(const QString& root, const Data& data)
{
    Spread s;
    int chapter = 1, left = data.counts.value(0);
    for (qsizetype v = 0; v < data.roots.size(); ++v) {
        // The verses come as one flat list, so the chapter is found by counting down. The chapter
        // number, counted from 1, is also the 0-based index of the next chapter's count: after 7
        // verses, counts[1] is loaded and chapter becomes 2. The loop, rather than a single step,
        // passes over a chapter with no verses.
        while (left == 0 && chapter < data.counts.size())
            left = data.counts[chapter++];
        --left;
        const Roots::Verse& r = data.roots[v];
        bool any = false;
        for (qsizetype w = 0; w < r.roots.size() && w < r.rooted.size(); ++w)
            if (r.rooted[w] && r.roots[w] == root) {
                ++s.perChapter[chapter];
                any = true;
            }
        // A verse with two words of the root adds 2 to its chapter but only 1 here.
        s.verses += any ? 1 : 0;
    }
    return s;
}

// Replaces the digits 0 to 9 by the Persian ones from U+06F0 on, so "12" becomes "۱۲"; other
// characters stay.
QString persianDigits(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= '0' && c <= '9')
            c = QChar(0x06F0 + (c.unicode() - '0'));
    return out;
}

// Three parts give "A, B and C" and two give "A and B", the separators bringing their own spaces.
// One part stands alone, and none gives an empty text.
QString joined(const QStringList& parts, const QString& comma, const QString& last)
{
    if (parts.size() <= 1)
        return parts.value(0);
    return parts.mid(0, parts.size() - 1).join(comma) + last + parts.last();
}

// The texts between the marks open and close, in order; throws when a mark stands alone.
QStringList quoted(const QString& text, QChar open, QChar close, const QString& where)
{
    QStringList out;
    qsizetype from = 0;
    while (true) {
        const qsizetype a = text.indexOf(open, from);
        if (a < 0)
            break;
        const qsizetype b = text.indexOf(close, a + 1);
        if (b < 0)
            throw Fail(where + QStringLiteral(": a quotation that does not close"));
        out.append(text.mid(a + 1, b - a - 1));
        // Going on after the closing mark is what pairs the marks when open and close are the
        // same: the first with the second, the third with the fourth.
        from = b + 1;
    }
    // With equal marks this test has nothing to find, since an odd one has already thrown as
    // unclosed.
    if (open != close && text.indexOf(close, from) >= 0)
        throw Fail(where + QStringLiteral(": a quotation that does not open"));
    return out;
}

// Whether the quote stands in the text as written there, case included, beginning and ending
// with whole words: "god" is in "no god but He", but not in "godly" nor in "no God".
bool wordForWord(const QString& text, const QString& quote)
{
    // An empty text would be found at every position.
    if (quote.isEmpty())
        return false;
    auto inWord = [&](qsizetype i) { return i >= 0 && i < text.size() && text.at(i).isLetterOrNumber(); };
    // A match inside a longer word does not end the search: for "god" in "godly god" the match at
    // 0 fails at its end and the one at 6 succeeds.
    for (qsizetype at = text.indexOf(quote); at >= 0; at = text.indexOf(quote, at + 1)) {
        const qsizetype end = at + quote.size();
        // The edge matters only where the quote itself has a letter or digit there; a quote that
        // begins or ends with punctuation may touch a word.
        const bool opens = !inWord(at - 1) || !quote.front().isLetterOrNumber();
        const bool closes = !inWord(end) || !quote.back().isLetterOrNumber();
        if (opens && closes)
            return true;
    }
    return false;
}

// Whether the Arabic word written in Persian script is one of the root's forms or part of one.
// Persian writes a final ta marbuta as ه.
bool amongForms(const QString& word, const QStringList& forms, const QString& where)
{
    // The parts of a word written with spaces are normalised one by one and run together, as the
    // dictionary forms are parted by spaces and hold none themselves.
    QString form;
    for (const QString& w : word.split(' '))
        form += Arabic::searchForm(w, where);
    QStringList tries{form};
    // The written ه may stand for a real ه or for the ta marbuta, so both endings are tried: رحمه
    // is also looked for as رحمت.
    if (form.endsWith(QChar(0x0647)))
        tries.append(form.left(form.size() - 1) + QChar(0x062A));
    for (const QString& f : forms)
        for (const QString& t : std::as_const(tries))
            if (f.contains(t))
                return true;
    return false;
}

}

QList<Source> read(const QByteArray& file)
{
    QList<Source> out;
    Source cur;
    QSet<QString> given;
    // Ends the open entry, if there is one. An empty set means that no field has been read since
    // the last entry, so several blank lines in a row do no harm.
    auto close = [&] {
        if (given.isEmpty())
            return;
        for (const QString& n : NAMES)
            if (!given.contains(n))
                throw Fail(QStringLiteral("keyWords.txt: the entry of line %1 has no %2").arg(cur.line).arg(n));
        out.append(cur);
        cur = Source();
        given.clear();
    };
    const QStringList lines = Files::lines(file);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString l = lines[n];
        const int number = int(n) + 1;
        // A comment line does not end an entry, unlike a blank one, so it may stand between two
        // fields.
        if (l.startsWith('#'))
            continue;
        if (l.trimmed().isEmpty()) {
            close();
            continue;
        }
        // Only the first colon parts name from value, so "verse: 2:255" keeps "2:255" whole. An
        // empty value passes here and is refused by check as a blank field.
        const qsizetype colon = l.indexOf(':');
        const QString name = colon > 0 ? l.left(colon).trimmed() : QString();
        if (!NAMES.contains(name))
            throw Fail(QStringLiteral("keyWords.txt line %1: not \"name: value\" with a known name").arg(number));
        if (given.contains(name))
            throw Fail(QStringLiteral("keyWords.txt line %1: %2 given twice in one entry").arg(number).arg(name));
        // The first field marks where the entry starts, the line number that later messages give.
        if (given.isEmpty())
            cur.line = number;
        given.insert(name);
        const QString value = l.mid(colon + 1).trimmed();
        QString* fields[] = {&cur.root, &cur.fa, &cur.en, &cur.simFa, &cur.simEn, &cur.verse, &cur.shaFa, &cur.shaEn};
        *fields[NAMES.indexOf(name)] = value;
    }
    // The last entry need not have a blank line after it.
    close();
    return out;
}

QString transliteration(const QString& root)
{
    static const QHash<QChar, QString> latin = [] {
        // Runs parallel to Arabic::LETTERS, so the order must follow it. Two places give the same
        // sign ʾ, so a transliteration cannot always be turned back into its root.
        const QStringList l{QStringLiteral("ʾ"), QStringLiteral("b"),  QStringLiteral("t"),  QStringLiteral("th"), QStringLiteral("j"),
                            QStringLiteral("ḥ"), QStringLiteral("kh"), QStringLiteral("d"),  QStringLiteral("dh"), QStringLiteral("r"),
                            QStringLiteral("z"), QStringLiteral("s"),  QStringLiteral("sh"), QStringLiteral("ṣ"),  QStringLiteral("ḍ"),
                            QStringLiteral("ṭ"), QStringLiteral("ẓ"),  QStringLiteral("ʿ"),  QStringLiteral("gh"), QStringLiteral("f"),
                            QStringLiteral("q"), QStringLiteral("k"),  QStringLiteral("l"),  QStringLiteral("m"),  QStringLiteral("n"),
                            QStringLiteral("w"), QStringLiteral("h"),  QStringLiteral("y"),  QStringLiteral("ʾ")};
        QHash<QChar, QString> m;
        for (qsizetype i = 0; i < Arabic::LETTERS.size() && i < l.size(); ++i)
            m.insert(Arabic::LETTERS[i], l[i]);
        return m;
    }();
    QStringList out;
    for (QChar c : root) {
        const auto it = latin.constFind(c);
        // A letter without a partner in the table throws instead of being dropped, which would
        // leave a shorter, wrong root. Letters that map to k, t and b come out as "k-t-b".
        if (it == latin.cend())
            throw Fail(QStringLiteral("the root ") + root + QStringLiteral(" holds a letter outside the search letters"));
        out.append(*it);
    }
    if (out.isEmpty())
        throw Fail(QStringLiteral("an empty root"));
    return out.join('-');
}

// Gives one line an entry, in the order of the entries and without a line break at the end.
// Whether the verse, the quotations and the words fit the root is left to check.
QByteArray table(const QList<Source>& words, const Data& data)
{
    const QHash<QString, Entry> dict = dictionary(data.rutRef);
    QStringList lines;
    for (const Source& s : words) {
        const QString where = QStringLiteral("keyWords.txt, the entry of line %1 (%2)").arg(s.line).arg(s.root);
        const auto e = dict.constFind(s.root);
        if (e == dict.cend())
            throw Fail(where + QStringLiteral(": the root dictionary has no such root"));
        const Spread sp = spread(s.root, data);
        int most = 0;
        // Every chapter that reaches the highest count is named, not just the first: counts of 4,
        // 9 and 9 list the last two, in chapter order because the map is sorted by key. For a root
        // found in no verse the lists stay empty and {top} becomes an empty text.
        for (int n : sp.perChapter)
            most = std::max(most, n);
        QStringList topEn, topFa;
        for (auto it = sp.perChapter.cbegin(); it != sp.perChapter.cend(); ++it)
            if (it.value() == most) {
                topEn.append(QStringLiteral("%1 (chapter %2, %3 %4)")
                                 .arg(data.chapterEn.value(it.key() - 1)).arg(it.key()).arg(most)
                                 .arg(most == 1 ? QStringLiteral("time") : QStringLiteral("times")));
                topFa.append(QStringLiteral("%1 (سوره %2، %3 بار)").arg(data.chapterFa.value(it.key() - 1)).arg(it.key()).arg(most));
            }
        QStringList letters;
        for (QChar c : s.root)
            letters.append(QString(c));
        // The count comes from the dictionary, while the verses, chapters and top chapters are
        // counted from the verse data. A brace left after the replacements means a misspelt or
        // unknown mark, which would otherwise reach the reader.
        auto fill = [&](QString text, const QString& root, const QString& top) {
            text.replace(QStringLiteral("{root}"), root)
                .replace(QStringLiteral("{count}"), QString::number(e->count))
                .replace(QStringLiteral("{verses}"), QString::number(sp.verses))
                .replace(QStringLiteral("{chapters}"), QString::number(sp.perChapter.size()))
                .replace(QStringLiteral("{top}"), top);
            if (text.contains('{') || text.contains('}'))
                throw Fail(where + QStringLiteral(": a mark the tool does not know in \"") + text + '"');
            return text;
        };
        // The positions are the format: check reads the fields by these indexes. The Persian
        // digits are set after filling, so that the inserted numbers are changed too.
        const QStringList fields{s.fa,
                                 s.en,
                                 s.root,
                                 transliteration(s.root),
                                 QString::number(e->count),
                                 s.simFa,
                                 s.simEn,
                                 s.verse,
                                 persianDigits(fill(s.shaFa, letters.join('-'), joined(topFa, QStringLiteral("، "), QStringLiteral(" و ")))),
                                 fill(s.shaEn, transliteration(s.root), joined(topEn, QStringLiteral(", "), QStringLiteral(" and ")))};
        // The table has no escaping, so either of these inside a field would shift the fields or
        // split the line.
        for (const QString& f : fields)
            if (f.contains('@') || f.contains('\n') || f.contains('\r'))
                throw Fail(where + QStringLiteral(": a field holds \"@\" or a line break"));
        lines.append(fields.join('@'));
    }
    return lines.join('\n').toUtf8();
}

// Throws at the first problem and returns quietly otherwise. The parameter words is the exact
// number of lines expected.
void check(const QByteArray& file, const Data& data, int words)
{
    const QString name = QStringLiteral("qrnWrd.txt");
    if (file.startsWith(Files::BOM))
        throw Fail(name + QStringLiteral(" begins with a byte-order mark"));
    if (file.contains('\r'))
        throw Fail(name + QStringLiteral(" holds a carriage return"));
    const QStringList lines = Files::lines(file);
    if (lines.size() != words)
        throw Fail(name + QStringLiteral(": %1 lines, not %2").arg(lines.size()).arg(words));
    const QHash<QString, Entry> dict = dictionary(data.rutRef);
    QSet<QString> roots, fa, en;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Lines are numbered from 0 in these messages, whereas those of read count from 1.
        const QString where = name + QStringLiteral(" line %1").arg(n);
        const QStringList f = lines[n].split('@');
        if (f.size() != 10)
            throw Fail(where + QStringLiteral(": %1 fields, not 10").arg(f.size()));
        for (qsizetype i = 0; i < f.size(); ++i)
            if (f[i].trimmed().isEmpty() || f[i] != f[i].trimmed())
                throw Fail(where + QStringLiteral(": field %1 is blank or has a space at its edge").arg(i));
        const auto e = dict.constFind(f[2]);
        if (e == dict.cend())
            throw Fail(where + QStringLiteral(": the root ") + f[2] + QStringLiteral(" is not in the root dictionary"));
        // Compared as text, so a count with leading zeros fails as well.
        if (f[4] != QString::number(e->count))
            throw Fail(where + QStringLiteral(": the count %1, but the root dictionary counts %2").arg(f[4]).arg(e->count));
        if (f[3] != transliteration(f[2]))
            throw Fail(where + QStringLiteral(": the root's transliteration is not ") + transliteration(f[2]));
        // The Persian word, the related Persian word and the Persian description.
        for (int i : {0, 5, 8})
            if (Check::arabicYaOrKaf(f[i]))
                throw Fail(where + QStringLiteral(": field %1 has an Arabic ya or kaf in place of the Persian ی or ک").arg(i));
        if (!amongForms(f[0], e->forms, where))
            throw Fail(where + QStringLiteral(": the word ") + f[0] + QStringLiteral(" is not a form of the root ") + f[2]);
        if (!amongForms(f[5], e->forms, where))
            throw Fail(where + QStringLiteral(": the related word ") + f[5] + QStringLiteral(" is not a form of the root ") + f[2]);
        const int v = verseIndex(f[7], data.counts);
        // The index is tested against each list because the verse is looked up in all three below.
        if (v < 0 || v >= data.roots.size() || v >= data.english.size() || v >= data.persian.size())
            throw Fail(where + QStringLiteral(": the sample verse ") + f[7] + QStringLiteral(" is not a verse"));
        if (!holds(data.roots[v], f[2]))
            throw Fail(where + QStringLiteral(": the sample verse ") + f[7] + QStringLiteral(" holds no word of the root ") + f[2]);
        // Either description may quote either translation: straight quotation marks are held
        // against the English, and «» against the Persian. The Persian needs only to contain the
        // text, without the whole-word rule of the English.
        for (int i : {8, 9}) {
            for (const QString& q : quoted(f[i], '"', '"', where))
                if (q.trimmed().isEmpty() || !wordForWord(data.english[v], q))
                    throw Fail(where + QStringLiteral(": \"") + q + QStringLiteral("\" is not word for word in the English translation of ") +
                               f[7]);
            for (const QString& q : quoted(f[i], QChar(0x00AB), QChar(0x00BB), where))
                if (q.trimmed().isEmpty() || !data.persian[v].contains(q))
                    throw Fail(where + QStringLiteral(": «") + q + QStringLiteral("» is not in the Persian translation of ") + f[7]);
        }
        // One repeat among the root, the Persian word or the English word is enough to fail;
        // related words may recur.
        if (roots.contains(f[2]) || fa.contains(f[0]) || en.contains(f[1]))
            throw Fail(where + QStringLiteral(": the root or a name of ") + f[1] + QStringLiteral(" stands on an earlier line"));
        roots.insert(f[2]);
        fa.insert(f[0]);
        en.insert(f[1]);
    }
}

}
