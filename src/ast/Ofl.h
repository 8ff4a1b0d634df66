#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// What the offline audio packages share with the players: the selected row of the package
// screen's file list and that screen's footer refresh, lent by the screen while it is shown.
class Ofl {
public:
    static inline unsigned sel = 0; // 1 to 10 on the current page, 0 for none
    // The audio files of the open package (pkgFilNme of Sel), by name; only files of a valid
    // name, never a link.
    static inline QStringList lst;
    static inline unsigned ttlFil = 0;
    static inline unsigned pge = 0;  // from 1; 0 reads as 1; kept for the run
    static inline QString fil;       // the chosen file's name
    // Reads lst afresh, sel to 0, pge brought back inside the list.
    static void setLst();
    // The open package's folder, absolute and ending in "/"; empty when pkgFilNme names no
    // package folder.
    static QString folder();
    // The package screen's footer refresh; nothing while that screen is not made.
    static inline std::function<void()> ftrUpdate;

    // Deletes the file of the audio store when it exists, a link as a link, never through a
    // linked folder; true when it is gone.
    static bool remFil(const QString& file);
    // The stored file of the chosen kind for that verse exists; 0 stands for the reader's
    // chapter or verse. Existence alone decides.
    static bool exist(unsigned chapter = 0, unsigned verse = 0);

    // Every field back to its start value (tests).
    static void reset();
};
