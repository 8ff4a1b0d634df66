#pragma once

// The one-shot bookmark: the file holds chapter and verse joined by ":", or nothing.
class Bok {
public:
    static void init();
    static bool exist();
    static unsigned getChp();
    static unsigned getVer();
    static bool setTo(unsigned chp, unsigned ver);
    static void reset();
};
