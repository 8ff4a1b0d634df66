#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The shared selection state through which a screen hands what the user chose to the
// screens after it. Nothing here is saved.
class Sel {
public:
    static unsigned chpNum, verNum, verTtl;

    // The reader's return stack of followed verse references, kept in step.
    static QList<unsigned> chpAry, verAry;
    static QList<double> vayAry;
    // The text offset a reader reopened by a back move restores, and the verse it belongs to:
    // the reader restores it only on that verse.
    static double vayNum;
    static unsigned vayChp, vayVer;
    // Keeps an offset for the selected chapter and verse.
    static void setVay(double offset);

    static unsigned jozNum, pgeNum;
    static QString jozAz, jozTa, pgeAz, pgeTa;
    static QString chpNmeFa, chpNmeEn;
    static QString sel1SrtTyp;

    static QString serTxt, serTxtFa, serTxtEn, serTxtRut;
    static QStringList serWrd;
    static QVariantList serRes;
    static unsigned serPge, serPgeFa, serPgeEn, serPgeInt, serPgeRut, serSel;

    static unsigned wrdNum, wrdPge;
    static QString wrdNme, wrdRut, wrdTtl, wrdSim, wrdVer, wrdSha;

    static unsigned pkgNum;
    static QString pkgFilNme, pkgFilTyp, thsPkgTyp;
    static bool pkgIsSsn;

    static bool shwTypSet;

    // A chapter or verse given as text: 0 when empty or not a number.
    static unsigned num(const QString& s);
    // Every field back to its start value (tests).
    static void reset();
};
