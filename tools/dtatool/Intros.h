#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The chapter introductions (dta/chp/fa<N>.txt, dta/chp/en<N>.txt): which chapters have one in
// each language, the marker that verse 1 of their translation carries, and the rules each file
// must follow against the data set.
namespace Intros {

// The marker at the end of verse 1 of the translation, Persian and English.
extern const QString MARKER_FA, MARKER_EN;

// The chapters that ship an introduction in the language ("fa" or "en"), in order.
const QList<int>& chapters(const QString& lng);
// Whether verse 1 of the chapter's translation in the language carries the marker: every
// chapter with an introduction but English chapter 46.
bool marked(const QString& lng, int chapter);

// One chapter of the committed revelation table.
struct Revelation {
    int verses = 0;
    QString place; // "Meccan" or "Medinan"
    int order = 0;
    QString transliteration, meaning;
};
// "revelation.txt": lines beginning with "#" and empty lines aside, one line a chapter in
// order, "chapter|verses|Meccan or Medinan|order|transliteration|meaning", and its verse counts
// those of the text. Throws Fail naming the line at fault.
QList<Revelation> revelation(const QByteArray& file, const QList<int>& counts);

// What an introduction states, and the data it must agree with.
struct Facts {
    int verses = 0;
    QString place;
    int order = 0;
    int juz = 0;  // the juz the chapter begins in
    int page = 0; // the page it begins on
};
// Each chapter's facts: the counts, the revelation table, and the first verses of the juz and
// of the pages as the data set writes them ("qrnSadJoz.txt", "qrnSadPge.txt": line 0 "0", then
// "chapter|verse" a line).
QList<Facts> facts(const QList<int>& counts, const QList<Revelation>& rev, const QByteArray& sadJoz,
                   const QByteArray& sadPge);

// The problems of one introduction file, by its file name ("fa2.txt"), each as
// "<name>: <what is wrong>"; none when it is sound. Besides the layout and the facts against
// the data, the wording: a meaning of the name that only repeats the name, "our translation"
// («ترجمه‌ی ما») where the translator has a name, two verses written as a range ("verses 5–6",
// «آیات ۵ تا ۶»: "verses 5 and 6", «آیات ۵ و ۶»), and in Persian, Latin digits, Arabic ya or kaf,
// "می" apart, and words of our own prose (quotations aside) that need a half-space.
QStringList check(const QString& name, const QByteArray& file, const QList<Facts>& facts);

// The introductions of a folder against the lists: the problems of each file there (a file no
// list names is one), and apart from them the listed files that are missing ("fa2.txt").
struct Report {
    QStringList problems;
    QStringList missing;
    int files = 0;
};
Report checkFolder(const QString& dir, const QList<Facts>& facts);

}
