#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// File helpers over the app storage folder (paths relative to it unless said otherwise) and
// the documents folder, the audio-store lookups, and the data-file lookup.
class Fil {
public:
    static inline const QString FAV = QStringLiteral("ZB6_0/fav.txt");
    static inline const QString EXT = QStringLiteral("ZB6_0/ext.txt");
    static inline const QString BOK = QStringLiteral("ZB6_0/bok.txt");
    static inline const QString NTE = QStringLiteral("ZB6_0/nte.txt");
    static inline const QString SCREEN_HLP = QStringLiteral("ZB6_0/scrHlp.txt");
    static inline const QString FstRun_ShwTtl = QStringLiteral("ZB72/FstRun/ShwTtl.txt");
    static inline const QString STN = QStringLiteral("ZB73/fil/stn.txt");
    static inline const QString NWS = QStringLiteral("ZB73/nws.txt");
    static inline const QString LIV_NOTE = QStringLiteral("ZB73/liv/notice.txt");
    static inline const QString UPD_LOG = QStringLiteral("ZB73/log.txt");
    static inline const QString UPD_UPD = QStringLiteral("ZB73/upd");
    static inline const QString UPD_NUM = QStringLiteral("ZB73/upd/num.txt");
    static inline const QString UPD_DTA = QStringLiteral("ZB73/dta");

    // The absolute path of a path in the app storage folder.
    static QString abs(const QString& path);

    // Whole-file writes: true only when every byte reached the file; otherwise the file keeps
    // what it held and "Save ERR! " is traced.
    static bool writeAry(const QString& path, const QStringList& list);
    // The same write behind the caller's back, off the UI thread (FileIo::writeBehind): the
    // reads and writes here see it at once, a write at once waits for it to end first.
    static void writeAryBehind(const QString& path, const QStringList& list);
    static QStringList readAry(const QString& path);
    static bool writeTxt(const QString& path, const QString& text);
    static void writeTxtBehind(const QString& path, const QString& text);
    static QString readTxt(const QString& path);
    static bool exist(const QString& path);
    static bool delFil(const QString& path);
    static bool delFol(const QString& path);
    static bool movFol(const QString& from, const QString& to);
    static void askPermission();

    // Audio store; an empty kind means the chosen one. Files are absolute paths.
    static bool notExist(unsigned chp, unsigned ver, const QString& kind = QString());
    static QString find(unsigned chp, unsigned ver, const QString& kind = QString());
    static QString getNull();
    static void delQryFolder(unsigned qry);
    // The reciter numbers from 1 to upTo whose recitation folder is in the audio store, in order.
    static QList<unsigned> qryFolders(unsigned upTo);
    static QDateTime getDate(const QString& file);
    // The audio root folder, absolute, ending in "/".
    static QString audioRoot();

    // Where to read a data file (named relative to dta/): the installed update's copy when it
    // has the file, else the copy that ships with the app. Absolute path.
    static QString dta(const QString& name);
    static QString shipped(const QString& name);
};
