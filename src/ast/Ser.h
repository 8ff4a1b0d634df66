#pragma once
#include <QList>
#include <QString>

// The search state that the reader hands to the search screens: the tapped word and its forms,
// the texts of the entry screen's query fields, and the smart-search results.
class Ser {
public:
    static unsigned wrdNum; // the tapped word's position among the verse's words, from 1
    static QString wrdMnuTtl, wrdMnuWrd, wrdMnuRut;
    static QString typTxtAr, typTxtFa, typTxtEn, typTxtRt;

    // Smart-search results: verse ids and match positions, the page shown and the row chosen.
    static QList<unsigned> intIds;
    static QList<int> intPos;
    static unsigned intPge, intSel;
    // Every field back to its start value (tests).
    static void reset();

    // The global verse id from the verse-count table loaded at start.
    static unsigned getVerID(unsigned chp, unsigned ver);
    // Empties the smart-search results so that the next smart search starts afresh.
    static void resetInt();
};
