#pragma once
#include <QString>

// The reader's page menu: its item ids and the item chosen last.
class PgeMnu {
public:
    static inline const QString Itm_SAVE = QStringLiteral("bSav");
    static inline const QString Itm_COPY = QStringLiteral("bCpy");
    static inline const QString Itm_BOOKMARK = QStringLiteral("bBok");
    static inline const QString Itm_SEARCH = QStringLiteral("bSer");
    static inline const QString Itm_SETTING = QStringLiteral("bStn");
    static inline const QString Itm_NIGHTMODE = QStringLiteral("bNgt");
    static inline QString sel;
    // Every field back to its start value (tests).
    static void reset() { sel.clear(); }
};
