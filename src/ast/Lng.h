#pragma once
#include <QString>

// Interface languages and the reader's display modes.
class Lng {
public:
    static inline const QString FA = QStringLiteral("fa");
    static inline const QString EN = QStringLiteral("en");
    static inline const QString AR = QStringLiteral("ar");
    static inline const QString ARFA = QStringLiteral("arfa");
};
