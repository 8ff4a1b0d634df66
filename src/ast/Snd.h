#pragma once
#include <QString>

// The verse audio controller: plays the verse of the reader from the audio store or has it
// downloaded first, fetches the next verse ahead, repeats recitations and moves on verse by
// verse under continuous play, and renews stored files older than their session's date.
// Playback itself is the player's (ShwPlayer).
class Snd {
public:
    static inline const QString TYPE_TAF = QStringLiteral("Taf");
    static inline const QString TYPE_VER = QStringLiteral("Ver");
    static inline const QString TYPE_QRY = QStringLiteral("Qry");
    static inline const QString TYPE_SSN = QStringLiteral("Ssn");

    static inline const QString SND_LOAD = QStringLiteral("snd_Load");
    static inline const QString SND_STARTED_TO_PLAY = QStringLiteral("snd_Started_To_Play");
    static inline const QString SND_PLAY = QStringLiteral("snd_Play");
    static inline const QString SND_PAUSE = QStringLiteral("snd_Pause");
    static inline const QString SND_STOP = QStringLiteral("snd_Stop");
    static inline const QString SND_RESET = QStringLiteral("snd_Reset");
    static inline const QString SND_DESTROY = QStringLiteral("snd_Destroy");
    static inline const QString SND_PLAY_FINISHED = QStringLiteral("snd_Play_Finished");
    static inline const QString SND_ERROR = QStringLiteral("snd_Error");

    static bool ntvPly;   // the native player serves verse playback
    static double speed;  // the native player's speed; never saved

    static bool playSession; // a player has taken a verse file and not stopped
    static bool isPause;     // paused, stopped, destroyed or at a verse's end
    static unsigned chp;     // the chapter and verse of the playback that runs or is prepared
    static unsigned ver;
    static QString fil;      // the file chosen by the latest load; the null file once renewed
    static double plyPos;    // where the next play starts: seconds (native) or ms (in-app)
    static unsigned ttlPlayed; // repeats of the recitation verse so far
    static bool litmusTest;  // the check that the native player shows time is armed
    // Continuous play moves on to the next verse: from the end of a verse until the next one
    // reports its start (or that it is held), or the session ends. The reader's board stays up
    // meanwhile, its play and pause live.
    static bool moving;
    // Within that move: no player has taken the next verse's file yet (it loads or is being
    // fetched), so a pause or play now decides how that verse starts.
    static bool waiting;
    // Paused while waiting: the next verse is loaded paused at its start ("snd_Pause" in
    // place of its "snd_Started_To_Play"), and play starts it.
    static bool held;
    static QString lastDeleted; // the stored file last renewed in this run
    // Every field back to its start value, nothing of a session left to come (tests).
    static void reset();

    // When the native media player is supported: ntvPly on and speed 1.
    static void init();

    // Starts the session at a verse (afresh, also while continuous play was moving on): plays
    // its stored file, or has it downloaded and plays it once saved. Sends "snd_Load".
    static void load(unsigned chapter, unsigned verse);
    // What the play and pause buttons show: paused, or held while waiting for the next verse.
    static bool paused();
    // While waiting for the next verse they only hold it or let it go, each with its report
    // ("snd_Pause", "snd_Play"); otherwise the player's.
    static void play();
    static void pause();
    // The move to the next verse is over (it started, failed, or the session ended).
    static void endMove();
    static void seek(double ms);
    // Ends playback; the session's listeners and a running download stay.
    static void stop(bool onlyLcl = false);
    // Ends the session: stops listening, destroys the player ("snd_Destroy"), closes a
    // download under way silently. Safe when nothing plays.
    static void destroy();
    // The player's file has played to its end: repeat, move on or stop.
    static void mp3PlayFinished();
    static void localPlay();
    static double duration(); // ms
    static double position(); // ms

    // A stored verse file older than its session's date is removed, once a probe has
    // succeeded, so that it is fetched again. True when the file was removed.
    static bool deleteIfOld();
};
