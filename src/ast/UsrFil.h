#pragma once

// The user files at start, one after another: each is written with its default when missing,
// then read into its holder.
class UsrFil {
public:
    // stageWidth sets the note's base size (6.6% of it).
    static void init(int stageWidth);
};
