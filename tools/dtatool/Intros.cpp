/*
 * Checks the chapter introductions, one text file per language and chapter, against facts computed
 * from the data. The facts come first: revelation parses and validates its table, and facts joins
 * it with the verse counts and the juz and page tables. Then checkFolder compares a folder with
 * the chapter lists FA and EN and hands each listed file to check, which pulls the stated numbers
 * out of the prose and tests spelling and layout. Broken tables throw Fail, while faults in an
 * introduction are gathered as messages so that one run reports them together.
 */
#include "Intros.h"
#include "Fail.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace Intros {

const QString MARKER_FA = QStringLiteral("(پیشگفتار این سوره)");
const QString MARKER_EN = QStringLiteral("[Preface of this chapter]");

namespace {

// Both ends of a pair are included, so {1, 5} gives 1, 2, 3, 4, 5 and {7, 7} gives the single
// chapter 7.
QList<int> ranges(std::initializer_list<std::pair<int, int>> rs)
{
    QList<int> out;
    for (const auto& [a, b] : rs)
        for (int c = a; c <= b; ++c)
            out.append(c);
    return out;
}

// The chapters that have a Persian introduction; EN below is the same for English. A file outside
// its list is a problem to checkFolder, and a listed chapter without a file is reported as
// missing, so adding or dropping an introduction means changing the list too.
const QList<int> FA = ranges({{1, 5}, {7, 7}, {17, 17}, {20, 20}, {37, 37}, {41, 43}, {45, 65}, {67, 82}, {84, 92},
                              {94, 94}, {96, 96}, {98, 98}, {101, 102}, {105, 105}, {108, 111}, {113, 114}});
const QList<int> EN = ranges({{1, 1}, {46, 46}, {51, 55}, {57, 77}, {79, 80}, {82, 82}, {84, 85}, {87, 89}, {91, 98},
                              {102, 106}, {110, 114}});

// Gives -1 for text that is not a number or does not fit an int. No fact or verse reference can
// equal or contain -1, so such a value shows up as a mismatch in check.
int toInt(const QString& s)
{
    // Persian digits count as their Latin ones.
    QString l = s;
    // Shifts U+06F0 to U+06F9 onto '0' to '9', so "۱۲" is read as 12 and mixed digits work as
    // well.
    for (QChar& ch : l)
        if (ch.unicode() >= 0x06F0 && ch.unicode() <= 0x06F9)
            ch = QChar(u'0' + (ch.unicode() - 0x06F0));
    bool ok = false;
    const int v = l.toInt(&ok);
    return ok ? v : -1;
}

// The first capture of each match.
QList<int> numbers(const QRegularExpression& re, const QString& text)
{
    QList<int> out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out.append(toInt(it.next().captured(1)));
    return out;
}

// The form used in messages: two values read "[7, 5]", and "[]" tells the reader that the text
// stated no such number.
QString listed(const QList<int>& l)
{
    QStringList s;
    for (int v : l)
        s.append(QString::number(v));
    return QLatin1Char('[') + s.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The index of the juz or page whose first verse is the last at or before the chapter's start.
int startIn(const QByteArray& table, int chapter, const QString& name)
{
    const QStringList lines = QString::fromUtf8(table).split(QLatin1Char('\n'));
    int found = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char('|'));
        if (f.size() != 2)
            throw Fail(QStringLiteral("%1: line %2 is not chapter|verse").arg(name).arg(i));
        const int c = f[0].toInt(), v = f[1].toInt();
        if (c < chapter || (c == chapter && v <= 1))
            found = int(i);
    }
    return found;
}

