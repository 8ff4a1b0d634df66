/*
 * Builds the app's data files in memory and returns them as a map from file name to bytes. build()
 * drives it all: the Arabic text becomes words and search forms, these and the roots give the root
 * dictionary, the translations give the search lines and the chapter files, and chapters, juz,
 * pages, sessions and reciters follow. Verse ids count from 1 through the whole text while list
 * indexes count from 0; verseOf, firstOf and place convert between ids or indexes and
 * chapter:verse by the chapters' verse counts. Whatever does not fit throws Fail, and the search
 * tables are read back and checked before the map is returned.
 */
#include "Dataset.h"
#include "Arabic.h"
#include "Check.h"
#include "Fail.h"
#include "Files.h"
#include "Intros.h"
#include "KeyVer.h"
#include "PkgSiz.h"
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamWriter>
#include <algorithm>
#include <functional>

namespace Dataset {

namespace {

// The numbers the package's tables must have; build and juzStarts refuse a source with any other.
constexpr int PAGES = 604;
constexpr int JUZ = 30;
// The rule of 14 underscores, on a line of its own, between a verse and its notes.
const QString INTRO_RULE = QStringLiteral("\n______________\n");

// Takes an index counted from 0, whereas verseOf takes an id counted from 1; a caller that holds
// an id subtracts 1 first.
QString place(int index, const QList<int>& counts) { return Roots::place(index, counts); }

// Chapter and verse (1-based) of a global verse number (1-based).
QPair<int, int> verseOf(int id, const QList<int>& counts)
{
    // Takes off whole chapters until the rest fits into one. With chapters of 7 and 286 verses, id
    // 10 leaves 3 after the first and gives 2:3.
    int rest = id;
    for (qsizetype c = 0; c < counts.size(); ++c) {
        if (rest <= counts[c])
            return {int(c) + 1, rest};
        rest -= counts[c];
    }
    // The id lies past the last verse; no chapter has the number 0.
    return {0, 0};
}

int firstOf(int chapter, const QList<int>& counts)
{
    // The ids of all the chapters before, plus 1: after chapters of 7 and 286 verses, chapter 3
    // begins at id 294.
    int id = 1;
    for (int c = 1; c < chapter && c <= counts.size(); ++c)
        id += counts[c - 1];
    return id;
}

void plainText(const QString& text, const QString& where)
{
    // Each of these would break a format built here or is left over from the source: "@" parts the
    // verses of a chapter file and the sections of the chapter list, a line break parts the lines
    // of the tables, and a backslash or brace is TeX.
    for (QChar c : {QChar('\\'), QChar('{'), QChar('}'), QChar('@'), QChar('\r'), QChar('\n')})
        if (text.contains(c))
            throw Fail(where + QStringLiteral(": the text holds \"") + c + QStringLiteral("\": ") + text);
    if (text.trimmed().isEmpty())
        throw Fail(where + QStringLiteral(": no text"));
}

QByteArray headerTable(const QStringList& lines, const QString& notice)
{
    // The header line puts the verse with id N on line N, counted from 0. The notice is joined
    // directly to the last verse, so it has to bring its own line breaks.
    return Files::BOM + (QStringLiteral("0\n") + lines.join('\n') + notice).toUtf8();
}

QString sourceLine(const QString& what)
{
    return what + QStringLiteral(" Source: Tanzil.info, http://tanzil.net, as the quran LaTeX package by Seiied-Mohammad-Javad "
                                 "Razavian (LaTeX Project Public License 1.3c) carries it in Debian's texlive-lang-arabic.");
}

QStringList tanzilNotice(const QString& first, const QStringList& block)
{
    QStringList out{first, QStringLiteral("The Tanzil project's copyright notice, as it stands with its Uthmani text, reproduced as its "
                                          "terms ask:")};
    out += block;
    return out;
}

// An XML document under one root element, whose first child is always the element exist with the
// text yes. Callers add their elements through writer() and text(), and then call done() once,
// which closes the document and gives its bytes.
class XmlOut {
public:
    explicit XmlOut(const QString& root)
        : w(&bytes)
    {
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(2);
        w.writeStartDocument();
        w.writeStartElement(root);
        w.writeTextElement(QStringLiteral("exist"), QStringLiteral("yes"));
    }
    QXmlStreamWriter& writer() { return w; }
    void text(const QString& name, const QString& value) { w.writeTextElement(name, value); }
    void text(const QString& name, int value) { w.writeTextElement(name, QString::number(value)); }
    QByteArray done()
    {
        w.writeEndElement();
        w.writeEndDocument();
        return bytes;
    }

private:
    // Must stay declared before the writer: members are constructed in this order and destroyed in
    // reverse, and the writer holds a pointer to this array throughout.
    QByteArray bytes;
    QXmlStreamWriter w;
};

void verse(XmlOut& x, const QString& name, QPair<int, int> cv)
{
    x.writer().writeStartElement(name);
    x.text(QStringLiteral("chp"), cv.first);
    x.text(QStringLiteral("ver"), cv.second);
    x.writer().writeEndElement();
}

// The translation of one verse: the opening formula is taken off. The package puts it before
// verse 1 of every chapter, and also before 9:1, which opens without it; there it is dropped.
Translation translation(const QStringList& bodies, const QString& macro, const QString& formula, const QList<int>& counts,
                        const QString& name, QStringList* log, const std::function<QString(const QString&, const QString&)>& clean)
{
    // Everything after this pairs the body at index i with the verse of id i + 1, so the number of
    // bodies must be the sum of the chapters' verses.
    int total = 0;
    for (int c : counts)
        total += c;
    if (bodies.size() != total)
        throw Fail(name + QStringLiteral(": %1 verses, not %2").arg(bodies.size()).arg(total));
    Translation out;
    // The index of 9:1 in the list, hence one less than its id.
    const int nine = firstOf(9, counts) - 1;
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        const QString where = name + QStringLiteral(", verse ") + place(int(i), counts);
        QString body = bodies[i];
        const bool opens = Tex::takeMacro(&body, macro);
        const auto cv = verseOf(int(i) + 1, counts);
        // A formula in front of any verse but the first of a chapter means that the source and the
        // verse counts have come out of step.
        if (opens && cv.second != 1)
            throw Fail(where + QStringLiteral(": the opening formula stands inside a chapter"));
        // Stays empty for a verse without a formula and for 9:1. An entry is appended either way,
        // so verses and formula keep the same length and share their index.
        QString f;
        if (opens && i == nine)
            log->append(where + QStringLiteral(": the opening formula the source puts before it is dropped"));
        else if (opens)
            f = formula;
        // The cleaning comes before the test, so TeX characters that it resolves are accepted and
        // those that it leaves are refused.
        const QString t = clean(body, where).trimmed();
        plainText(t, where);
        out.verses.append(t);
        out.formula.append(f);
    }
    return out;
}

}

