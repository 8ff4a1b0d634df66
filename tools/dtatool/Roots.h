#pragma once
#include "Fail.h"
#include <QList>
#include <QString>
#include <QStringList>

// The root of every word of the text, carried from the Quranic Arabic Corpus.
//
// The corpus gives one line of morphology per word of its own Uthmani text, with no verse
// marks. Its words are cut as in that text; the simple text that the app shows cuts some of
// them differently. So the roots travel in two steps: morphology line to corpus word, then
// corpus word to the words of the simple text, verse by verse.
namespace Roots {

// A roots table that does not fit the text.
class Misfit : public Fail {
public:
    using Fail::Fail;
};

// One verse of the table: for each word of the shown text its root in the search letters, or
// (for a particle or a name, which has none) its search form; and whether it has a root.
struct Verse {
    QStringList roots;
    QList<bool> rooted;
};

// One word of the corpus: its text and the roots of its morphology line, in segment order.
struct CorpusWord {
    QString text;
    QStringList roots;
};

// A line of morphology: the roots (in search letters) and the lemmas (Buckwalter) of its segments.
struct Morph {
    QStringList roots;
    QString lemma;
};

// Reads "morphology.txt": one line per word, roots and lemmas from the ROOT: and LEM: features.
QList<Morph> morphology(const QByteArray& file);

// Reads "quran-uthmani.xml": the verse texts, checked against the verse counts.
QStringList corpusText(const QByteArray& file, const QList<int>& counts);

// Gives every corpus word its morphology line. The morphology may have one line fewer than the
// text has words, where it takes two words as one; that place is found as the one at which the
// lemmas best fit the words before and after it, and the line's roots go to the second word.
// log receives the place found.
QList<QList<CorpusWord>> attach(const QStringList& corpusVerses, const QList<Morph>& morph, const QList<int>& counts,
                                QStringList* log);

// Carries the roots of one verse's corpus words to the words of the shown text.
// words and forms are the shown words and their search forms. Where the two texts cut words
// differently, each corpus word that stands for several shown words must be one of the known
// kinds: the vocative يا or the ها of attention written apart (يا أيها for يٰأيها, ها أنتم for
// هٰأنتم), يا ابن أم for يبنؤم, and أن لو for ألّو. The leading particles stand as their search
// form; the corpus word's roots go, in order, to the last words of the group.
Verse carry(const QList<CorpusWord>& corpus, const QStringList& words, const QStringList& forms, const QString& where,
            QStringList* log);

// The distance between two texts in edits of one character.
int distance(const QString& a, const QString& b);

// The file "qrnRut.txt" (without its closing notice) and the companion list of rooted words:
// one line per verse of '1' (the word has a root) and '0'.
QByteArray rootLines(const QList<Verse>& table);
QByteArray rootedLines(const QList<Verse>& table);

// Reads the two files back; throws when their frame is wrong.
QList<Verse> read(const QByteArray& roots, const QByteArray& rooted);

// Checks a roots table against the shown text's search forms: the same number of verses and
// of words in each verse, roots in the search letters, and every word without a root standing
// as its search form. Throws Fail naming the first verse that does not fit.
void check(const QList<Verse>& table, const QList<QStringList>& forms, const QList<int>& counts);

// "c:v" for a global verse index (0-based) under the given verse counts.
QString place(int index, const QList<int>& counts);

}
