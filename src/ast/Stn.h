#pragma once
#include <QString>
#include <QStringList>

// The settings. Twelve are kept in the settings file, in this order: lng, qryNum, plyCon,
// the native player (ntvPly of Snd), carMod, fntSiz, fntSizDgt, shwTyp, shwLng, fulSiz,
// arbRpt, sleep. The rest live for one run.
class Stn {
public:
    static QString lng;
    static unsigned qryNum;
    static QString plyCon;
    static QString carMod;
    static QString fntSiz;
    static unsigned fntSizDgt;
    static QString shwTyp;
    static QString shwLng;
    static bool fulSiz;
    static unsigned arbRpt;
    static QString sleep;

    static bool shwMax;
    static unsigned timMin;
    static bool cpyTypAr, cpyTypTr, cpyTypFn;
    static QString intSer;

    static QStringList getSettings();
    // Takes the twelve values by position. Each is checked: a missing, empty or unknown value
    // gives that setting's default.
    static void setSettings(const QStringList& values);
    // False when the file could not be written (traced).
    static bool save();

    // The text size of a size code "S1".."S5": 50 - (3 - n) * 5; 0 for anything else.
    static unsigned sizeOf(const QString& code);
    // Every setting back to its start value (tests).
    static void reset();
};