Text text(const QStringList& arabic, const QList<int>& counts, QStringList* log)
{
    // The same condition as for the translations: index i must be the verse with id i + 1, or each
    // place named in a message would be wrong.
    int total = 0;
    for (int c : counts)
        total += c;
    if (arabic.size() != total)
        throw Fail(QStringLiteral("qurantext-simple.def: %1 verses, not %2").arg(arabic.size()).arg(total));
    Text out;
    int formulas = 0;
    for (qsizetype i = 0; i < arabic.size(); ++i) {
        const QString where = QStringLiteral("qurantext-simple.def, verse ") + place(int(i), counts);
        QString body = arabic[i];
        // The formula is taken off and counted but not kept, so its words enter neither the full
        // text nor the search forms.
        if (Tex::takeMacro(&body, QStringLiteral("\\basmalah"))) {
            if (verseOf(int(i) + 1, counts).second != 1)
                throw Fail(where + QStringLiteral(": the opening formula stands inside a chapter"));
            ++formulas;
        }
        // Tested before the split, since a command left in the text would otherwise be taken for a
        // word.
        if (body.contains('\\') || body.contains('{') || body.contains('}'))
            throw Fail(where + QStringLiteral(": a TeX command is left in the text: ") + body);
        const QStringList words = Arabic::words(body);
        if (words.isEmpty())
            throw Fail(where + QStringLiteral(": no words"));
        QStringList forms;
        // Exactly one form for each word, in the same order: the roots are matched to words by
        // position, and searchForm throws rather than return an empty form.
        for (qsizetype w = 0; w < words.size(); ++w)
            forms.append(Arabic::searchForm(words[w], where + QStringLiteral(", word ") + QString::number(w + 1)));
        out.words.append(words);
        out.forms.append(forms);
    }
    log->append(QStringLiteral("the Arabic text: %1 verses, the opening formula taken off %2 first verses").arg(arabic.size()).arg(formulas));
    return out;
}

