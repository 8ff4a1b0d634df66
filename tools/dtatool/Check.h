#pragma once
#include "Roots.h"
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The search tables as written, read back the way the app reads them (UTF-8, a leading
// byte-order mark dropped, split at "\n" only) and checked against the rules its readers rely
// on. Each check throws Fail naming the file, the line and what is wrong; the data tool stops
// rather than write a table that breaks them.
namespace Check {

// The lines of a table that carries a closing notice: the verse lines (after the header line
// "0" when headerFirst), exactly `verses` of them, then nothing or an empty line and lines
// that begin with "#". Also checks the byte-order mark when bom says whether there must be one
// (-1: either), and that no carriage return stands in the file.
QStringList verseLines(const QByteArray& file, const QString& name, bool headerFirst, int bom, int verses);

// "qrnSer.txt": byte-order mark, header-first, every line a space, the words separated by
// single spaces and a space after the last, in the 29 search letters only.
void searchTable(const QByteArray& file, int verses);
// "qrnRut.txt": byte-order mark, header-first, roots in the search letters separated by single
// spaces, none at the edges.
void rootTable(const QByteArray& file, int verses);
// "qrnFul.txt", "qrnSer.txt" and "qrnRut.txt" hold the same number of words in every verse.
void alignment(const QByteArray& ful, const QByteArray& ser, const QByteArray& rut, int verses);

// "rutRef.txt": byte-order mark, no header, one entry a line of count, root and forms split at
// ","; the count a positive decimal, the root and its forms in the search letters, the forms
// distinct and separated by single spaces; the entries in strictly ascending order of their
// roots by UTF-16 code units. Against the roots table and the search table: each root's count
// is the number of words that have it, its forms are the search forms of those words, and
// every root of the table has its entry.
void rootDictionary(const QByteArray& file, const QList<Roots::Verse>& roots, const QByteArray& ser);

// "qrnEnRaw.txt": no byte-order mark, plain layout, every verse in lower case.
void englishTable(const QByteArray& file, int verses);
// "qrnFaRaw.txt": plain layout, written with the Persian ya and kaf (ی ک), not the Arabic ones.
void persianTable(const QByteArray& file, int verses);

// Whether a Persian text holds an Arabic ya, alef maksura or kaf (ي ى ك).
bool arabicYaOrKaf(const QString& text);
// Strict ascending order of two texts by UTF-16 code units.
bool before(const QString& a, const QString& b);

}
