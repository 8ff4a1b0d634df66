/*
 * Links a position in the search line to a range in the shown text through the word number both
 * share.
 */
#include "ast/SerMap.h"

int SerMap::wordAt(const QString& serLine, int q)
{
    if (q < 0 || q >= serLine.size())
        return 0;
    // The leading space stands before word 1: the spaces up to q, q included, number its word.
    const int k = int(QStringView(serLine).left(q + 1).count(QLatin1Char(' ')));
    // A closing space opens no word: " ab cd " has three spaces but two words, so its last
    // position gives 0.
    const int words = int(serLine.count(QLatin1Char(' '))) - (serLine.endsWith(QLatin1Char(' ')) ? 1 : 0);
    return k <= words ? k : 0;
}

QPair<int, int> SerMap::wordRange(const QString& shown, int k)
{
    if (k < 1)
        return {-1, -1};
    int from = 0;
    for (int i = 1; i < k; ++i) {
        const qsizetype sp = shown.indexOf(QLatin1Char(' '), from);
        if (sp < 0)
            return {-1, -1};
        from = int(sp) + 1;
    }
    const qsizetype sp = shown.indexOf(QLatin1Char(' '), from);
    const int to = sp < 0 ? int(shown.size()) : int(sp);
    // Catches an empty word, such as the one after a closing space.
    if (to <= from)
        return {-1, -1};
    return {from, to};
}

QPair<int, int> SerMap::shownRange(const QString& serLine, const QString& shown, int q)
{
    return wordRange(shown, wordAt(serLine, q));
}
