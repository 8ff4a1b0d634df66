#pragma once
#include <QString>

// The orders of the chapter list.
class Srt {
public:
    static inline const QString Num12 = QStringLiteral("num12"); // by number, 1 first
    static inline const QString Num21 = QStringLiteral("num21"); // by number, 114 first
    static inline const QString LtrAZ = QStringLiteral("ltrAZ"); // by name, in the stored order
    static inline const QString LtrZA = QStringLiteral("ltrZA"); // by name, the stored order reversed
};
