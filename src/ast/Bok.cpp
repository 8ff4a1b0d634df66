/*
 * Keeps one bookmark in a text file and reads the file again for each query, so nothing is cached.
 */
#include "ast/Bok.h"
#include "ast/Fil.h"

namespace {
QString text() { return Fil::exist(Fil::BOK) ? Fil::readTxt(Fil::BOK) : QString(); }

// "2:255" gives 2 for part 0 and 255 for part 1; without a bookmark both are 1.
unsigned part(int i)
{
    const QString t = text();
    if (t.isEmpty())
        return 1;
    return t.section(':', i, i).trimmed().toUInt();
}
}

void Bok::init()
{
    if (!Fil::exist(Fil::BOK))
        Fil::writeTxt(Fil::BOK, QString());
}

bool Bok::exist() { return !text().isEmpty(); }
unsigned Bok::getChp() { return part(0); }
unsigned Bok::getVer() { return part(1); }

bool Bok::setTo(unsigned chp, unsigned ver)
{
    return Fil::writeTxt(Fil::BOK, QString::number(chp) + ':' + QString::number(ver));
}

void Bok::reset() { Fil::writeTxt(Fil::BOK, QString()); }
