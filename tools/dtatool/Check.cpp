/*
 * Takes the finished tables as bytes, parses them afresh and throws Fail at the first breach; a
 * check that returns has passed. verseLines does the work on the whole file (byte-order mark,
 * carriage returns, header, closing notice) and hands on exactly the verse lines, which the table
 * checks then go through one by one. alignment and rootDictionary set several tables side by side
 * by line position, so they depend on that exact number of lines. rootDictionary checks its file
 * alone first and then against counts it works out again from the roots and the search lines.
 */
#include "Check.h"
#include "Arabic.h"
#include "Fail.h"
#include "Files.h"
#include <QSet>
#include <algorithm>

namespace Check {

namespace {

QString at(const QString& name, qsizetype line) { return name + QStringLiteral(" line %1").arg(line); }

// The test for empty is needed because all_of is true of an empty range.
bool letters(const QString& s) { return !s.isEmpty() && std::all_of(s.begin(), s.end(), Arabic::isSearchLetter); }

// Words separated by single spaces, none at the edges, each in the search letters.
void spaced(const QString& line, const QString& where, const QString& what)
{
    if (line.isEmpty())
        throw Fail(where + QStringLiteral(": no ") + what);
    if (line.startsWith(' ') || line.endsWith(' '))
        throw Fail(where + QStringLiteral(": a space at the edge"));
    if (line.contains(QStringLiteral("  ")))
        throw Fail(where + QStringLiteral(": two spaces in a row"));
    // The tests above leave no empty part, so a word that fails letters() holds at least one
    // foreign character and the inner loop is sure to find it and throw.
    for (const QString& w : line.split(' '))
        if (!letters(w))
            for (QChar c : w)
                if (!Arabic::isSearchLetter(c))
                    throw Fail(where + QStringLiteral(": \"") + w + QStringLiteral("\" holds U+") +
                               QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0') +
                               QStringLiteral(", which is not one of the search letters"));
}

}

bool before(const QString& a, const QString& b)
{
    // A text that is the beginning of another comes before it, and equal texts give false, so a
    // caller that demands before() refuses duplicates as well.
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
}

bool arabicYaOrKaf(const QString& text)
{
    // The three letters that Arabic::persian replaces; the two lists have to stay the same.
    return text.contains(QChar(0x064A)) || text.contains(QChar(0x0649)) || text.contains(QChar(0x0643));
}

QStringList verseLines(const QByteArray& file, const QString& name, bool headerFirst, int bom, int verses)
{
    // With bom 1 the mark must be there, with 0 it must not, and with -1 the test is skipped.
    if (bom >= 0 && file.startsWith(Files::BOM) != (bom > 0))
        throw Fail(name + (bom > 0 ? QStringLiteral(" does not begin with a byte-order mark") : QStringLiteral(" begins with a byte-order mark")));
    // The readers split at "\n" only, so a carriage return would stay at the end of a line as part
    // of its last word.
    if (file.contains('\r'))
        throw Fail(name + QStringLiteral(" holds a carriage return"));
    const QStringList all = Files::lines(file);
    const qsizetype first = headerFirst ? 1 : 0;
    // value(0) gives an empty string when there are no lines, so an empty file is refused here
    // instead of being indexed.
    if (headerFirst && all.value(0) != QLatin1String("0"))
        throw Fail(at(name, 0) + QStringLiteral(" does not read \"0\""));
    if (all.size() < first + verses)
        throw Fail(name + QStringLiteral(": %1 lines, fewer than the %2 verses").arg(all.size()).arg(verses));
    const QStringList rest = all.mid(first + verses);
    if (!rest.isEmpty() && !rest.first().isEmpty())
        throw Fail(at(name, first + verses) + QStringLiteral(", after the last verse, is neither empty nor absent"));
    for (qsizetype i = 1; i < rest.size(); ++i)
        if (!rest[i].startsWith('#'))
            throw Fail(at(name, first + verses + i) + QStringLiteral(" of the closing notice does not begin with #"));
    return all.mid(first, verses);
}

void searchTable(const QByteArray& file, int verses)
{
    const QString name = QStringLiteral("qrnSer.txt");
    const QStringList lines = verseLines(file, name, true, 1, verses);
    for (qsizetype v = 0; v < lines.size(); ++v) {
        const QString& l = lines[v];
        const QString where = at(name, v + 1);
        // Three characters are the least that can hold a word: space, letter, space. The length
        // test also keeps a line of one space, which both begins and ends with a space, from
        // passing.
        if (l.size() < 3 || !l.startsWith(' ') || !l.endsWith(' '))
            throw Fail(where + QStringLiteral(": the words are not enclosed in spaces"));
        // Only one space is taken off at each end, so doubled padding is caught as a space at the
        // edge.
        spaced(l.mid(1, l.size() - 2), where, QStringLiteral("word"));
    }
}

void rootTable(const QByteArray& file, int verses)
{
    const QString name = QStringLiteral("qrnRut.txt");
    const QStringList lines = verseLines(file, name, true, 1, verses);
    // The roots line has no padding, so it is checked whole. An empty line is refused: every verse
    // needs its entries.
    for (qsizetype v = 0; v < lines.size(); ++v)
        spaced(lines[v], at(name, v + 1), QStringLiteral("root"));
}

void alignment(const QByteArray& ful, const QByteArray& ser, const QByteArray& rut, int verses)
{
    // The marks are left open (-1) in these three calls, since this check is about the number of
    // words. All three lists come back with the same length, so one index serves them all.
    const QStringList f = verseLines(ful, QStringLiteral("qrnFul.txt"), true, -1, verses);
    const QStringList s = verseLines(ser, QStringLiteral("qrnSer.txt"), true, -1, verses);
    const QStringList r = verseLines(rut, QStringLiteral("qrnRut.txt"), true, -1, verses);
    for (qsizetype v = 0; v < f.size(); ++v) {
        const QString where = QStringLiteral("line %1 (verse id %1)").arg(v + 1);
        // Only the spacing is tested, because this text keeps its vowel signs and is not written
        // in the search letters. Without the test, a doubled space would count as a word.
        if (f[v].isEmpty() || f[v].startsWith(' ') || f[v].endsWith(' ') || f[v].contains(QStringLiteral("  ")))
            throw Fail(QStringLiteral("qrnFul.txt ") + where + QStringLiteral(": not words separated by single spaces"));
        // Three words split into 3 parts in the full text and in the roots, and into 5 in the
        // padded search line.
        const qsizetype words = f[v].split(' ').size();
        // The search line's padding gives an empty element at each end.
        if (s[v].split(' ').size() != words + 2 || r[v].split(' ').size() != words)
            throw Fail(where + QStringLiteral(": qrnFul.txt has %1 words, qrnSer.txt %2 and qrnRut.txt %3")
                               .arg(words).arg(s[v].split(' ').size() - 2).arg(r[v].split(' ').size()));
    }
}

void rootDictionary(const QByteArray& file, const QList<Roots::Verse>& roots, const QByteArray& ser)
{
    const QString name = QStringLiteral("rutRef.txt");
    if (!file.startsWith(Files::BOM))
        throw Fail(name + QStringLiteral(" does not begin with a byte-order mark"));
    if (file.contains('\r'))
        throw Fail(name + QStringLiteral(" holds a carriage return"));
    const QStringList lines = Files::lines(file);
    QMap<QString, QPair<int, QStringList>> entries;
    QString previous;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString where = at(name, n);
        const QStringList f = lines[n].split(',');
        if (f.size() != 3)
            throw Fail(where + QStringLiteral(": %1 fields, not count, root and forms").arg(f.size()));
        // The digits are tested first because toInt would also accept a sign, as in "+5". toInt
        // then clears ok when the number is too large for an int.
        bool ok = !f[0].isEmpty() && std::all_of(f[0].begin(), f[0].end(), [](QChar c) { return c >= '0' && c <= '9'; });
        const int count = ok ? f[0].toInt(&ok) : 0;
        if (!ok || count <= 0)
            throw Fail(where + QStringLiteral(": the count \"") + f[0] + QStringLiteral("\" is not a positive decimal"));
        if (!letters(f[1]))
            throw Fail(where + QStringLiteral(": the root \"") + f[1] + QStringLiteral("\" is not in the search letters"));
        // The order is strict, so a root that stands twice is refused here, and the insert below
        // never replaces an earlier entry.
        if (n > 0 && !before(previous, f[1]))
            throw Fail(where + QStringLiteral(": the root ") + f[1] + QStringLiteral(" stands after ") + previous +
                       QStringLiteral(", out of the order of UTF-16 code units"));
        previous = f[1];
        spaced(f[2], where, QStringLiteral("form"));
        const QStringList forms = f[2].split(' ');
        if (QSet<QString>(forms.cbegin(), forms.cend()).size() != forms.size())
            throw Fail(where + QStringLiteral(": a form of ") + f[1] + QStringLiteral(" stands twice"));
        entries.insert(f[1], {count, forms});
    }