Translation persian(const QStringList& bodies, const QString& formula, const QList<int>& counts, QStringList* log)
{
    // Two verses of the source begin with their own number left over from its making, "111]"
    // and "[34]"; the reader would show the digits as footnote marks.
    static const QRegularExpression strayNumber(QStringLiteral("^\\[?[0-9]+\\]\\s*"));
    return translation(bodies, QStringLiteral("\\basmalahfa"), Arabic::persian(formula), counts,
                       QStringLiteral("qurantext-fa.translation.def"), log, [log](const QString& body, const QString& where) {
                           // The letters are replaced first; the pattern looks only for ASCII
                           // digits and brackets, which that leaves alone.
                           QString t = Arabic::persian(body);
                           const auto m = strayNumber.match(t);
                           if (m.hasMatch()) {
                               log->append(where + QStringLiteral(": a stray verse number \"") + m.captured().trimmed() +
                                           QStringLiteral("\" taken off its start"));
                               // The match includes the spaces after the bracket: of "[34] text",
                               // five characters go. The opening bracket is optional in the
                               // pattern and the closing one is not, so a verse that merely begins
                               // with digits is left as it is.
                               t.remove(0, m.capturedLength());
                           }
                           return t;
                       });
}

Translation english(const QStringList& bodies, const QString& formula, const QList<int>& counts, QStringList* log)
{
    // TeX writes an opening double quote as two backquotes, and a closing one sometimes as two
    // apostrophes.
    return translation(bodies, QStringLiteral("\\basmalahen"), formula, counts, QStringLiteral("qurantext-en.translation.def"), log,
                       [](const QString& body, const QString&) {
                           QString t = body;
                           // The pairs go first, so a backquote that is still there stands alone
                           // and becomes an apostrophe: ``a `b' c'' turns into "a 'b' c".
                           t.replace(QStringLiteral("``"), QStringLiteral("\"")).replace(QStringLiteral("''"), QStringLiteral("\""));
                           t.replace('`', '\'');
                           return t;
                       });
}

QList<int> juzStarts(const Tex::Sty& sty, const QList<int>& counts, QStringList* log)
{
    // Also what makes the fixed indexes below valid, since juz 4 and 19 are read without a further
    // test.
    if (sty.juz.size() != JUZ)
        throw Fail(QStringLiteral("quran.sty: %1 juz").arg(sty.juz.size()));
    QList<int> starts;
    for (const Tex::Range& r : sty.juz)
        starts.append(r.first);
    // Two boundaries of the package's division differ from the printed edition our readers use:
    // there juz 4 opens with لن تنالوا البر (3:92) and juz 19 at 25:22. The package's values must
    // be the expected ones, so that a change of source is seen rather than overwritten.
    struct Move {
        int juz, chapter, from, to;
    };
    for (const Move& m : {Move{4, 3, 93, 92}, Move{19, 25, 21, 22}}) {
        // Both ends of a move are turned into ids. With 7 and 286 verses before chapter 3, 3:93 is
        // 294 + 93 - 1 = 386, and the new start 3:92 is 385.
        const int from = firstOf(m.chapter, counts) + m.from - 1;
        if (starts[m.juz - 1] != from)
            throw Fail(QStringLiteral("quran.sty: juz %1 begins at %2, not at %3:%4 as the moved boundary expects")
                           .arg(m.juz).arg(place(starts[m.juz - 1] - 1, counts)).arg(m.chapter).arg(m.from));
        starts[m.juz - 1] = firstOf(m.chapter, counts) + m.to - 1;
        log->append(QStringLiteral("juz %1 begins at %2:%3 (the package: %2:%4)").arg(m.juz).arg(m.chapter).arg(m.to).arg(m.from));
    }
    // Tested after the moves, so it covers them too. Strict order gives each juz at least one
    // verse, because build ends a juz one verse before the next one starts.
    for (int j = 1; j < JUZ; ++j)
        if (starts[j] <= starts[j - 1])
            throw Fail(QStringLiteral("the juz starts are out of order at juz %1").arg(j + 1));
    return starts;
}

QByteArray rootDictionary(const QList<Roots::Verse>& roots, const QList<QStringList>& forms)
{
    // For each root, the number of words that have it and their distinct search forms. Words
    // without a root are passed over.
    QMap<QString, QPair<int, QSet<QString>>> dict;
    // The bounds stop at the shortest of the lists, so a mismatch would only shorten the counts;
    // build therefore runs Roots::check before it calls this.
    for (qsizetype v = 0; v < roots.size() && v < forms.size(); ++v)
        for (qsizetype w = 0; w < roots[v].roots.size() && w < roots[v].rooted.size() && w < forms[v].size(); ++w)
            if (roots[v].rooted[w]) {
                auto& e = dict[roots[v].roots[w]];
                ++e.first;
                e.second.insert(forms[v][w]);
            }
    // QMap and std::sort on QString both order by UTF-16 code units.
    QStringList lines;
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        // A QSet has no fixed order, so the forms are sorted to make the file come out the same on
        // every run.
        QStringList f(it->second.cbegin(), it->second.cend());
        std::sort(f.begin(), f.end());
        // A root on three words in two different forms gives a line such as "3,root,form1 form2".
        lines.append(QString::number(it->first) + ',' + it.key() + ',' + f.join(' '));
    }
    return Files::BOM + lines.join('\n').toUtf8();
}

