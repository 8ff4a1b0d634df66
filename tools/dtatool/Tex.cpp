/*
 * Pulls verse texts, formulas and chapter tables out of TeX sources by looking for fixed strings;
 * no macro is expanded. A file that departs from the expected layout ends in Fail, whereas roman
 * answers 0 and takeMacro false. For the style file, sty cuts each table into entries with ifcase,
 * adds up the verse counts, and then has ranges test the juz and page tables against that sum, so
 * the counts must be read first.
 */
#include "Tex.h"
#include "Fail.h"
#include <QRegularExpression>

namespace Tex {

// Reads lower-case numerals and gives 0 for whatever is not one, the empty string included. A
// digit before a larger one is subtracted, so "ic" sums to 99; spelled again that is "xcix", which
// differs, and the result is 0.
int roman(const QString& s)
{
    static const QList<QPair<QString, int>> digits{{QStringLiteral("m"), 1000}, {QStringLiteral("cm"), 900},
        {QStringLiteral("d"), 500}, {QStringLiteral("cd"), 400}, {QStringLiteral("c"), 100}, {QStringLiteral("xc"), 90},
        {QStringLiteral("l"), 50}, {QStringLiteral("xl"), 40}, {QStringLiteral("x"), 10}, {QStringLiteral("ix"), 9},
        {QStringLiteral("v"), 5}, {QStringLiteral("iv"), 4}, {QStringLiteral("i"), 1}};
    auto value = [](QChar c) {
        switch (c.unicode()) {
        case 'i': return 1;
        case 'v': return 5;
        case 'x': return 10;
        case 'l': return 50;
        case 'c': return 100;
        case 'd': return 500;
        case 'm': return 1000;
        default: return 0;
        }
    };
    int total = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const int v = value(s[i]);
        if (v == 0)
            return 0;
        const int next = i + 1 < s.size() ? value(s[i + 1]) : 0;
        total += v < next ? -v : v;
    }
    // Spelled again in the standard way, a malformed numeral ("iiii", "ic") does not come back.
    QString again;
    int rest = total;
    for (const auto& d : digits)
        while (rest >= d.second) {
            again += d.first;
            rest -= d.second;
        }
    return total > 0 && again == s ? total : 0;
}

// Lines that do not begin with the macro head are passed over. The numeral closing each macro name
// must follow the one before, so a missing, repeated or misplaced verse stops the reading.
QStringList verses(const QByteArray& file, const QString& name)
{
    static const QString head = QStringLiteral("\\qt@newcmd\\");
    static const QString tail = QStringLiteral("\\qt@no{");
    QStringList out;
    const QStringList lines = QString::fromUtf8(file).split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.startsWith(head))
            continue;
        const QString where = name + QStringLiteral(" line ") + QString::number(n + 1);
        const qsizetype open = line.indexOf('{');
        // The last marker ends the verse text, which begins after the first brace. A missing
        // marker gives -1 and fails the test against open.
        const qsizetype no = line.lastIndexOf(tail);
        if (open < 0 || no < open || !line.endsWith(QStringLiteral("}}")))
            throw Fail(where + QStringLiteral(": not a verse macro"));
        const QString macro = line.mid(head.size(), open - head.size());
        const qsizetype at = macro.lastIndexOf('@');
        // A name without "@" gets 0, which no verse number equals, so it ends in the error below.
        const int number = at < 0 ? 0 : roman(macro.mid(at + 1));
        if (number != out.size() + 1)
            throw Fail(where + QStringLiteral(": macro ") + macro + QStringLiteral(" where verse ") +
                       QString::number(out.size() + 1) + QStringLiteral(" was expected"));
        out.append(line.mid(open + 1, no - open - 1));
    }
    return out;
}

// Leaves body untouched when it answers false, so a caller can try one macro after another.
bool takeMacro(QString* body, const QString& macro)
{
    if (!body->startsWith(macro))
        return false;
    const qsizetype after = macro.size();
    // "\basmalah" must not take the start of "\basmalahfa".
    if (after < body->size() && body->at(after).isLetter())
        return false;
    // TeX itself drops spaces after a control word, so they go with the macro.
    qsizetype end = after;
    while (end < body->size() && body->at(end) == ' ')
        ++end;
    body->remove(0, end);
    return true;
}

