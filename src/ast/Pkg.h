#pragma once

// What the reader hands to the offline audio packages.
class Pkg {
public:
    // Set by the reader's page menu with pkgNum of Sel: the package list, once it has loaded
    // and set up its footer, clears it and presses its add button once, which opens the
    // download panel for that chapter.
    static bool autoPressPlus;
    // Every field back to its start value (tests).
    static void reset();
};