// A chapter's name or its meaning reduced for comparison: lower case, no joiners, vowel
// signs or tatweel, no article ("Al-", "The ", «ال»), letters and spaces only.
QString bare(const QString& s, bool en)
{
    QString out;
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u == 0x200C || u == 0x0640 || (u >= 0x064B && u <= 0x065F) || u == 0x0670)
            continue;
        // Hyphens and apostrophes survive this loop because the English article is recognised by
        // its hyphen; they are removed once the article is gone. "Ash-Shams" becomes "ash-shams"
        // and then "shams".
        if (ch.isLetter() || ch == QLatin1Char(' '))
            out.append(ch.toLower());
        else if (ch == QLatin1Char('-') || ch == QLatin1Char('\''))
            out.append(ch);
    }
    static const QRegularExpression EN_ARTICLE(QStringLiteral("^(?:the |a[a-z]{0,2}-)"));
    static const QRegularExpression FA_ARTICLE(QStringLiteral("^ال"));
    out.remove(en ? EN_ARTICLE : FA_ARTICLE);
    out.remove(QLatin1Char('-'));
    out.remove(QLatin1Char('\''));
    return out.trimmed();
}

// Our own prose of a Persian text: the text with every «quotation» taken out, since the
// quotations keep the translation's own spelling.
QString ownProse(const QString& t)
{
    // The pattern admits neither mark inside a quotation, so a match cannot run from one quotation
    // into the next. The slash left in its place makes halfSpaces see a break, and the words on
    // either side are not taken as neighbours.
    static const QRegularExpression QUOTE(QStringLiteral("«[^«»]*»"));
    return QString(t).replace(QUOTE, QStringLiteral(" / "));
}

// The Persian words of our own prose that need a half-space (zero-width non-joiner), each as
// "<word>: write <spelling>": a word from a short list written without it, or a plural or
// ezafe ending ("ها", "های", "هایی", "ی") standing apart from its word.
QStringList halfSpaces(const QString& prose)
{
    // Matched against whole words. A spelling that already has its half-space contains U+200C, so
    // it differs from the left-hand form and passes.
    static const QList<std::pair<QString, QString>> WORDS{
        {QStringLiteral("بعلاوه"), QStringLiteral("به‌علاوه")}, {QStringLiteral("فایلهای"), QStringLiteral("فایل‌های")},
        {QStringLiteral("فایلها"), QStringLiteral("فایل‌ها")},   {QStringLiteral("آنها"), QStringLiteral("آن‌ها")},
        {QStringLiteral("اینها"), QStringLiteral("این‌ها")},     {QStringLiteral("همینطور"), QStringLiteral("همین‌طور")},
        {QStringLiteral("همانطور"), QStringLiteral("همان‌طور")}};
    static const QStringList ENDINGS{QStringLiteral("ها"), QStringLiteral("های"), QStringLiteral("هایی"), QStringLiteral("ی")};
    // Words: runs of letters, vowel signs and joiners.
    QStringList words;
    // Collects the current word. The joiner counts as part of a word, so a correctly joined plural
    // stays one entry, while an empty string in the list stands for punctuation or a line break.
    QString cur;
    for (QChar ch : prose) {
        if (ch.isLetterOrNumber() || ch.isMark() || ch.unicode() == 0x200C) {
            cur.append(ch);
            continue;
        }
        if (!cur.isEmpty())
            words.append(cur);
        cur.clear();
        // A mark between two words keeps an ending from joining the word before it.
        if (ch != QLatin1Char(' '))
            words.append(QString());
    }
    if (!cur.isEmpty())
        words.append(cur);
    QStringList out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        for (const auto& [w, right] : WORDS)
            if (words[i] == w)
                out.append(w + QStringLiteral(": write ") + right);
        if (i > 0 && !words[i - 1].isEmpty() && ENDINGS.contains(words[i]) &&
            (words[i] != QStringLiteral("ی") || words[i - 1].endsWith(QChar(0x0647))))
            out.append(words[i - 1] + QLatin1Char(' ') + words[i] + QStringLiteral(": write ") + words[i - 1] + QChar(0x200C) + words[i]);
    }
    return out;
}

}

// Any language code other than "en" gets the Persian list.
const QList<int>& chapters(const QString& lng) { return lng == QLatin1String("en") ? EN : FA; }

// Follows the chapter list except for English chapter 46, which has an introduction listed but
// counts as unmarked.
bool marked(const QString& lng, int chapter)
{
    if (lng == QLatin1String("en") && chapter == 46)
        return false;
    return chapters(lng).contains(chapter);
}

