#pragma once

// Which chapters have the English reading.
class Tmp {
public:
    // True when the chapter's English translation is provisional (no English reading): its
    // line in tmpEn.txt holds text, or is missing.
    static bool notTranslated(unsigned chp);
};
