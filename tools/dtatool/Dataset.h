#pragma once
#include "KeyWords.h"
#include "Roots.h"
#include "Tex.h"
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The shipped data set, computed from the package's texts and our committed tables.
namespace Dataset {

struct Reciter {
    QString folder; // the reciter's folder on the recitation host
    QString en;     // name in Latin letters
    QString fa;     // name in Persian
};

struct Sources {
    QStringList arabic;             // verse bodies of "qurantext-simple.def"
    QStringList persian, english;   // verse bodies of the two translations
    QString persianFormula, englishFormula; // \basmalahfa, \basmalahen
    Tex::Sty sty;
};

struct Inputs {
    QStringList chapterFa;          // Persian chapter names, chapter 1 first
    QList<Reciter> reciters;
    QStringList tanzil;             // the Tanzil copyright block, line by line
    QList<Roots::Verse> roots;      // the committed roots table
    QByteArray rootsFile;           // the same, as the file "qrnRut.txt" that ships
    QString recitation;             // base address of the recitation host, ending in "/"
    QList<KeyWords::Source> keyWords; // our list of key words
};

// The words of the text, verse by verse, and their search forms.
struct Text {
    QList<QStringList> words;
    QList<QStringList> forms;
};
Text text(const QStringList& arabic, const QList<int>& counts, QStringList* log);

// The Persian and English translation of every verse, cleaned for plain text: the opening
// formula taken off (and kept apart for the verses that open a chapter).
struct Translation {
    QStringList verses;   // the translation of each verse
    QStringList formula;  // the opening formula before each verse, mostly empty
};
Translation persian(const QStringList& bodies, const QString& formula, const QList<int>& counts, QStringList* log);
Translation english(const QStringList& bodies, const QString& formula, const QList<int>& counts, QStringList* log);

// The first verse (global number) of each juz, in the printed edition the app follows.
QList<int> juzStarts(const Tex::Sty& sty, const QList<int>& counts, QStringList* log);

// The root dictionary "rutRef.txt": each root in the search letters with its number of
// occurrences and the distinct search forms of its words, sorted by root in UTF-16 code units.
QByteArray rootDictionary(const QList<Roots::Verse>& roots, const QList<QStringList>& forms);

// A transliterated chapter name with the slips of case mended: the article written "Al", the
// word after an article capitalised ("AL-Infitar" gives "Al-Infitar", "At-tur" "At-Tur").
QString capitalised(const QString& name);

// The chapter list's orders. An entry is a chapter number and its name.
using Entry = QPair<int, QString>;
// Persian names in the order of the Persian alphabet, as a Persian index lists them: letter
// by letter, a space before any letter (so a name comes before the longer names it begins),
// alef with madda or hamza as alef, hamza on waw as waw, hamza on ya as ya; the bare hamza
// first. Less than zero when a comes first.
int persianCompare(const QString& a, const QString& b);
// The chapters by their Persian names, names given chapter 1 first.
QList<Entry> byPersianName(const QStringList& names);
// The chapters by their English names, alphabetically by the name after its article
// ("Al-Baqara" under B), without regard to case.
QList<Entry> byEnglishName(const QStringList& names);
// A list file: "@", the first section, "@", the second, "@"; each section is "," and then its
// entries "number|name" joined by ",", with a line break after every tenth comma.
QByteArray chapterList(const QList<Entry>& first, const QList<Entry>& second);
// The key verses, one "chapter:verse" a line; each is checked against the verse counts.
QByteArray keyVerses(const QList<int>& counts);

// Every file of the data set, by its name under the data folder.
QMap<QString, QByteArray> build(const Sources& src, const Inputs& in, QStringList* log);

// Our committed tables.
QStringList chapterNames(const QByteArray& file);
QList<Reciter> reciters(const QByteArray& file);

}
