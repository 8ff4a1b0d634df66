#pragma once
#include <QList>
#include <QString>
#include <functional>

class PkgPanel;

// The offline audio packages: the package folders of the audio store (a kind prefix "taf",
// "ver", "eng" or "ssn" and a chapter 1 to 114 in three digits; "eng" only in the English
// interface), how complete each is, their deletion, and the download of a whole chapter of one
// kind, verse by verse, with a fallback host of its own. A folder of any other name, a link and
// a stray file are never listed, counted or deleted; a download never writes through a link, and
// a file counts only when it starts like an MP3.
class Pkg {
public:
    struct Folder {
        QString name; // taf002
        QString path; // absolute
        QString kind; // "taf", "ver", "eng" or "ssn"
        unsigned chp = 0;
    };

    // Set by the reader's page menu with pkgNum of Sel: the package list, once it has loaded
    // and set up its footer, clears it and presses its add button once, which opens the
    // download panel for that chapter.
    static bool autoPressPlus;

    static QList<Folder> lst;        // sorted: by chapter, a session package first
    static QList<unsigned> lstSub;   // the audio files present in each ("have")
    static QList<unsigned> lstSubTtl; // the files each needs ("total")
    static unsigned ttlFol;
    static unsigned pge; // from 1; 0 reads as 1; kept for the run
    static unsigned sel; // 1 to 10 on the page, 0 for none
    static QString dwnTyp; // "Taf" or "Ver"
    // Package downloads use the fallback host; set at the first failed file, for the run.
    static bool dwnURL1Failed;

    // The download panel of the screen on show, none when the list is not on show; lent by
    // the list.
    static inline std::function<PkgPanel*()> panel;

    // The folder name's kind and chapter when it names a package; false otherwise.
    static bool parseFolder(const QString& name, QString* kind, unsigned* chp);
    // A verse file of that chapter (CCC_VVV.mp3, verse 1 to the chapter's count) or, in a
    // session package, a session file (CCC_AAA_BBB.mp3).
    static bool isAudioName(const QString& name, unsigned chp, bool session);
    // The verse count and the session count of a chapter from the start-up tables; 0 when
    // the line is missing or not a number.
    static unsigned ttlVer(unsigned chp);
    static unsigned ttlSsn(unsigned chp);
    // The audio files of a package folder that count: regular files (no links) with a valid
    // name, a verse file only when the reader would play it (more than a stub, and an MP3).
    static QStringList audioFiles(const QString& folderPath, unsigned chp, bool session);

    static void setLst();
    static bool complete(int index);
    // The index in lst of the folder of that name, -1 when not listed.
    static int indexOf(const QString& name);
    // The folder a download of that kind and chapter writes to.
    static QString folderFor(const QString& kind, unsigned chp);
    // The address of a verse file of a download of that kind, on the primary or fallback host.
    static QString address(const QString& kind, unsigned chp, unsigned ver, bool fallback);

    // Deletes the package folder of that name with its files; a name that is not a package
    // folder, a link, or a path that leads outside the audio root deletes nothing. True when
    // the folder is gone.
    static bool remPkg(const QString& pkgNme);

    // The loop's counters back to 0 and the stop flag to cnd; any transfer under way is
    // closed, so nothing of an earlier loop reaches a new one.
    static void stpDwn(bool cnd = true);
    // One step of the download loop of pkgNum of Sel and dwnTyp; the first call starts it.
    static void tryToDownload();
    // Abandons the download: the transfer is closed and nothing more is written.
    static void forceStop();
    // A download loop runs.
    static bool running();
    static unsigned cntr();
    static unsigned ttlFil();

    // Every field back to its start value, any transfer dropped (tests).
    static void reset();
};
