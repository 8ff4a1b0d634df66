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

    static QString getOfflineMp3Path(const QString& kind, unsigned chp, unsigned ver);
    static QString getOnlineMp3Path(const QString& kind, unsigned chp, unsigned ver);
    static QString getOfflineQryFolder(const QString& name);
    static QString getBseUrl(const QString& kind, unsigned chp = 1);
    static QString getDwnUrl(const QString& kind, unsigned chp, unsigned ver);

    // The English reading stands for the summary: English interface, chapter translated.
    static bool englishReading(unsigned chp);
};
