#pragma once
#include <QString>

// The help state: the page the help screen shows next, and the first-use tips already seen.
class Hlp {
public:
    static inline const QString HLP_ERROR_STORAGE = QStringLiteral("errStorage");
    static QString thsPge;
    // Shows the help page of that label in place of the current screen; nothing is popped.
    static void show(const QString& label);

    // Tips: each label followed by "|".
    static QString txt;
    static bool isSeen(const QString& label);
    static void add(const QString& label);

    // Every field back to its start value (tests).
    static void reset()
    {
        thsPge.clear();
        txt.clear();
    }
};
