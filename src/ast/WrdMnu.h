#pragma once
#include <QString>

// The reader's word menu: its item ids and the item chosen last.
class WrdMnu {
public:
    static inline const QString Itm_ROOT = QStringLiteral("bRut");
    static inline const QString Itm_WORD = QStringLiteral("bWrd");
    static inline const QString Itm_INTELLIGENT = QStringLiteral("bInt");
    static inline QString sel;
    // Every field back to its start value (tests).
    static void reset() { sel.clear(); }
};
