#pragma once
#include <QString>

// The one door to the device's share sheet. Callers ask isSupported first and take their own
// fallback when it is false.
class Shr {
public:
    static bool isSupported;
    // Every field back to its start value (tests).
    static void reset();
    static void init();
    static void shareTxt(const QString& text);
    static void shareMp3(const QString& nativePath, const QString& name);
};