QString capitalised(const QString& name)
{
    // The package writes two names with a slip of case: "AL-Infitar" and "At-tur".
    static const QStringList articles{QStringLiteral("Al"), QStringLiteral("An"), QStringLiteral("Ar"), QStringLiteral("As"),
                                      QStringLiteral("At"), QStringLiteral("Az"), QStringLiteral("Ad"), QStringLiteral("Ash"),
                                      QStringLiteral("Adh")};
    QStringList parts = name.split('-');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Corrected before the next part is reached, because that part looks back at this one:
        // "AL-Infitar" becomes "Al-Infitar".
        if (parts[i] == QLatin1String("AL"))
            parts[i] = QStringLiteral("Al");
        // A part is changed only when an article stands right before it: "At-tur" becomes
        // "At-Tur".
        if (i > 0 && !parts[i].isEmpty() && articles.contains(parts[i - 1]))
            parts[i][0] = parts[i][0].toUpper();
    }
    return parts.join('-');
}

QStringList chapterNames(const QByteArray& file)
{
    QStringList out;
    // Empty lines are skipped, so a chapter's number is the position of its name among the names,
    // not its line in the file.
    for (const QString& l : Files::lines(file))
        if (!l.trimmed().isEmpty())
            out.append(l.trimmed());
    if (out.size() != 114)
        throw Fail(QStringLiteral("the Persian chapter names: %1 names, not 114").arg(out.size()));
    // A name that the conversion would change holds one of the Arabic letters. It is refused
    // rather than converted, so that the list itself gets corrected.
    for (const QString& n : std::as_const(out))
        if (Arabic::persian(n) != n)
            throw Fail(QStringLiteral("the Persian chapter name ") + n + QStringLiteral(" is written with an Arabic ya or kaf"));
    return out;
}

QList<Reciter> reciters(const QByteArray& file)
{
    QList<Reciter> out;
    const QStringList lines = Files::lines(file);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Empty lines and lines that begin with "#" carry no reciter but still count, so the line
        // number in the message below is the one an editor shows.
        if (lines[n].trimmed().isEmpty() || lines[n].startsWith('#'))
            continue;
        const QStringList f = lines[n].split('|');
        if (f.size() != 3 || f[0].trimmed().isEmpty() || f[1].trimmed().isEmpty() || f[2].trimmed().isEmpty())
            throw Fail(QStringLiteral("reciters.txt line %1: not folder|Latin name|Persian name").arg(n + 1));
        // The order in the file is kept, and it becomes the reciter's number in qryDta.xml.
        out.append({f[0].trimmed(), f[1].trimmed(), f[2].trimmed()});
    }
    if (out.isEmpty())
        throw Fail(QStringLiteral("reciters.txt lists no reciter"));
    return out;
}

namespace {
// The rank of a letter in the Persian alphabet; a space ranks before every letter, a zero-width
// non-joiner not at all (-1), anything else after every letter by its code.
int persianRank(QChar c)
{
    static const QString ALPHABET = QStringLiteral("ءابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی");
    // Variants take the rank of their base letter, so ؤ sorts as و and ي as ی. This affects the
    // order only; the names are written out unchanged.
    switch (c.unicode()) {
    case 0x200C:
        return -1;
    case ' ':
        return 0;
    case 0x0622: // alef with madda
    case 0x0623: // alef with hamza above
    case 0x0625: // alef with hamza below
    case 0x0671: // alef wasla
        c = QChar(0x0627);
        break;
    case 0x0624: // waw with hamza
        c = QChar(0x0648);
        break;
    case 0x0626: // ya with hamza
    case 0x064A: // Arabic ya
    case 0x0649: // alef maksura
        c = QChar(0x06CC);
        break;
    case 0x0643: // Arabic kaf
        c = QChar(0x06A9);
        break;
    case 0x0629: // ta marbuta
    case 0x06C0: // he with hamza
        c = QChar(0x0647);
        break;
    default:
        break;
    }
    const qsizetype i = ALPHABET.indexOf(c);
    // The first letter gets rank 1, which leaves 0 to the space. Adding 1000 lifts an unlisted
    // character above every rank in the alphabet, while such characters still keep the order of
    // their codes among themselves.
    return i >= 0 ? int(i) + 1 : 1000 + c.unicode();
}

QList<int> persianKey(const QString& s)
{
    QList<int> k;
    for (QChar c : s) {
        const int r = persianRank(c);
        // A non-joiner adds nothing to the key, so two names that differ only by one have equal
        // keys and persianCompare has to decide between them in another way.
        if (r >= 0)
            k.append(r);
    }
    return k;
}

QString englishKey(const QString& name)
{
    static const QRegularExpression article(QStringLiteral("^(Al|An|Ar|As|At|Az|Ad|Ash|Adh)-"), QRegularExpression::CaseInsensitiveOption);
    QString k = name;
    // Only an article at the very start goes, with its hyphen: "Al-Baqara" is sorted as "baqara".
    // The hyphen in the pattern also makes "Ash-" match as a whole, where "As" alone would fail.
    k.remove(article);
    return k.toLower();
}

QList<Entry> numbered(const QStringList& names)
{
    QList<Entry> out;
    // The number is tied to the name before any sorting, so an entry still tells its chapter
    // wherever it ends up.
    for (qsizetype i = 0; i < names.size(); ++i)
        out.append({int(i) + 1, names[i]});
    return out;
}

QString section(const QList<Entry>& entries)
{
    QString out;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // A comma stands before each entry, the first included, and the line break follows the
        // comma. The tenth and eleventh entries thus read ",10|name," and, on the next line,
        // "11|name" when the list is in the order of numbers.
        out += ',';
        if (i > 0 && i % 10 == 0)
            out += '\n';
        plainText(entries[i].second, QStringLiteral("the chapter list, chapter %1").arg(entries[i].first));
        // The comma parts the entries and the bar parts number from name, so a name with either
        // would split in the wrong place. plainText has already refused "@", which parts the
        // sections.
        if (entries[i].second.contains(',') || entries[i].second.contains('|'))
            throw Fail(QStringLiteral("the chapter list: the name of chapter %1 holds a separator").arg(entries[i].first));
        out += QString::number(entries[i].first) + '|' + entries[i].second.trimmed();
    }
    return out;
}
}

