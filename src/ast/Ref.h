#pragma once
#include <QString>

// A verse reference written in commentary text, such as (2:255) or [2:10–12].
class Ref {
public:
    static unsigned chp, ver; // of the last reference accepted
    // Every field back to its start value (tests).
    static void reset();
    static bool isValid(const QString& text);
};
