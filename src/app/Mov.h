#pragma once
#include <QString>

// The moves between screens.
class Mov {
public:
    // Forward: the current screen goes, a new screen of the id comes and is pushed.
    static void fwd(const QString& id);
    // Back: to the screen before the current one in the history, or to the screen's fixed
    // target; two entries are popped and the target pushed again.
    static void bck();
    static QString bckTarget(const QString& id);
    // Help for the current screen: its id is the page to show; nothing is popped.
    static void hlp();
    // The current screen again, as a new object, in the same place of the history.
    static void reopen();
};
