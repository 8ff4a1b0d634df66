#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>

// The package size tables (pkgSizSsn.txt for the complete commentary, pkgSizVer.txt for the
// summary). The hosts' real file sizes are not known here, so each chapter's size is an
// estimate: the average size of a verse file of the kind times the chapter's verse count,
// weighted by how long the chapter's verses are against the average verse of the whole text
// (a longer verse takes a longer commentary). Line 0 is "0", line N the megabytes of chapter
// N with one decimal.
namespace PkgSiz {
// Average size of one verse file, in kilobytes.
constexpr double TAF_KB = 600; // complete commentary
constexpr double VER_KB = 150; // summary commentary
QByteArray table(const QList<int>& counts, const QStringList& verses, double verseKb);
}