int persianCompare(const QString& a, const QString& b)
{
    const QList<int> ka = persianKey(a), kb = persianKey(b);
    // The alphabet decides first, and a shorter key that begins a longer one comes before it.
    // Names with equal keys fall back to their code units, so the result is 0 only for identical
    // texts.
    if (ka != kb)
        return std::lexicographical_compare(ka.cbegin(), ka.cend(), kb.cbegin(), kb.cend()) ? -1 : 1;
    return QString::compare(a, b);
}

QList<Entry> byPersianName(const QStringList& names)
{
    QList<Entry> out = numbered(names);
    // The sort is stable, so names that compare equal stay in the order of their chapters.
    std::stable_sort(out.begin(), out.end(), [](const Entry& x, const Entry& y) { return persianCompare(x.second, y.second) < 0; });
    return out;
}

QList<Entry> byEnglishName(const QStringList& names)
{
    QList<Entry> out = numbered(names);
    std::stable_sort(out.begin(), out.end(), [](const Entry& x, const Entry& y) {
        const QString kx = englishKey(x.second), ky = englishKey(y.second);
        // Names that differ only in their article have equal keys; the whole name, without regard
        // to case, then settles the order.
        return kx != ky ? kx < ky : x.second.compare(y.second, Qt::CaseInsensitive) < 0;
    });
    return out;
}

QByteArray chapterList(const QList<Entry>& first, const QList<Entry>& second)
{
    for (const QList<Entry>* s : {&first, &second}) {
        QSet<int> seen;
        for (const Entry& e : *s)
            seen.insert(e.first);
        // 114 entries with 114 distinct numbers leave no room for a repeat; together with the
        // range tested below, each chapter from 1 to 114 must be there exactly once.
        if (s->size() != 114 || seen.size() != 114 || !seen.contains(1) || !seen.contains(114))
            throw Fail(QStringLiteral("the chapter list: a section that does not hold every chapter once"));
        for (const Entry& e : *s)
            if (e.first < 1 || e.first > 114)
                throw Fail(QStringLiteral("the chapter list: chapter %1").arg(e.first));
    }
    // The file reads "@", first section, "@", second section, "@", so splitting it at "@" gives an
    // empty part at either end.
    return (QStringLiteral("@") + section(first) + QStringLiteral("@") + section(second) + QStringLiteral("@")).toUtf8();
}

QByteArray keyVerses(const QList<int>& counts)
{
    QStringList lines;
    QSet<QString> seen;
    for (const KeyVer::Verse& v : KeyVer::LIST) {
        const QString cv = QStringLiteral("%1:%2").arg(v.chp).arg(v.ver);
        // The chapter is tested before the verse, because its number is the index under which the
        // verse count is looked up.
        if (v.chp < 1 || v.chp > counts.size() || v.ver < 1 || v.ver > counts[v.chp - 1])
            throw Fail(QStringLiteral("the key verses: there is no verse ") + cv);
        if (seen.contains(cv))
            throw Fail(QStringLiteral("the key verses: ") + cv + QStringLiteral(" stands twice"));
        seen.insert(cv);
        lines.append(cv);
    }
    return lines.join('\n').toUtf8();
}

