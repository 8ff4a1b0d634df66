#pragma once
#include <QStringList>

// The last position: the current screen's id with the selected chapter and verse.
class Ext {
public:
    // The verse the reader showed when its back button left it; while set, saves record it in
    // place of the selection.
    static unsigned lstChp, lstVer;

    static QStringList getExtDta();
    // Writes the last position; while no chapter and verse are chosen it keeps the chapter and
    // verse the file held.
    static void save();
    // The same, written behind (off the UI thread), for a save on the way between screens.
    static void saveBehind();
    static void clr();
    static void setExtDta(const QStringList& list);

    // Every field back to its start value (tests).
    static void reset() { lstChp = lstVer = 0; }
};
