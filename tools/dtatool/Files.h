#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading the sources and writing the data files.
namespace Files {

extern const QByteArray BOM;

// The whole file; throws Fail when it cannot be read.
QByteArray read(const QString& path);
// Replaces the file (creating its folders) only when its content changes.
void write(const QString& path, const QByteArray& bytes);

// UTF-8 text without a leading byte-order mark, split at "\n".
QStringList lines(const QByteArray& bytes);

// The verse lines of a header-first table: line 0 must read "0"; the verses follow up to the
// end or to the empty line that opens the closing notice.
QStringList verseLines(const QStringList& lines, const QString& name);

// A closing notice: an empty line, then the notice's lines, each beginning with "#" (added
// where a line lacks it).
QString notice(const QStringList& lines);

}
