#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Reading the quran LaTeX package: its text files hold one verse a line as a TeX macro, and
// quran.sty holds the chapter names, verse counts and the juz and page divisions.
namespace Tex {

// The verse bodies of one of the package's text files ("qurantext-simple.def",
// "qurantext-fa.translation.def", ...), in verse order: each macro's text without its verse
// number. The macros must be numbered 1, 2, 3, ... in roman numerals without a gap.
QStringList verses(const QByteArray& file, const QString& name);

// Removes a leading macro such as "\basmalah" (and the space after it) from a verse body.
// Gives true when the body began with it.
bool takeMacro(QString* body, const QString& macro);

// The text of a formula macro defined in a file, for instance \basmalahfa in
// "quran-transfa.def", without its paragraph and space commands.
QString formula(const QByteArray& file, const QString& macro, const QString& name);

// A first and last global verse number (1 to 6236).
struct Range {
    int first = 0;
    int last = 0;
};

struct Sty {
    QStringList names;     // transliterated chapter names, chapter 1 first
    QList<int> counts;     // verse counts, chapter 1 first
    QList<Range> juz;      // juz 1 first
    QList<Range> pages;    // page 1 first
};

// The tables of quran.sty, checked: 114 names and counts, and juz and pages that cover the
// verses from first to last without gap or overlap.
Sty sty(const QByteArray& file);

// The entries of a "\ifcase#1\or ... \else" table of the macro \<name>#1 (or \<name>[#1]).
QStringList ifcase(const QString& text, const QString& head);

// Lower-case roman numeral to integer; 0 when it is not one.
int roman(const QString& s);

}
