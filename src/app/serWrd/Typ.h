#pragma once
#include <QString>

// The typing mode of the search entry screen: which field the keyboard types into.
class Typ {
public:
    static inline const QString MODE_NONE = QStringLiteral("modeNone");
    static inline const QString MODE_AR = QStringLiteral("modeAr");
    static inline const QString MODE_FA = QStringLiteral("modeFa");
    static inline const QString MODE_RT = QStringLiteral("modeRt");
    static inline const QString MODE_EN = QStringLiteral("modeEn");
    static inline QString typMode = MODE_NONE;
    // No field typed into (tests).
    static void reset() { typMode = MODE_NONE; }
};
