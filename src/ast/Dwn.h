#pragma once
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// The verse download: fetches the audio file of one verse, of the audio kind in use, into its
// place in the audio store, and reports each step as a payload of "dwn_Event". One transfer
// at a time; a new request ends the one before it silently. A failed commentary or English
// download is tried once more on the fallback host, which then serves the rest of the run.
class Dwn {
public:
    static inline const QString DWN_LOAD = QStringLiteral("dwn_Load");
    static inline const QString DWN_CONNECTED = QStringLiteral("dwn_Connected");
    static inline const QString DWN_PROGRESS = QStringLiteral("dwn_Progress");
    static inline const QString DWN_ERROR = QStringLiteral("dwn_Error");
    static inline const QString DWN_SAVED = QStringLiteral("dwn_Saved");

    // A body of this many bytes or fewer is no verse file: the download has failed.
    static constexpr qint64 MIN_BODY = 1000;
    // Progress is reported from the first byte when the length is announced; when it is not,
    // only once more than this many bytes have arrived (at 0 %).
    static constexpr qint64 MIN_PROGRESS = 1024;
    // The bytes at the start of a file that tell whether it is an MP3.
    static constexpr qsizetype MP3_HEAD = 10;
    // A stored verse file of this many bytes or fewer is not played but fetched again.
    static constexpr qint64 MIN_STORED = 700;
    // A body announced or grown past this is refused: the transfer is ended as failed.
    static constexpr qint64 MAX_BODY = 40ll * 1024 * 1024;

    static inline unsigned chp = 0; // chapter and verse of the latest request
    static inline unsigned ver = 0;
    static inline int percent = 0;  // 0 to 100, the received share, cut to a whole number
    // A transfer is open: from the opening of its connection until it completes, fails or is
    // closed. A request that has not connected yet does not count.
    static inline bool inProgress = false;
    static inline QString fil;     // the target of the latest request (absolute path)
    static inline QString kind;    // the audio kind of the latest request
    static inline QString address; // the address of the latest request; empty when it had none

    // Every field back to its start value, any transfer dropped (tests).
    static void reset();

    // Asks for the file of a verse, of the kind in use (Stn::shwTyp). Returns at once: sends
    // "dwn_Load", then reports by events. A request with no http or https address or no place
    // in the audio store (a link on the way leads out of it, or the target is a link) fails
    // without a request and without a retry ("dwn_Error" from the event loop). A body that is
    // no MP3 is a failed download.
    static void download(unsigned chapter, unsigned verse);
    // Ends the transfer silently: nothing of it is reported or written afterwards.
    static void close();

    // The percentage a progress report of that many bytes arrived (of total announced, 0 or
    // less when unknown) gives: from the first byte with a total; without one none at
    // MIN_PROGRESS bytes or fewer, then 0.
    static std::optional<int> percentOf(qint64 arrived, qint64 total);
    // Bytes that start like an MP3: an ID3v2 tag or an MPEG audio frame header. An error page
    // or anything else a host may send in place of a verse does not.
    static bool isMp3(QByteArrayView head);
    // A stored verse file that can be played: a file of more than MIN_STORED bytes that
    // starts like an MP3.
    static bool usable(const QString& file);
    // The same of a file's size and first bytes (MP3_HEAD of them, fewer when it is shorter).
    static bool usable(qint64 size, QByteArrayView head);
};
