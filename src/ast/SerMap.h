#pragma once
#include <QPair>
#include <QString>

// Where the words of a verse's search form stand in the text a screen shows of it. The search
// line holds every word between single spaces (" w1 w2 ... wn "); the shown text is the
// vowelled line, the same words in the same order between single spaces, none before the first
// (a screen may add one after the last). A word of the shown text is its letters with all their
// marks; the spaces round it belong to no word.
class SerMap {
public:
    // The number (from 1) of the search line's word that holds position q: for a letter its
    // own word, for a space the word after it; 0 for a position outside the line or past its
    // last word.
    static int wordAt(const QString& serLine, int q);
    // The range [from, to) of word k (from 1) in the shown text; {-1, -1} when it has no such
    // word.
    static QPair<int, int> wordRange(const QString& shown, int k);
    // The range in the shown text of the word that holds position q of the search line.
    static QPair<int, int> shownRange(const QString& serLine, const QString& shown, int q);
};