// Reads rows of chapter|verses|place|order|transliteration|meaning, skipping empty lines and "#"
// comments. The first bad row throws, so a returned list has one entry for each chapter in counts,
// with chapter n at index n - 1.
QList<Revelation> revelation(const QByteArray& file, const QList<int>& counts)
{
    QList<Revelation> out;
    const QStringList lines = QString::fromUtf8(file).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("revelation.txt line %1: ").arg(i + 1);
        const QStringList f = l.split(QLatin1Char('|'));
        if (f.size() != 6)
            throw Fail(where + QStringLiteral("%1 columns, 6 expected").arg(f.size()));
        bool ok = false;
        const int chapter = f[0].toInt(&ok);
        // The next chapter due is one more than the rows kept so far, so a gap, a repeat or a
        // swapped pair stops here.
        if (!ok || chapter != int(out.size()) + 1)
            throw Fail(where + QStringLiteral("chapter %1 where %2 is due").arg(f[0]).arg(out.size() + 1));
        Revelation r;
        r.verses = f[1].toInt(&ok);
        // The size test has to come before counts is indexed, or a surplus row would read past its
        // end. The message below repeats the guard for the same reason.
        if (!ok || chapter > int(counts.size()) || r.verses != counts[chapter - 1])
            throw Fail(where + QStringLiteral("chapter %1 has %2 verses, the text %3")
                                   .arg(chapter)
                                   .arg(f[1])
                                   .arg(chapter <= int(counts.size()) ? QString::number(counts[chapter - 1]) : QStringLiteral("none")));
        r.place = f[2];
        if (r.place != QLatin1String("Meccan") && r.place != QLatin1String("Medinan"))
            throw Fail(where + QStringLiteral("place \"%1\" is neither Meccan nor Medinan").arg(r.place));
        r.order = f[3].toInt(&ok);
        if (!ok || r.order < 1 || r.order > int(counts.size()))
            throw Fail(where + QStringLiteral("order of revelation \"%1\"").arg(f[3]));
        r.transliteration = f[4];
        r.meaning = f[5];
        out.append(r);
    }
    // Surplus rows have already thrown above, so this catches a table that ends too early.
    if (out.size() != counts.size())
        throw Fail(QStringLiteral("revelation.txt: %1 chapters, the text has %2").arg(out.size()).arg(counts.size()));
    // Each order lies between 1 and the number of chapters, and there are as many rows as
    // chapters. If none repeats, the orders are therefore a full permutation.
    QSet<int> orders;
    for (const Revelation& r : std::as_const(out))
        orders.insert(r.order);
    if (orders.size() != out.size())
        throw Fail(QStringLiteral("revelation.txt: an order of revelation is given twice"));
    return out;
}

// Builds the expected values for each chapter, with chapter n at index n - 1, which is how check
// looks them up. The loop stops at the shorter list, though a list from revelation made with the
// same counts has equal length.
QList<Facts> facts(const QList<int>& counts, const QList<Revelation>& rev, const QByteArray& sadJoz, const QByteArray& sadPge)
{
    QList<Facts> out;
    for (qsizetype c = 0; c < counts.size() && c < rev.size(); ++c) {
        Facts f;
        f.verses = counts[c];
        f.place = rev[c].place;
        f.order = rev[c].order;
        f.juz = startIn(sadJoz, int(c) + 1, QStringLiteral("qrnSadJoz.txt"));
        f.page = startIn(sadPge, int(c) + 1, QStringLiteral("qrnSadPge.txt"));
        out.append(f);
    }
    return out;
}

