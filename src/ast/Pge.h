#pragma once
#include <QString>

// The screen ids; an id also names the screen's folder and its text table. The holders and
// services name screens by these; the app layer's table of screens (app/ScrTbl) lists every
// screen with the function that makes it.
class Pge {
public:
    static inline const QString P_Hme = QStringLiteral("hme");
    static inline const QString P_Sel1 = QStringLiteral("sel1");
    static inline const QString P_JozNum = QStringLiteral("jozNum");
    static inline const QString P_PgeNum = QStringLiteral("pgeNum");
    static inline const QString P_VerNum = QStringLiteral("verNum");
    static inline const QString P_Shw = QStringLiteral("shw");
    static inline const QString P_SerWrd = QStringLiteral("serWrd");
    static inline const QString P_SerShw = QStringLiteral("serShw");
    static inline const QString P_SerShwEn = QStringLiteral("serShwEn");
    static inline const QString P_SerShwFa = QStringLiteral("serShwFa");
    static inline const QString P_SerShwInt = QStringLiteral("serShwInt");
    static inline const QString P_SerShwRut = QStringLiteral("serShwRut");
    static inline const QString P_RutShw = QStringLiteral("rutShw");
    static inline const QString P_WrdLst = QStringLiteral("wrdLst");
    static inline const QString P_WrdShw = QStringLiteral("wrdShw");
    static inline const QString P_PkgLst = QStringLiteral("pkgLst");
    static inline const QString P_PkgShw = QStringLiteral("pkgShw");
    static inline const QString P_FavLst = QStringLiteral("favLst");
    static inline const QString P_Stn = QStringLiteral("stn");
    static inline const QString P_Nte = QStringLiteral("nte");
    static inline const QString P_Nws = QStringLiteral("nws");
    static inline const QString P_ChpInt = QStringLiteral("chpInt");
    static inline const QString P_Abt = QStringLiteral("abt");
    static inline const QString P_Hlp = QStringLiteral("hlp");
};
