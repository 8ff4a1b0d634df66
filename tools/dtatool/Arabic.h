#pragma once
#include <QString>
#include <QStringList>

// The Arabic text's words and their search form, and the corpus roots in the same letters.
namespace Arabic {

// The 29 letters of the search form, in the order of the app's Arabic keyboard.
extern const QString LETTERS;
bool isSearchLetter(QChar c);

// The words of a verse: its text split at spaces. A token that holds no letter (a pause sign,
// the rub el hizb or the sajdah sign, which some texts set apart) is joined to the word before
// it, or at the start of a verse to the word after it, so that every word is a word.
QStringList words(const QString& verse);

// The search form of one word: no vowel signs, marks or Quranic signs; ta marbuta as ت, every
// alef as ا, every ya as ی, every kaf as ک, a hamza on a seat (ئ ؤ) as ء. A letter that these
// rules do not cover stops the tool (where names the word's place).
QString searchForm(const QString& word, const QString& where);

// A root written in Buckwalter transliteration ("rHm") in the search letters ("رحم").
QString root(const QString& buckwalter, const QString& where);

// A Buckwalter text (a lemma) in Arabic letters, signs dropped; unknown characters dropped.
QString fromBuckwalter(const QString& text);

// Persian text with the Persian ya and kaf (ی ک) in place of the Arabic ي ى ك.
QString persian(const QString& text);

// The consonant skeleton by which two spellings of a word are compared: letters only, without
// alef, alef maksura and hamza in any form; ta marbuta as ت, ya as ی, kaf as ک.
QString skeleton(const QString& word);

}
