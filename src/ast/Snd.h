#pragma once
#include <QString>

// The verse audio controller: the audio kinds, the player choice and the bus payloads.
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
    // Every field back to its start value (tests).
    static void reset();

    // When the native media player is supported: ntvPly on and speed 1.
    static void init();
    // Ends playback: stops listening, destroys the player, closes a download under way; sends
    // "snd_Destroy" on "snd_Event". Safe when nothing plays.
    static void destroy();

    // Loads a verse for playback. Stand-in until the audio engine comes: there is no player
    // yet, so it names the verse (chp, ver), sends "snd_Load" and, 200 ms later, "snd_Error",
    // as a player that cannot play the file would. A later load or a destroy drops the error
    // still to come.
    static void load(unsigned chapter, unsigned verse);
};