// Returns every problem found, or an empty list for a good file. It gives up early in three cases
// where the rest cannot be judged: an unknown name, a chapter out of range, and bytes that are not
// UTF-8.
QStringList check(const QString& name, const QByteArray& file, const QList<Facts>& facts)
{
    QStringList bad;
    const auto fail = [&](const QString& m) { bad.append(name + QStringLiteral(": ") + m); };
    // The number may not begin with 0, so "fa7.txt" matches and "fa07.txt" does not.
    static const QRegularExpression NAME(QStringLiteral("^(fa|en)([1-9][0-9]*)\\.txt$"));
    const QRegularExpressionMatch m = NAME.match(name);
    if (!m.hasMatch()) {
        fail(QStringLiteral("name is not fa<N>.txt or en<N>.txt"));
        return bad;
    }
    const bool en = m.captured(1) == QLatin1String("en");
    // More than three digits become 0, which the range test below turns away as no such chapter.
    const int c = m.captured(2).size() > 3 ? 0 : m.captured(2).toInt();
    if (c < 1 || c > int(facts.size())) {
        fail(QStringLiteral("no such chapter"));
        return bad;
    }
    const Facts& F = facts[c - 1];
    // Tested on the raw bytes, since the decoder drops a leading mark and the decoded text would
    // not show it.
    if (file.startsWith("\xEF\xBB\xBF"))
        fail(QStringLiteral("starts with a byte-order mark"));
    // Stateless makes a sequence cut off at the end of the file an error instead of something kept
    // for a next call. Storing the result as a QString runs the conversion, which must happen
    // before hasError is asked.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8(file);
    if (utf8.hasError()) {
        fail(QStringLiteral("not UTF-8"));
        return bad;
    }
    if (t.contains(QLatin1Char('\r')))
        fail(QStringLiteral("carriage return"));
    if (!t.endsWith(QLatin1Char('\n')) || t.endsWith(QStringLiteral("\n\n")))
        fail(QStringLiteral("must end with exactly one line break"));
    // Trailing breaks are dropped so that they do not add an empty paragraph to the split; their
    // number was judged just above.
    QString body = t;
    while (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    const QStringList paras = body.split(QStringLiteral("\n\n"));
    if (paras.size() < 3)
        fail(QStringLiteral("%1 paragraphs; at least 3 expected").arg(paras.size()));
    for (qsizetype i = 0; i < paras.size(); ++i) {
        const QString& p = paras[i];
        // Catches wrong spacing between paragraphs as well. Three breaks in a row leave the next
        // paragraph starting with "\n", and four leave an empty paragraph between the two.
        if (p.isEmpty() || p.contains(QLatin1Char('\n')))
            fail(QStringLiteral("paragraph %1: paragraphs are single lines separated by one blank line").arg(i + 1));
        if (p != p.trimmed() || p.contains(QStringLiteral("  ")))
            fail(QStringLiteral("paragraph %1: stray spaces").arg(i + 1));
    }
    const QString first = paras.value(0);
    if (first.size() < 80 || !first.endsWith(QLatin1Char('.')))
        fail(QStringLiteral("first paragraph must be the facts paragraph (not a title line)"));

    // What the prose claims, filled by either language branch and compared with F after both. The
    // facts are read from the first paragraph alone, the verse references from the whole text.
    QSet<QString> places;
    QList<int> vers, order, juz, page;
    QList<std::pair<int, int>> refs;
    // Expects the first verse in group 1 and an optional last verse in group 2. A single verse
    // becomes a range of itself: "(verses 3-7)" gives {3, 7} and "(verse 5)" gives {5, 5}.
    const auto collectRefs = [&](const QRegularExpression& re) {
        for (auto it = re.globalMatch(t); it.hasNext();) {
            const QRegularExpressionMatch r = it.next();
            const int a = toInt(r.captured(1));
            refs.append({a, r.captured(2).isEmpty() ? a : toInt(r.captured(2))});
        }
    };
    if (en) {
        static const QRegularExpression PLACE(QStringLiteral("\\b(Meccan|Medinan)\\b"));
        for (auto it = PLACE.globalMatch(first); it.hasNext();)
            places.insert(it.next().captured(1));
        vers = numbers(QRegularExpression(QStringLiteral("(\\d+) verses")), first);
        // The lazy gap takes the first number after the phrase and cannot cross a full stop, so a
        // number in a later sentence is not mistaken for the order.
        order = numbers(QRegularExpression(QStringLiteral("order of revelation[^.]*?(\\d+)")), first);
        juz = numbers(QRegularExpression(QStringLiteral("\\bjuz (\\d+)")), first);
        page = numbers(QRegularExpression(QStringLiteral("\\bpage (\\d+)")), first);
        // The brackets must hold nothing but the reference. "(verses 3 and 4)" is collected, while
        // "(see verse 5)" is not.
        collectRefs(QRegularExpression(QStringLiteral("\\(verses? (\\d+)(?:(?:[–-]| and )(\\d+))?\\)")));
        // Reads the opening words as a name and its quoted meaning. Both are reduced by bare, so a
        // different article, case or hyphen does not hide a repetition: Al-Fatiha, "The Fatiha" is
        // reported.
        static const QRegularExpression MEANING(QStringLiteral("^([^,\"]+), \"([^\"]+)\""));
        const QRegularExpressionMatch mm = MEANING.match(first);
        if (mm.hasMatch() && bare(mm.captured(1), true) == bare(mm.captured(2), true))
            fail(QStringLiteral("the meaning \"%1\" repeats the name").arg(mm.captured(2)));
        static const QRegularExpression OURS(QStringLiteral("\\bour (?:[A-Za-z]+ )?translations?\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
        if (t.contains(OURS))
            fail(QStringLiteral("\"our translation\": name the translator"));
        static const QRegularExpression TWO(QStringLiteral("\\bverses (\\d+) ?(?:–|-|to) ?(\\d+)"));
        for (auto it = TWO.globalMatch(t); it.hasNext();) {
            const QRegularExpressionMatch r = it.next();
            // Neighbouring verses are not written as a range: "verses 3-4" is reported, "verses
            // 3-5" passes.
            if (r.captured(2).toInt() == r.captured(1).toInt() + 1)
                fail(QStringLiteral("\"%1\": two verses are \"verses %2 and %3\"").arg(r.captured(0), r.captured(1), r.captured(2)));
        }
    } else {
        // Carries its own capture group, so the groups around it in the patterns below must be
        // non-capturing or the numbering would shift. It accepts Latin digits too, which lets the
        // facts be compared even where the digits are wrong; the digits get their own message
        // further down.
        const QString D = QStringLiteral("([0-9۰-۹]+)");
        static const QRegularExpression PLACE(QStringLiteral("(مکی|مدنی)"));
        // Mapped to the English words because F.place holds the spelling of the revelation table.
        for (auto it = PLACE.globalMatch(first); it.hasNext();)
            places.insert(it.next().captured(1) == QStringLiteral("مکی") ? QStringLiteral("Meccan") : QStringLiteral("Medinan"));
        vers = numbers(QRegularExpression(D + QStringLiteral(" آیه دارد")), first);
        order = numbers(QRegularExpression(QStringLiteral("ترتیب نزول[^.]*?") + D), first);
        juz = numbers(QRegularExpression(QStringLiteral("جزء ") + D), first);
        page = numbers(QRegularExpression(QStringLiteral("صفحه‌ی ") + D), first);
        collectRefs(QRegularExpression(QStringLiteral("\\((?:آیه‌ی|آیات) ") + D + QStringLiteral("(?: (?:تا|و) ") + D +
                                       QStringLiteral(")?\\)")));
        static const QRegularExpression MEANING(QStringLiteral("^سوره‌ی ([^،«]+)، به معنای «([^»]+)»"));
        const QRegularExpressionMatch mm = MEANING.match(first);
        if (mm.hasMatch() && bare(mm.captured(1), false) == bare(mm.captured(2), false))
            fail(QStringLiteral("the meaning «%1» repeats the name").arg(mm.captured(2)));
        static const QRegularExpression OURS(QStringLiteral("ترجمه(?:‌ی|ی)?(?: (?:فارسی|انگلیسی))? ما(?=[\\s.،؛:]|$)"));
        if (t.contains(OURS))
            fail(QStringLiteral("«ترجمه‌ی ما»: name the translator"));
        for (auto it = QRegularExpression(QStringLiteral("آیات ") + D + QStringLiteral(" تا ") + D).globalMatch(t); it.hasNext();) {
            const QRegularExpressionMatch r = it.next();
            if (toInt(r.captured(2)) == toInt(r.captured(1)) + 1)
                fail(QStringLiteral("«%1»: two verses are «آیات n و n+1»").arg(r.captured(0)));
        }
        // Quotations are exempt here, but the character tests that follow look at the whole text,
        // quotations included.
        for (const QString& w : halfSpaces(ownProse(t)))
            fail(QStringLiteral("needs a half-space: ") + w);
        if (t.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            fail(QStringLiteral("Latin digits in a Persian text; use Persian digits"));
        if (!t.contains(QChar(0x200C)))
            fail(QStringLiteral("no zero-width non-joiner"));
        // Covers the negative "نمی" too. The leading group requires the start of the text or white
        // space, so a longer word that merely ends in these letters is left alone.
        if (t.contains(QRegularExpression(QStringLiteral("(^|\\s)ن?می "), QRegularExpression::UseUnicodePropertiesOption)))
            fail(QStringLiteral("\"می\" written apart: join it with a zero-width non-joiner"));
        if (t.contains(QChar(0x064A)) || t.contains(QChar(0x0643)))
            fail(QStringLiteral("Arabic yeh or kaf; use Persian ی and ک"));
    }
    // The set must hold exactly the right place. A paragraph naming neither place fails, and so
    // does one naming both.
    if (places != QSet<QString>{F.place}) {
        QStringList p = places.values();
        std::sort(p.begin(), p.end());
        fail(QStringLiteral("place: found [%1], data says %2").arg(p.join(QStringLiteral(", ")), F.place));
    }
    // The whole list is compared, so the first paragraph may state a verse count just once. Even a
    // correct 7 fails if another "5 verses" stands beside it.
    if (vers != QList<int>{F.verses})
        fail(QStringLiteral("verse count: found %1, data says %2").arg(listed(vers)).arg(F.verses));
    // Order, juz and page are judged by the first number found, so later ones may follow: "juz 29"
    // and then "juz 30" passes when the data says 29. If nothing was found, mid gives an empty
    // list, which fails.
    if (order.mid(0, 1) != QList<int>{F.order})
        fail(QStringLiteral("order of revelation: found %1, data says %2").arg(listed(order)).arg(F.order));
    if (juz.mid(0, 1) != QList<int>{F.juz})
        fail(QStringLiteral("juz: found %1, data says %2").arg(listed(juz)).arg(F.juz));
    if (page.mid(0, 1) != QList<int>{F.page})
        fail(QStringLiteral("page: found %1, data says %2").arg(listed(page)).arg(F.page));
    if (refs.isEmpty())
        fail(QStringLiteral("no verse references"));
    // Both ends must lie within the chapter and in order. In a chapter of 7 verses, 5-8 and 6-4
    // are reported, and so is a number that toInt gave as -1.
    for (const auto& [a, b] : std::as_const(refs))
        if (!(1 <= a && a <= b && b <= F.verses))
            fail(QStringLiteral("verse reference %1-%2 outside 1-%3").arg(a).arg(b).arg(F.verses));
    return bad;
}

// Separates faults in existing files, which go to problems, from listed introductions that have no
// file, which go to missing. The file count includes unlisted and unreadable files.
Report checkFolder(const QString& dir, const QList<Facts>& facts)
{
    Report r;
    QSet<QString> due;
    for (const QString& lng : {QStringLiteral("fa"), QStringLiteral("en")})
        for (int c : chapters(lng))
            due.insert(lng + QString::number(c) + QStringLiteral(".txt"));
    // Takes plain files directly in the folder, not those in subfolders. If the folder does not
    // exist the list is empty, and every introduction ends up in missing.
    const QStringList names = QDir(dir).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        ++r.files;
        if (!due.contains(name)) {
            r.problems.append(name + QStringLiteral(": no introduction is listed for this language and chapter"));
            continue;
        }
        QFile f(dir + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly)) {
            r.problems.append(name + QStringLiteral(": cannot be read"));
            continue;
        }
        r.problems.append(check(name, f.readAll(), facts));
    }
    // Walks the chapter lists again instead of the set, whose order is arbitrary, so missing names
    // come out Persian first and by chapter.
    for (const QString& lng : {QStringLiteral("fa"), QStringLiteral("en")})
        for (int c : chapters(lng)) {
            const QString name = lng + QString::number(c) + QStringLiteral(".txt");
            if (!names.contains(name))
                r.missing.append(name);
        }
    return r;
}

}
