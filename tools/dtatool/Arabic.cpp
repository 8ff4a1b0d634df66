/*
 * Folds Arabic text, character by character, into the forms in which words and roots are compared.
 * Verses are split into words, and searchForm maps each word to the letters of LETTERS through a
 * table built once, on first use. Roots come in through a second table, from Buckwalter's Latin
 * characters, and then pass through searchForm as well, so that roots and words end in the same
 * letters. searchForm and root throw Fail on a character they have no rule for, while
 * fromBuckwalter drops it and skeleton keeps an unlisted letter as it is.
 */
#include "Arabic.h"
#include "Fail.h"
#include <QHash>

namespace Arabic {

const QString LETTERS = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقکلمنوهیء");

bool isSearchLetter(QChar c) { return LETTERS.contains(c); }

QStringList words(const QString& verse)
{
    QStringList out;
    QString pending; // signs met before the first word
    for (const QString& token : verse.split(' ', Qt::SkipEmptyParts)) {
        bool letter = false;
        for (QChar c : token)
            letter = letter || c.isLetter();
        if (letter) {
            out.append(pending + token);
            pending.clear();
        } else if (!out.isEmpty()) {
            out.last() += token;
        } else {
            // Signs gather here only until the first word takes them in front of it; from then on
            // out is not empty and signs go to the last word.
            pending += token;
        }
    }
    if (!pending.isEmpty()) // a verse of signs only: keep them rather than lose them
        out.append(pending);
    return out;
}

namespace {
// Characters that the search form drops: vowel signs and other combining marks (madda,
// hamza above and below, the superscript alef), tatweel, the Quranic annotation signs
// U+06D6 to U+06ED (pause signs, small letters, rub el hizb, sajdah) and format characters
// such as the zero-width non-joiner.
bool dropped(QChar c)
{
    const char16_t u = c.unicode();
    if (u == 0x0640 || (u >= 0x06D6 && u <= 0x06ED))
        return true;
    // The category finds the vowel signs and the other combining marks. Tatweel counts as a
    // modifier letter in Unicode, and the annotation range mixes marks with symbols and letters,
    // so those had to be tested by code above.
    const auto cat = c.category();
    return cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing ||
           cat == QChar::Other_Format;
}

const QHash<char16_t, QChar>& letterMap()
{
    static const QHash<char16_t, QChar> map = [] {
        QHash<char16_t, QChar> m;
        // Each search letter maps to itself, so a character missing from the finished map is one
        // without a rule, not one that needs no change.
        for (QChar c : LETTERS)
            m.insert(c.unicode(), c);
        for (char16_t alef : {0x0622, 0x0623, 0x0625, 0x0671, 0x0672, 0x0673, 0x0675})
            m.insert(alef, QChar(0x0627));
        for (char16_t seat : {0x0624, 0x0626})
            m.insert(seat, QChar(0x0621));
        for (char16_t marbuta : {0x0629, 0x06C0, 0x06C3})
            m.insert(marbuta, QChar(0x062A));
        for (char16_t ya : {0x064A, 0x0649})
            m.insert(ya, QChar(0x06CC));
        for (char16_t kaf : {0x0643, 0x06AA})
            m.insert(kaf, QChar(0x06A9));
        return m;
    }();
    return map;
}
}

QString searchForm(const QString& word, const QString& where)
{
    QString out;
    for (QChar c : word) {
        if (dropped(c))
            continue;
        const auto it = letterMap().constFind(c.unicode());
        // Stopping here keeps an unforeseen letter from leaving a word that no search would match.
        // The code is padded to four digits: پ is reported as U+067E.
        if (it == letterMap().constEnd())
            throw Fail(where + QStringLiteral(": the word ") + word + QStringLiteral(" holds U+") +
                       QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0') +
                       QStringLiteral(", which the search form has no rule for"));
        out += *it;
    }
    // Reached by a word made of dropped signs alone, such as words() returns for a verse that
    // holds only signs.
    if (out.isEmpty())
        throw Fail(where + QStringLiteral(": the word ") + word + QStringLiteral(" has no letter"));
    return out;
}

namespace {
const QHash<QChar, QChar>& buckwalter()
{
    static const QHash<QChar, QChar> map = [] {
        QHash<QChar, QChar> m;
        // The two strings pair up by position, so a character added to one needs its partner at
        // the same place in the other. The short vowels (a, i, u) are not listed, which is why
        // fromBuckwalter drops them and root refuses them.
        const QString latin = QStringLiteral("'>&<}AbptvjHxd*rzs$SDTZEgfqklmnhwYy|{`");
        const QString arabic = QStringLiteral("ءأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىيآٱٰ");
        for (qsizetype i = 0; i < latin.size() && i < arabic.size(); ++i)
            m.insert(latin[i], arabic[i]);
        return m;
    }();
    return map;
}
}

QString fromBuckwalter(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const auto it = buckwalter().constFind(c);
        if (it != buckwalter().constEnd())
            out += *it;
    }
    return out;
}

QString root(const QString& latin, const QString& where)
{
    QString out;
    for (QChar c : latin) {
        const auto it = buckwalter().constFind(c);
        // The backquote stands for the superscript alef, a mark that searchForm would drop without
        // a message, so a root that holds it is refused here.
        if (it == buckwalter().constEnd() || *it == QChar(0x0670))
            throw Fail(where + QStringLiteral(": the root ") + latin + QStringLiteral(" holds \"") + c +
                       QStringLiteral("\", which is not a Buckwalter letter"));
        out += *it;
    }
    if (out.isEmpty())
        throw Fail(where + QStringLiteral(": an empty root"));
    return searchForm(out, where);
}

QString persian(const QString& text)
{
    QString out = text;
    // Each replacement is one character for one, so the length and all positions in the text stay
    // the same.
    out.replace(QChar(0x064A), QChar(0x06CC)).replace(QChar(0x0649), QChar(0x06CC)).replace(QChar(0x0643), QChar(0x06A9));
    return out;
}

QString skeleton(const QString& word)
{
    QString out;
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (!c.isLetter() || u == 0x0670)
            continue;
        // Hamza goes together with the letter that carries it: مؤمن gives ممن, and كتاب and كتب
        // both give کتب. A word of nothing but these letters gives an empty skeleton.
        switch (u) {
        case 0x0621: case 0x0622: case 0x0623: case 0x0624: case 0x0625: case 0x0626: case 0x0627:
        case 0x0649: case 0x0671:
            continue;
        case 0x0629: out += QChar(0x062A); break;
        case 0x064A: out += QChar(0x06CC); break;
        case 0x0643: out += QChar(0x06A9); break;
        default: out += c;
        }
    }
    return out;
}

}
