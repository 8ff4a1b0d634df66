#pragma once
#include <QString>
#include <QStringList>

// Text helpers. Positions count characters from 0, word and occurrence numbers from 1; a
// word is what lies between two single spaces.
class Str {
public:
    static QString uprCseFst(const QString& s);
    static QString threeDgt(unsigned n);
    static QString getWrd(const QString& s, int n);
    static int getWrdIdx(const QString& s, int n);
    static int count(const QString& s, const QString& piece, int end);
    static QStringList& addSpace(QStringList& l);
    static int getNth(const QString& s, int n, QChar c = QLatin1Char(' '));
    static QString random(int lowest, int highest);
};
