#pragma once
#include <QString>
#include <array>

// Verse arithmetic on the standard numbering: 114 chapters, 6236 verses.
class Qrn {
public:
    static constexpr unsigned CHAPTERS = 114;
    static const std::array<unsigned, CHAPTERS + 1> TTL_VER; // entry 0 is 0
    static constexpr unsigned VERSES = 6236;

    static unsigned ttlVer(unsigned chp);
    static bool notLstVer(unsigned chp, unsigned ver);
    static unsigned getVerID(unsigned chp, unsigned ver);
    static unsigned jozNum(unsigned chp, unsigned ver);
    static unsigned pgeNum(unsigned chp, unsigned ver);
    // A chapter's name from the chapter table, in the language given ("fa" or "en"); empty
    // while the table is not loaded or for a chapter outside it.
    static QString chpNme(unsigned chp, const QString& lng);
    // The reader's title form: the chapter's name in the interface language, ":", the verse.
    static QString title(unsigned chp, unsigned ver);
    // One verse after another: a greater chapter, or the same chapter and a greater verse.
    static bool after(unsigned c1, unsigned v1, unsigned c2, unsigned v2);
};