    // What the entries must say, from the words that have a root.
    const QStringList serLines = verseLines(ser, QStringLiteral("qrnSer.txt"), true, -1, int(roots.size()));
    // For each root, the number of words that have it and the set of their search forms.
    QMap<QString, QPair<int, QSet<QString>>> words;
    for (qsizetype v = 0; v < roots.size(); ++v) {
        const QString& s = serLines[v];
        // Takes off the space at each end, so that the form at w belongs to the root at w.
        const QStringList forms = s.mid(1, s.size() - 2).split(' ');
        const Roots::Verse& r = roots[v];
        // The loop below reads three lists with one index, so their lengths must agree first.
        if (forms.size() != r.roots.size() || r.rooted.size() != r.roots.size())
            throw Fail(QStringLiteral("verse id %1: qrnSer.txt has %2 words, the roots table %3").arg(v + 1).arg(forms.size()).arg(r.roots.size()));
        for (qsizetype w = 0; w < r.roots.size(); ++w)
            if (r.rooted[w]) {
                // The first use of a root creates an entry with count 0 and no forms. A root that
                // occurs twice in a verse counts twice, while a repeated form stays single in the
                // set.
                auto& e = words[r.roots[w]];
                ++e.first;
                e.second.insert(forms[w]);
            }
    }
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        const auto e = entries.constFind(it.key());
        if (e == entries.cend())
            throw Fail(name + QStringLiteral(": no entry for the root ") + it.key() + QStringLiteral(", which %1 words have").arg(it->first));
        if (e->first != it->first)
            throw Fail(name + QStringLiteral(": the root ") + it.key() + QStringLiteral(" counts %1, but %2 words have it").arg(e->first).arg(it->first));
        // Compared as sets, so the order of the forms within an entry is not part of the check.
        if (QSet<QString>(e->second.cbegin(), e->second.cend()) != it->second)
            throw Fail(name + QStringLiteral(": the forms of ") + it.key() + QStringLiteral(" are not those of the words that have it"));
    }
    // The other direction: the loop above finds roots that lack an entry, this one finds entries
    // that no word supports.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (!words.contains(it.key()))
            throw Fail(name + QStringLiteral(": the root ") + it.key() + QStringLiteral(" is the root of no word"));
}

void englishTable(const QByteArray& file, int verses)
{
    const QString name = QStringLiteral("qrnEnRaw.txt");
    const QStringList lines = verseLines(file, name, false, 0, verses);
    for (qsizetype v = 0; v < lines.size(); ++v) {
        if (lines[v].trimmed().isEmpty())
            throw Fail(at(name, v) + QStringLiteral(": no text"));
        // Compared with its own lower-case form, so digits, punctuation and letters without case
        // pass.
        if (lines[v] != lines[v].toLower())
            throw Fail(at(name, v) + QStringLiteral(": not in lower case: ") + lines[v]);
    }
}

void persianTable(const QByteArray& file, int verses)
{
    const QString name = QStringLiteral("qrnFaRaw.txt");
    const QStringList lines = verseLines(file, name, false, -1, verses);
    for (qsizetype v = 0; v < lines.size(); ++v) {
        if (lines[v].trimmed().isEmpty())
            throw Fail(at(name, v) + QStringLiteral(": no text"));
        // One such letter is enough to make a word differ from the same word written with Persian
        // letters.
        if (arabicYaOrKaf(lines[v]))
            throw Fail(at(name, v) + QStringLiteral(": an Arabic ya or kaf in place of the Persian ی or ک"));
    }
}

}
