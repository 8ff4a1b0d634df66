#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The search engine and the search state that the entry screen, the reader and the result
// screens hand to one another: the texts of the entry screen's query fields, the tapped word
// and its forms, the result lists and the return points.
//
// Result lists: `serRes` of `Sel` and `rutResVerIds` hold the verse id plus one; `resEnVerIds`,
// `resFaVerIds` and `resVerIds` hold the verse id. The searches read the terms `serWrd` of
// `Sel` and the line tables of `Dta`, which the calling screen has loaded; each table is held
// in memory in searchable form the first time a search reads it and until it changes.
class Ser {
public:
    static constexpr unsigned qrnTtlVer = 6236;

    static unsigned wrdNum; // the tapped word's position among the verse's words, from 1
    static QString wrdMnuTtl, wrdMnuWrd, wrdMnuRut;
    static QString typTxtAr, typTxtFa, typTxtEn, typTxtRt;
    static QString wrdTxtRut; // the one word form the root-form results search for; empty: all
    static QString serWrdRut; // the root of the tapped word, set by the smart search

    // Return points of the smart results and of the root-form results.
    static unsigned prvChpInt, prvVerInt, prvChpRut, prvVerRut;

    static QList<unsigned> resEnVerIds, resFaVerIds;
    static QList<unsigned> rutResVerIds; // verse id plus one
    static QStringList rutResWrdRaw;     // the form that matched, parallel to rutResVerIds
    // The smart list, ranked: verse ids and, for each, the position in the verse's root line of
    // the tapped root to highlight.
    static QList<unsigned> resVerIds;
    static QList<int> resVerIdsIdx;

    // Every field back to its start value (tests).
    static void resetAll();

    // Query to terms: one space dropped at each end of the query (stored back), every space a
    // separator of terms and every "_" a space inside a term; terms without any character but
    // spaces are dropped; sorted longest first (stable).
    static QStringList getTrm(QString& qry);
    // The root-form terms: each form of a space-separated list with a space on both sides.
    static QStringList rutTrm(const QString& forms);
    // Orders terms by their count of characters other than spaces: -1 when a has more (a
    // sorts first), 1 when fewer, 0 when as many.
    static int hiToLow(const QString& a, const QString& b);

    // Arabic search: up to ten further hits a call, appended to `serRes` of `Sel`.
    static void ser();
    // English and Persian search: all hits at once.
    static void serEn();
    static void serFa();
    // Any of several word forms, all hits at once; a verse is listed once, with the first term
    // in list order that it holds.
    static void serRut();
    // The smart search, computed once after `resetInt` and kept while its list is filled.
    static void serInt();

    // Preparing one results screen each.
    static void reset();
    static void resetEn();
    static void resetFa();
    static void resetRut();
    static void resetInt();

    // The smart search's chain around the tapped word: first root (from 1), number of roots
    // and the tapped word's place in it (from 1), for a verse of n roots and the tapped word w
    // (1 to n). A probe is a run of the chain: its first root (from 0) and its number of roots.
    struct Chain {
        int first = 0, len = 0, p = 0;
    };
    struct Probe {
        int at = 0, len = 0;
    };
    static Chain getChain(int n, int w);
    static QList<Probe> getProbes(int len, int p);

    // The root of the word in which a term's first occurrence in a search-form line starts
    // (its letters, after any leading spaces of the term), taken from the verse's root line;
    // empty when the term is not in the line or the root line has no such word.
    static QString rowRut(const QString& serLine, const QString& rutLine, const QString& term);

    // Verse ids from the verse-count table loaded at start.
    static unsigned getVerID(unsigned chp, unsigned ver);
    static unsigned getChpNum(unsigned id);
    static unsigned getVerNum(unsigned id);
    // The verse id of a chapter and verse inside the count table; 0 for any other.
    static unsigned verIdIn(unsigned chp, unsigned ver);

private:
    static unsigned lstVerID; // the last hit of `ser`, where the next call resumes
    static unsigned sortAz;   // the ranked head of the smart list
    // The verse and word the smart list was first computed for after `resetInt` (0: none yet).
    static unsigned intVerId, intWrd;

    static void serQrn(const QString& rut);
    static void sortResult(const QStringList& chain, int p);
    static void sortBy(const QString& probe);
};