QString formula(const QByteArray& file, const QString& macro, const QString& name)
{
    const QString text = QString::fromUtf8(file);
    // The brace belongs to the search text: without it, a longer name with the same beginning
    // could be found first.
    const QString def = QStringLiteral("\\def") + macro + '{';
    const qsizetype at = text.indexOf(def);
    if (at < 0)
        throw Fail(name + QStringLiteral(": no definition of ") + macro);
    const qsizetype start = at + def.size();
    const qsizetype end = text.indexOf(QStringLiteral("\\qt@par"), start);
    // A brace closing before \qt@par means that the definition ended without it and the marker
    // found belongs to later text.
    const qsizetype close = text.indexOf('}', start);
    if (end < 0 || (close >= 0 && close < end))
        throw Fail(name + QStringLiteral(": ") + macro + QStringLiteral(" is not a formula followed by \\qt@par"));
    const QString out = text.mid(start, end - start).trimmed();
    if (out.isEmpty() || out.contains('\\'))
        throw Fail(name + QStringLiteral(": ") + macro + QStringLiteral(" holds no plain text"));
    return out;
}

// Takes the first \ifcase after head, up to the next \else. Case 0 is dropped, so index 0 of the
// result is case 1, the first chapter, juz or page.
QStringList ifcase(const QString& text, const QString& head)
{
    const qsizetype at = text.indexOf(head);
    if (at < 0)
        throw Fail(QStringLiteral("quran.sty: no table ") + head);
    const QString open = QStringLiteral("\\ifcase#1");
    const qsizetype from = text.indexOf(open, at);
    const qsizetype to = text.indexOf(QStringLiteral("\\else"), from);
    if (from < 0 || to < 0)
        throw Fail(QStringLiteral("quran.sty: table ") + head + QStringLiteral(" has no \\ifcase ... \\else"));
    QString body = text.mid(from + open.size(), to - from - open.size());
    body.remove('%').remove('\n').remove('\r');
    QStringList parts = body.split(QStringLiteral("\\or"));
    // The entry before the first \or is case 0.
    parts.removeFirst();
    for (QString& p : parts)
        p = p.trimmed();
    return parts;
}

namespace {
int number(const QString& s, const QString& what)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok)
        throw Fail(QStringLiteral("quran.sty: ") + what + QStringLiteral(" \"") + s + QStringLiteral("\" is not a number"));
    return n;
}

// The ranges must cover 1 to total without gap or overlap: after 1-7 the next has to begin at 8,
// and 9-20 is refused.
QList<Range> ranges(const QString& text, const QString& head, int count, int total, const QString& what)
{
    const QStringList parts = ifcase(text, head);
    if (parts.size() != count)
        throw Fail(QStringLiteral("quran.sty: %1 %2 where %3 were expected").arg(parts.size()).arg(what).arg(count));
    QList<Range> out;
    for (const QString& p : parts) {
        const QStringList ends = p.split('-');
        if (ends.size() != 2)
            throw Fail(QStringLiteral("quran.sty: ") + what + QStringLiteral(" range \"") + p + '"');
        Range r{number(ends[0], what), number(ends[1], what)};
        const int expected = out.isEmpty() ? 1 : out.last().last + 1;
        if (r.first != expected || r.last < r.first)
            throw Fail(QStringLiteral("quran.sty: %1 %2 is %3-%4, not a range that begins at %5")
                           .arg(what).arg(out.size() + 1).arg(r.first).arg(r.last).arg(expected));
        out.append(r);
    }
    // last() needs an entry; the size test above ensures one, as both callers ask for a count
    // above zero.
    if (out.last().last != total)
        throw Fail(QStringLiteral("quran.sty: the last %1 ends at %2, not at %3").arg(what).arg(out.last().last).arg(total));
    return out;
}
}

Sty sty(const QByteArray& file)
{
    const QString text = QString::fromUtf8(file);
    Sty out;
    out.names = ifcase(text, QStringLiteral("\\def\\@surahname[#1]{"));
    if (out.names.size() != 114)
        throw Fail(QStringLiteral("quran.sty: %1 chapter names").arg(out.names.size()));
    for (const QString& n : std::as_const(out.names))
        if (n.isEmpty() || n.contains('\\'))
            throw Fail(QStringLiteral("quran.sty: chapter name \"") + n + '"');
    int total = 0;
    for (const QString& c : ifcase(text, QStringLiteral("\\def\\qt@getversenum#1{"))) {
        out.counts.append(number(c, QStringLiteral("verse count")));
        if (out.counts.last() < 1)
            throw Fail(QStringLiteral("quran.sty: a chapter of no verses"));
        total += out.counts.last();
    }
    if (out.counts.size() != 114)
        throw Fail(QStringLiteral("quran.sty: %1 verse counts").arg(out.counts.size()));
    out.juz = ranges(text, QStringLiteral("\\def\\qt@getjuzdomain#1{"), 30, total, QStringLiteral("juz"));
    out.pages = ranges(text, QStringLiteral("\\def\\qt@getpagedomain#1{"), 604, total, QStringLiteral("page"));
    return out;
}

}
