#pragma once
#include <QString>

// Addresses and paths: where each verse file lies in the audio store, where it is fetched
// from, and the app's other endpoints. Hosts come from the configuration.
class Url {
public:
    static bool server1Failed;
    // Every field back to its start value (tests).
    static void reset();

    static QString MP3_TAF_1();
    static QString MP3_TAF_2();
    static QString MP3_VER_1();
    static QString MP3_VER_2();
    static QString MP3_ENG_1();
    static QString MP3_ENG_2();
    static QString NEWS();
    static QString UPDATE_ZIP();
    static QString LIVE_CLASS_NOTICE();
    static QString WEBSITE();
    // The About screen's links: each its build setting, or the app's site when not set.
    static QString INTRO_FA();
    static QString INTRO_EN();
    static QString KES_WEBSITE();
    static QString KES_FACEBOOK();
    static QString KES_YOUTUBE();
    static QString KES_TELEGRAM();

    static QString getOfflineMp3Path(const QString& kind, unsigned chp, unsigned ver);
    static QString getOnlineMp3Path(const QString& kind, unsigned chp, unsigned ver);
    static QString getOfflineQryFolder(const QString& name);
    // The base of a kind; a reciter entry that is not an http or https address with a host,
    // or a reciter with no entry, gives none.
    static QString getBseUrl(const QString& kind, unsigned chp = 1);
    // Base, download path, "?" and a number from 101 to 999 drawn anew; none when the kind has
    // no path or no base.
    static QString getDwnUrl(const QString& kind, unsigned chp, unsigned ver);
    // An absolute http or https address with a host.
    static bool webAddress(const QString& base);

    // The English reading stands for the summary: English interface, chapter translated.
    static bool englishReading(unsigned chp);
};
