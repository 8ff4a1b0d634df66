/*
 * Works on words and characters of plain strings. getWrd() and getWrdIdx() put a space at both
 * ends of the text so that the first and last word are bounded like the others, and frontSpace()
 * finds the space before the wanted one.
 */
#include "ast/Str.h"
#include <QRandomGenerator>

QString Str::uprCseFst(const QString& s)
{
    if (s.isEmpty())
        return s;
    return s.left(1).toUpper() + s.mid(1);
}

// 7 becomes "007"; a number of four or more digits is kept whole.
QString Str::threeDgt(unsigned n)
{
    QString t = QString::number(n);
    while (t.size() < 3)
        t.prepend('0');
    return t;
}

namespace {
// In " " + s + " ", the position of the space in front of word n (n >= 1), or -1 when the
// framed text has fewer spaces.
int frontSpace(const QString& framed, int n)
{
    int pos = 0;
    for (int i = 1; i < n; ++i) {
        pos = framed.indexOf(' ', pos + 1);
        if (pos < 0)
            return -1;
    }
    return pos;
}
}

QString Str::getWrd(const QString& s, int n)
{
    const QString framed = ' ' + s + ' ';
    const int from = frontSpace(framed, std::max(1, n));
    if (from < 0)
        return {};
    const int to = framed.indexOf(' ', from + 1);
    if (to < 0)
        return {};
    // For "ab cd" and n = 2 the framed text is " ab cd ", from is 3 and to is 6, which leaves
    // "cd".
    return framed.mid(from + 1, to - from - 1);
}

int Str::getWrdIdx(const QString& s, int n)
{
    const QString framed = ' ' + s + ' ';
    const int from = frontSpace(framed, std::max(1, n));
    // The added front space shifts the text by one, so the position of the space before a word in
    // framed is that of its first letter in s. A missing word gives one past the end of s.
    return from < 0 ? int(s.size()) + 1 : from;
}

int Str::count(const QString& s, const QString& piece, int end)
{
    if (piece.isEmpty() || end <= 0)
        return 0;
    // A piece that crosses end is not counted; overlapping ones are.
    return int(s.left(end).count(piece));
}

QStringList& Str::addSpace(QStringList& l)
{
    for (QString& e : l)
        e = ' ' + e + ' ';
    return l;
}

int Str::getNth(const QString& s, int n, QChar c)
{
    if (n <= 0)
        return 0;
    int pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = s.indexOf(c, pos + 1);
        if (pos < 0)
            return -1;
    }
    return pos;
}

QString Str::random(int lowest, int highest)
{
    if (highest < lowest)
        std::swap(lowest, highest);
    // u stays below 1, so highest can be drawn but not passed: for 1 to 100, u = 0.999 gives 99 +
    // 1 = 100.
    const double u = QRandomGenerator::global()->generateDouble();
    return QString::number(int(u * (highest - lowest + 1)) + lowest);
}
