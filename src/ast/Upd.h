#pragma once

// The data update: once a run the reader asks the app's site for the newest update number
// and fetches a newer archive; the next start installs it into ZB73/dta, where the data-file
// lookup finds its files first. The log ZB73/log.txt holds "installed@pending".
class Upd {
public:
    static int oldNum, newNum, tmpNum;
    static bool tried;

    // Start: writes a missing log, then installs a pending update.
    static void updDta();
    // Installs archive newNum whole or not at all: unpacked into the download folder, then
    // swapped in by renames; on any failure the update installed before stays in place.
    static void tryToSet();
    // The once-a-run check and download.
    static void check();
    // Back to the start of a run (tests).
    static void reset();

    static constexpr const char* OLD = "ZB73/dta.old";
};
