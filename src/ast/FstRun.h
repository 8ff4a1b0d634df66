#pragma once

// The mark that the reader's info menu has been opened once.
class FstRun {
public:
    static bool shwTtl;
    // Every field back to its start value (tests).
    static void reset();
    // Writes the marker file and sets shwTtl.
    static void setShwTtl();
};
