#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

// A line table held in the form the searches need, built once from a list of lines and rebuilt
// only when that list changes (a table read again, a line changed, the list sorted: each of
// these gives the list new storage, since this holds a copy of it).
// - All lines joined by line feeds into one text, with each line's start, so that a term is
//   looked for across the whole table in one pass; a match never spans two lines, because a
//   line split from a file at line feeds holds none (a table whose lines do hold one is
//   searched line by line instead).
// - Optionally, for the lines made of single-spaced words with one space at either edge, the
//   lines that hold each word: " w " is in such a line exactly when w is one of its words.
// Every answer equals that of the plain test "the line contains the term". A term is looked for
// by its rarest letter in the table, then compared whole where that letter stands.
class SerTbl {
public:
    // In step with the list: a no-op while it is the list this was built from.
    void sync(const QStringList& lines, bool wordIndex = false);
    // Whether `now` is still the list `held` was taken from: the same storage, or (after a copy
    // that changed nothing) the same lines, in which case `held` takes the new storage.
    static bool same(QStringList& held, const QStringList& now);
    int size() const { return int(start.size()) - 1; }
    // Line i, or the empty text for a line outside the table.
    QStringView line(int i) const;
    // Whether line i holds every term; false outside the table or for an empty list of terms.
    bool holds(int i, const QStringList& terms) const;
    // The first line from `from` to `to` (both counted, kept within the table) that holds every
    // term; -1 when none does or the list of terms is empty.
    int find(const QStringList& terms, int from, int to) const;
    // Calls f(line, position of the term's first occurrence in that line) for each line from
    // `from` to `to` that holds the term, in order.
    void each(const QString& term, int from, int to, const std::function<void(int, int)>& f) const;
    // Whether line i is single-spaced words padded with a space at both edges.
    bool padded(int i) const { return i >= 0 && i < int(pad.size()) && pad[size_t(i)]; }
    // The padded lines that hold the word w, ascending; null when none does (or no index).
    const QList<int>* lines(const QString& w) const;

private:
    QStringList src;
    bool built = false, indexed = false;
    QString text;
    std::vector<int> start{0}; // line i spans start[i] to start[i+1]-1, the last unit its line feed
    bool joined = true;        // no line holds a line feed
    std::vector<bool> pad;
    QHash<QString, QList<int>> words;

    std::vector<unsigned> freq; // how often each UTF-16 unit occurs in the table

    // The first occurrence of a term that is not empty in the joined text at or after `from`.
    qsizetype search(const QString& term, qsizetype from) const;
    int lineAt(int pos) const;
    int clampTo(int to) const { return to < size() - 1 ? to : size() - 1; }
};
