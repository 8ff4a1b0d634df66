#pragma once
#include "Roots.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The key-word table "qrnWrd.txt": one key word a line, ten fields joined by "@": the word in
// Persian script and in transliteration, its root in Persian script and transliterated, the
// root's number of occurrences, a related word of the same root in Persian script and in
// transliteration, a sample verse "chapter:verse", and a commentary in Persian and in English.
//
// Our committed list "keyWords.txt" gives, for each word, the root and the editorial fields;
// the root's transliteration and count come from the data set, and so do the figures that a
// commentary names through these marks:
//   {root}      the root: in the Persian commentary its letters joined by hyphens, in the
//               English one its transliteration
//   {count}     the root's number of occurrences (the count of the root dictionary)
//   {verses}    the number of verses that hold a word of the root
//   {chapters}  the number of chapters that hold one
//   {top}       the chapter or chapters that hold the most, each with its number and count
// In the Persian commentary every digit is written as a Persian digit.
namespace KeyWords {

constexpr int WORDS = 60; // two pages of thirty on the key-word list

// One entry of "keyWords.txt": lines "name: value", entries separated by an empty line, lines
// beginning with "#" ignored. Names: root, fa, en, simFa, simEn, verse, shaFa, shaEn.
struct Source {
    QString root, fa, en, simFa, simEn, verse, shaFa, shaEn;
    int line = 0; // where the entry begins, for messages
};
QList<Source> read(const QByteArray& file);

// What the data set says, as the table is made and checked against it.
struct Data {
    QList<int> counts;             // verses of each chapter, chapter 1 first
    QList<Roots::Verse> roots;     // the roots of every word
    QByteArray rutRef;             // the root dictionary as written
    QStringList english, persian;  // the two translations verse by verse, as the reader shows them
    QStringList chapterEn, chapterFa;
};

// A root in the search letters spelled out in Latin letters joined by hyphens ("ر-ح-م" gives
// "r-ḥ-m"); throws Fail for a letter outside the search letters.
QString transliteration(const QString& root);

// The table, every mark of the commentaries filled in; throws Fail for a root that the
// dictionary does not hold, a mark it does not know, or a field that would break the format.
QByteArray table(const QList<Source>& words, const Data& data);

// Checks the table as written: no byte-order mark, exactly `words` lines of ten fields, none
// blank; the root an entry of the root dictionary, with its count and transliteration; the
// word and the related word found among the root's forms; the sample verse a verse of the
// text that holds a word of the root; the Persian fields with the Persian ya and kaf; every
// text quoted in a commentary found in the sample verse's translation ("..." in the English,
// word for word and in the translation's own case; «...» in the Persian); roots and names each
// used once.
void check(const QByteArray& table, const Data& data, int words = WORDS);

}
