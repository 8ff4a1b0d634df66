#include "ast/Ser.h"
#include "ast/Dta.h"

unsigned Ser::wrdNum = 0;
QString Ser::wrdMnuTtl, Ser::wrdMnuWrd, Ser::wrdMnuRut;
QString Ser::typTxtAr, Ser::typTxtFa, Ser::typTxtEn, Ser::typTxtRt;
QList<unsigned> Ser::intIds;
QList<int> Ser::intPos;
unsigned Ser::intPge = 1;
unsigned Ser::intSel = 0;

void Ser::reset()
{
    wrdNum = 0;
    wrdMnuTtl.clear();
    wrdMnuWrd.clear();
    wrdMnuRut.clear();
    typTxtAr.clear();
    typTxtFa.clear();
    typTxtEn.clear();
    typTxtRt.clear();
    resetInt();
}

unsigned Ser::getVerID(unsigned chp, unsigned ver)
{
    unsigned id = 0;
    for (unsigned c = 1; c < chp; ++c)
        if (int(c) < Dta::qrnChpTtlVer.size())
            id += Dta::qrnChpTtlVer[int(c)].trimmed().toUInt();
    return id + ver;
}

void Ser::resetInt()
{
    intIds.clear();
    intPos.clear();
    intPge = 1;
    intSel = 0;
}
