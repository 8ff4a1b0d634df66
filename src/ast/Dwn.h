#pragma once
#include <QString>

// The verse download: which verse is being fetched and how far it has come.
class Dwn {
public:
    static inline const QString DWN_LOAD = QStringLiteral("dwn_Load");
    static inline const QString DWN_CONNECTED = QStringLiteral("dwn_Connected");
    static inline const QString DWN_PROGRESS = QStringLiteral("dwn_Progress");
    static inline const QString DWN_ERROR = QStringLiteral("dwn_Error");
    static inline const QString DWN_SAVED = QStringLiteral("dwn_Saved");

    static inline unsigned chp = 0;
    static inline unsigned ver = 0;
    static inline int percent = 0; // 0 to 100, the received share, cut to a whole number
    // Every field back to its start value (tests).
    static void reset()
    {
        chp = ver = 0;
        percent = 0;
    }
};
