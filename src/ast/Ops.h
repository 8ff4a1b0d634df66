#pragma once
#include <QString>

// The operating system and the audio root folder, set once at start.
class Ops {
public:
    static inline const QString ANDROID = QStringLiteral("Android");
    static inline const QString IOS = QStringLiteral("Ios");
    static inline const QString WINDOWS = QStringLiteral("Windows");
    static inline const QString MAC = QStringLiteral("Mac");
    static inline const QString LINUX = QStringLiteral("Linux"); // a desktop Linux

    static QString op;      // one of the five, or empty when none matched
    static QString RutDir;  // the audio root inside the documents folder
    // Every field back to its start value (tests).
    static void reset();

    static void setOp();                    // from the running system's name
    static void setOp(const QString& name); // from a given name
};
