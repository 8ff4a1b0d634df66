/*
 * Defines the process-wide selection fields and puts them back to their start values. Screens
 * write and read the fields directly, so a value stays until it is overwritten or reset() runs.
 */
#include "ast/Sel.h"

unsigned Sel::chpNum = 0, Sel::verNum = 0, Sel::verTtl = 0;
QList<unsigned> Sel::chpAry, Sel::verAry;
QList<double> Sel::vayAry;
double Sel::vayNum = 0;
unsigned Sel::vayChp = 0, Sel::vayVer = 0;
unsigned Sel::jozNum = 0, Sel::pgeNum = 0;
QString Sel::jozAz, Sel::jozTa, Sel::pgeAz, Sel::pgeTa;
QString Sel::chpNmeFa, Sel::chpNmeEn;
QString Sel::sel1SrtTyp = QStringLiteral("num12");
QString Sel::serTxt, Sel::serTxtFa, Sel::serTxtEn, Sel::serTxtRut;
QStringList Sel::serWrd;
QVariantList Sel::serRes;
unsigned Sel::serPge = 0, Sel::serPgeFa = 0, Sel::serPgeEn = 0, Sel::serPgeInt = 0, Sel::serPgeRut = 0, Sel::serSel = 0;
unsigned Sel::wrdNum = 0, Sel::wrdPge = 1;
QString Sel::wrdNme, Sel::wrdRut, Sel::wrdTtl, Sel::wrdSim, Sel::wrdVer, Sel::wrdSha;
unsigned Sel::pkgNum = 1;
QString Sel::pkgFilNme, Sel::pkgFilTyp, Sel::thsPkgTyp;
bool Sel::pkgIsSsn = false;
bool Sel::shwTypSet = false;

// Repeats the initial values above, so a new or changed field must be kept the same in both
// places. Three fields do not start at zero, empty or false: sel1SrtTyp, wrdPge and pkgNum.
void Sel::reset()
{
    chpNum = verNum = verTtl = 0;
    chpAry.clear();
    verAry.clear();
    vayAry.clear();
    vayNum = 0;
    vayChp = vayVer = 0;
    jozNum = pgeNum = 0;
    jozAz.clear(); jozTa.clear(); pgeAz.clear(); pgeTa.clear();
    chpNmeFa.clear(); chpNmeEn.clear();
    sel1SrtTyp = QStringLiteral("num12");
    serTxt.clear(); serTxtFa.clear(); serTxtEn.clear(); serTxtRut.clear();
    serWrd.clear();
    serRes.clear();
    serPge = serPgeFa = serPgeEn = serPgeInt = serPgeRut = serSel = 0;
    wrdNum = 0;
    wrdPge = 1;
    wrdNme.clear(); wrdRut.clear(); wrdTtl.clear(); wrdSim.clear(); wrdVer.clear(); wrdSha.clear();
    pkgNum = 1;
    pkgFilNme.clear(); pkgFilTyp.clear(); thsPkgTyp.clear();
    pkgIsSsn = false;
    shwTypSet = false;
}

// A failed conversion gives 0, so "abc" and "-3" read the same as an empty text.
unsigned Sel::num(const QString& s) { return s.trimmed().toUInt(); }

// Copies the selection as it is now, so chpNum and verNum must already name the offset's verse.
void Sel::setVay(double offset)
{
    vayNum = offset;
    vayChp = chpNum;
    vayVer = verNum;
}