QMap<QString, QByteArray> build(const Sources& src, const Inputs& in, QStringList* log)
{
    const QList<int>& counts = src.sty.counts;
    // The number of verses, which is also the id of the last one; it closes the last juz and is
    // the line count for the checks at the end.
    int total = 0;
    for (int c : counts)
        total += c;
    QMap<QString, QByteArray> out;

    // The Arabic text and its search form.
    const Text t = text(src.arabic, counts, log);
    QStringList ful, ser;
    for (qsizetype v = 0; v < t.words.size(); ++v) {
        ful.append(t.words[v].join(' '));
        // With the space at both ends, the first and last words also stand between two spaces, so
        // a search for a word with its spaces finds whole words anywhere in the line.
        ser.append(' ' + t.forms[v].join(' ') + ' ');
    }
    const QString textSource = sourceLine(QStringLiteral("The Quran text of this file is the Tanzil Quran Text (Simple), one verse a line."));
    out[QStringLiteral("qrnFul.txt")] = headerTable(ful, Files::notice(tanzilNotice(textSource, in.tanzil)));
    out[QStringLiteral("qrnSer.txt")] = headerTable(
        ser, Files::notice(tanzilNotice(sourceLine(QStringLiteral("The words of this file are the search forms (letters only, normalised) "
                                                                  "of the Tanzil Quran Text (Simple), one verse a line.")),
                                        in.tanzil)));

    // The roots: the committed table must fit the text word for word.
    Roots::check(in.roots, t.forms, counts);
    // Keep this after the check above: the dictionary is counted by position, and it is stored now
    // because the key words read it further down.
    out[QStringLiteral("rutRef.txt")] = rootDictionary(in.roots, t.forms);

    // The translations.
    const Translation fa = persian(src.persian, src.persianFormula, counts, log);
    const Translation en = english(src.english, src.englishFormula, counts, log);
    QStringList enRaw;
    // Only this copy is put in lower case; en.verses keeps its capitals for the chapter files and
    // the key words.
    for (const QString& e : en.verses)
        enRaw.append(e.toLower());
    // No header line and no byte-order mark here, so the verse with id N is on line N - 1, counted
    // from 0, unlike in the Arabic tables.
    out[QStringLiteral("qrnFaRaw.txt")] =
        (fa.verses.join('\n') +
         Files::notice({sourceLine(QStringLiteral("The Persian translation by Mohammad Mahdi Fooladvand, one verse a line.")),
                        QStringLiteral("Tanzil publishes its translations for non-commercial use; other use needs the permission "
                                       "of the translator or the publisher.")}))
            .toUtf8();
    out[QStringLiteral("qrnEnRaw.txt")] =
        (enRaw.join('\n') +
         Files::notice({sourceLine(QStringLiteral("The English translation by Ahmed Ali, one verse a line, in lower case.")),
                        QStringLiteral("Tanzil publishes its translations for non-commercial use; other use needs the permission "
                                       "of the translator or the publisher.")}))
            .toUtf8();
    // The English lines: line 0 holds "0", line N the translation of the verse with id N.
    out[QStringLiteral("qrnEn.txt")] = (QStringLiteral("0\n") + en.verses.join('\n') +
                                        Files::notice({sourceLine(QStringLiteral("The English translation by Ahmed Ali, one verse a line.")),
                                                       QStringLiteral("Tanzil publishes its translations for non-commercial use; other use "
                                                                      "needs the permission of the translator or the publisher.")}))
                                           .toUtf8();
    // id is the index into the lists of the whole text. It runs on from chapter to chapter while v
    // starts again at 0, so it must advance exactly once for each verse.
    for (int c = 1, id = 0; c <= int(counts.size()); ++c) {
        QString faFile = QString::number(c), enFile = QString::number(c);
        for (int v = 0; v < counts[c - 1]; ++v, ++id) {
            // The file starts with the chapter number, then has "@" before each verse, so
            // splitting at "@" puts verse N in part N. A formula stands in the same part as verse
            // 1, on a line above it.
            faFile += '@' + (fa.formula[id].isEmpty() ? QString() : fa.formula[id] + '\n') + fa.verses[id];
            enFile += '@' + (en.formula[id].isEmpty() ? QString() : en.formula[id] + '\n') + en.verses[id];
            // Verse 1 of a chapter with an introduction carries its marker, below the rule that
            // opens a verse's notes; a double tap on it in the reader opens the introduction.
            if (v == 0 && Intros::marked(QStringLiteral("fa"), c))
                faFile += INTRO_RULE + Intros::MARKER_FA;
            if (v == 0 && Intros::marked(QStringLiteral("en"), c))
                enFile += INTRO_RULE + Intros::MARKER_EN;
        }
        out[QStringLiteral("qrn/%1.txt").arg(c)] = faFile.toUtf8();
        out[QStringLiteral("qrn/en/%1.txt").arg(c)] = enFile.toUtf8();
    }

    // The key words, with the figures of the roots from the data set.
    KeyWords::Data words;
    words.counts = counts;
    words.roots = in.roots;
    // Taken from the map, so rutRef.txt must have been built before this point; value() would give
    // empty bytes for a missing name, not an error.
    words.rutRef = out.value(QStringLiteral("rutRef.txt"));
    words.english = en.verses; // as the reader shows them, not the lower-case search lines
    words.persian = fa.verses;
    // The same spelling as in qrnChp.xml and the chapter list, which also go through
    // capitalised().
    for (const QString& n : src.sty.names)
        words.chapterEn.append(capitalised(n));
    words.chapterFa = in.chapterFa;
    out[QStringLiteral("qrnWrd.txt")] = KeyWords::table(in.keyWords, words);
    // The table just stored is tested against the same data it was made from.
    KeyWords::check(out.value(QStringLiteral("qrnWrd.txt")), words);

    // Chapters.
    if (in.chapterFa.size() != counts.size() || src.sty.names.size() != counts.size())
        throw Fail(QStringLiteral("chapter names and verse counts do not agree in number"));
    // The leading "0" puts chapter N on line N, counted from 0. tmpEn has no such line, so there
    // chapter N is on line N - 1.
    QStringList ttlVer{QStringLiteral("0")}, tmpEn;
    XmlOut chp(QStringLiteral("quran"));
    for (int c = 1; c <= int(counts.size()); ++c) {
        ttlVer.append(QString::number(counts[c - 1]));
        tmpEn.append(QString());
        chp.writer().writeStartElement(QStringLiteral("chp"));
        chp.text(QStringLiteral("num"), c);
        chp.text(QStringLiteral("fa"), in.chapterFa.value(c - 1));
        chp.text(QStringLiteral("en"), capitalised(src.sty.names.value(c - 1)));
        chp.text(QStringLiteral("ttlVer"), counts[c - 1]);
        chp.writer().writeEndElement();
    }
    out[QStringLiteral("qrnChp.xml")] = chp.done();
    // The chapter list: in Persian by number and by name, in English by name and by number.
    QStringList enNames;
    for (const QString& n : src.sty.names)
        enNames.append(capitalised(n));
    out[QStringLiteral("sel1Fa.txt")] = chapterList(numbered(in.chapterFa), byPersianName(in.chapterFa));
    out[QStringLiteral("sel1En.txt")] = chapterList(byEnglishName(enNames), numbered(enNames));
    out[QStringLiteral("keyVer.txt")] = keyVerses(counts);
    out[QStringLiteral("qrnChpTtlVer.txt")] = ttlVer.join('\n').toUtf8();
    out[QStringLiteral("pkgSizSsn.txt")] = PkgSiz::table(counts, fa.verses, PkgSiz::TAF_KB);
    out[QStringLiteral("pkgSizVer.txt")] = PkgSiz::table(counts, fa.verses, PkgSiz::VER_KB);
    // The English translation is the translator's own in every chapter.
    out[QStringLiteral("tmpEn.txt")] = tmpEn.join('\n').toUtf8();

    // Juz.
    const QList<int> juz = juzStarts(src.sty, counts, log);
    QStringList sadJoz{QStringLiteral("0")};
    XmlOut joz(QStringLiteral("quran"));
    for (int j = 0; j < JUZ; ++j) {
        const auto az = verseOf(juz[j], counts);
        // A juz ends one verse before the next begins, and the last one ends with the text. With
        // juz 4 starting at 3:92, juz 3 ends at 3:91.
        const auto ta = verseOf(j + 1 < JUZ ? juz[j + 1] - 1 : total, counts);
        // Written as chapter|verse, with juz N on line N because of the leading "0".
        sadJoz.append(QStringLiteral("%1|%2").arg(az.first).arg(az.second));
        joz.writer().writeStartElement(QStringLiteral("joz"));
        joz.text(QStringLiteral("num"), j + 1);
        verse(joz, QStringLiteral("az"), az);
        verse(joz, QStringLiteral("ta"), ta);
        joz.writer().writeEndElement();
    }
    out[QStringLiteral("qrnSadJoz.txt")] = sadJoz.join('\n').toUtf8();
    out[QStringLiteral("qrnJoz.xml")] = joz.done();

    // Pages, and one commentary session per chapter section of a page.
    if (src.sty.pages.size() != PAGES)
        throw Fail(QStringLiteral("quran.sty: %1 pages").arg(src.sty.pages.size()));
    // Both lists begin with a line that is not a page, "0" in one and the column names in the
    // other, so page N is on line N in both.
    QStringList sadPge{QStringLiteral("0")}, pge{QStringLiteral("azChp|azVer|taChp|taVer")};
    XmlOut ssn(QStringLiteral("quran"));
    // The number of sessions so far in each chapter, at the chapter's index.
    QList<int> sessions(counts.size(), 0);
    for (const Tex::Range& p : src.sty.pages) {
        const auto az = verseOf(p.first, counts), ta = verseOf(p.last, counts);
        sadPge.append(QStringLiteral("%1|%2").arg(az.first).arg(az.second));
        pge.append(QStringLiteral("%1|%2|%3|%4").arg(az.first).arg(az.second).arg(ta.first).arg(ta.second));
        // Goes through the chapters the page touches; a page within one chapter gives a single
        // session.
        for (int c = az.first; c <= ta.first; ++c) {
            const int from = c == az.first ? az.second : 1;
            // A chapter that runs on past the page's first section is taken to its end. With 286
            // verses in chapter 2, a page from 2:280 to 3:9 gives the sessions 2:280 to 286 and
            // 3:1 to 9.
            const int to = c == ta.first ? ta.second : counts[c - 1];
            ssn.writer().writeStartElement(QStringLiteral("ssn"));
            // Raised before it is written, so sessions count from 1 in each chapter and go on from
            // page to page.
            ssn.text(QStringLiteral("num"), ++sessions[c - 1]);
            ssn.text(QStringLiteral("chp"), c);
            ssn.text(QStringLiteral("verAz"), from);
            ssn.text(QStringLiteral("verTa"), to);
            ssn.text(QStringLiteral("date"), QStringLiteral("2016-1-1"));
            ssn.writer().writeEndElement();
        }
    }
    out[QStringLiteral("qrnSadPge.txt")] = sadPge.join('\n').toUtf8();
    out[QStringLiteral("qrnPge.txt")] = pge.join('\n').toUtf8();
    out[QStringLiteral("qrnSsn.xml")] = ssn.done();
    QStringList ttlSsn{QStringLiteral("0")};
    // After the loop over the pages the counters hold each chapter's total, so this must come
    // last.
    for (int n : std::as_const(sessions))
        ttlSsn.append(QString::number(n));
    out[QStringLiteral("qrnChpTtlSsn.txt")] = ttlSsn.join('\n').toUtf8();

    // Reciters.
    QString host = in.recitation;
    // The paths below are put together from the host, the folder and a closing slash; this makes
    // sure that exactly the missing slash between host and folder is added.
    if (!host.endsWith('/'))
        host += '/';
    XmlOut qry(QStringLiteral("qryDta"));
    qry.text(QStringLiteral("ttl"), int(in.reciters.size()));
    // The number in the file counts from 1, and ttl above gives how many there are.
    for (qsizetype r = 0; r < in.reciters.size(); ++r) {
        qry.writer().writeStartElement(QStringLiteral("qry"));
        qry.writer().writeAttribute(QStringLiteral("num"), QString::number(r + 1));
        qry.writer().writeStartElement(QStringLiteral("name"));
        qry.text(QStringLiteral("en"), in.reciters[r].en);
        // Reciters' names are converted to the Persian letters here, whereas chapter names written
        // with the Arabic ones are refused.
        qry.text(QStringLiteral("fa"), Arabic::persian(in.reciters[r].fa));
        qry.writer().writeEndElement();
        qry.text(QStringLiteral("path"), host + in.reciters[r].folder + '/');
        qry.writer().writeEndElement();
    }
    out[QStringLiteral("qryDta.xml")] = qry.done();

    // The search tables, read back as the app reads them.
    Check::searchTable(out.value(QStringLiteral("qrnSer.txt")), total);
    // The roots table is an input and not one of the files built here, so its own bytes are
    // checked, against the same number of verses.
    Check::rootTable(in.rootsFile, total);
    Check::alignment(out.value(QStringLiteral("qrnFul.txt")), out.value(QStringLiteral("qrnSer.txt")), in.rootsFile, total);
    // The dictionary is counted a second time here by separate code, from the roots and the
    // finished search lines.
    Check::rootDictionary(out.value(QStringLiteral("rutRef.txt")), in.roots, out.value(QStringLiteral("qrnSer.txt")));
    Check::englishTable(out.value(QStringLiteral("qrnEnRaw.txt")), total);
    Check::persianTable(out.value(QStringLiteral("qrnFaRaw.txt")), total);
    return out;
}

}
