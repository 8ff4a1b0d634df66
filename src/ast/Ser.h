#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The search engine and the search state that the entry screen, the reader and the result
// screens hand to one another: the texts of the entry screen's query fields, the tapped word
// and its forms, the result lists and the return points.
//
// The finders (find, findEn, findFa, findRut, findInt) take their terms and return what they
// find, and keep nothing; they read the line tables of `Dta`, which the calling screen has
// loaded, each held in searchable form the first time a search reads it and until it changes.
// The searches of the result screens (ser, serEn, serFa, serRut, serInt) run a finder and keep
// what it returns as the state the screens read, each list filled there alone: `serRes` of
// `Sel` and `rutResVerIds` hold the verse id plus one; `resEnVerIds`, `resFaVerIds` and
// `resVerIds` hold the verse id.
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

    // Query to terms: every space a separator of terms and every "_" a space inside a term;
    // terms without any character but spaces are dropped; sorted longest first (stable).
    static QStringList getTrm(const QString& qry);
    // The query as a results screen keeps it: one space dropped at each end.
    static QString getQry(QString qry);
    // The root-form terms: each form of a space-separated list with a space on both sides.
    static QStringList rutTrm(const QString& forms);
    // Orders terms by their count of characters other than spaces: -1 when a has more (a
    // sorts first), 1 when fewer, 0 when as many.
    static int hiToLow(const QString& a, const QString& b);

    // The finders. Arabic: the verse ids of the lines after line `after` that hold every term,
    // in verse order, `most` of them at the most (all of them for 0).
    static QList<unsigned> find(const QStringList& terms, unsigned after = 0, int most = PAGE);
    // English and Persian: the verse ids of every line that holds every term.
    static QList<unsigned> findEn(const QStringList& terms);
    static QList<unsigned> findFa(const QStringList& terms);
    // Any of several word forms: each verse that holds one, once, with the first term in list
    // order that it holds.
    struct Forms {
        QList<unsigned> verIds;
        QStringList forms;
    };
    static Forms findRut(const QStringList& terms);
    // The smart search for word `word` (from 1) of verse `verId`: the word's root and the
    // ranked verse ids with, for each, where that root stands in the verse's root line to
    // highlight. Nothing when the verse has no root at that place.
    struct Smart {
        QString root;
        QList<unsigned> verIds;
        QList<int> at;
    };
    static Smart findInt(unsigned verId, unsigned word);

    // The searches of the result screens. Arabic: the next ten hits after the last one kept,
    // appended to `serRes` of `Sel`.
    static void ser(const QStringList& terms);
    // English and Persian: all hits, into `resEnVerIds` and `resFaVerIds`.
    static void serEn(const QStringList& terms);
    static void serFa(const QStringList& terms);
    // Word forms: into `rutResVerIds` and `rutResWrdRaw`.
    static void serRut(const QStringList& terms);
    // The smart search for word `word` of the verse, kept while its list is filled; computed
    // again after another search emptied the list, it is for the same word as before.
    static void serInt(unsigned chp, unsigned ver, unsigned word);
    static constexpr int PAGE = 10; // hits of one call of the Arabic search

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
    // The verse and word the smart list was first computed for after `resetInt` (0: none yet).
    static unsigned intVerId, intWrd;
};
