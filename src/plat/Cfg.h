#pragma once
#include <QString>

// Build-time configuration, each value overridable by an environment variable of the same
// name: the hosts of the app's site and audio, the connectivity probe's site, the name of the
// operating system, and whether the native media player counts as supported.
class Cfg {
public:
    static QString site();              // QURANVELUN_SITE, ends in "/"
    static QString audio();             // QURANVELUN_AUDIO
    static QString audioTafFallback();  // QURANVELUN_AUDIO_TAF_FALLBACK
    static QString audioVerFallback();  // QURANVELUN_AUDIO_VER_FALLBACK
    static QString probe();             // QURANVELUN_PROBE
    // Addresses the help pages link to: the recitation audio site and the commentary podcast's page.
    static QString audioSite();         // QURANVELUN_AUDIO_SITE
    static QString podcast();           // QURANVELUN_PODCAST
    // The About screen's links and contact address, by name ("INTRO_FA", "INTRO_EN",
    // "KES_WEBSITE", "KES_FACEBOOK", "KES_YOUTUBE", "KES_TELEGRAM", "CONTACT"):
    // QURANVELUN_<name>; empty when not set.
    static QString link(const QString& name);
    static QString osName();            // QURANVELUN_OS, else the running system's name
    static bool nativePlayerSupported(); // QURANVELUN_NATIVE_PLAYER ("0"/"1"), else the test below
    // QURANVELUN_THIS_MACHINE_ONLY ("1"): every fetch of an address off this machine fails as if
    // there were no network (the tests set it, so that no data table sends them elsewhere).
    static bool thisMachineOnly();
    // QURANVELUN_STORAGE_DENIED ("1"): the storage permission counts as refused, as on a phone
    // whose user took it away (for trying the app's answer to it by hand on a desktop).
    static bool storageDenied();

    // Tests set values directly; an empty text goes back to the environment or the default.
    static void setSite(const QString& v);
    static void setProbe(const QString& v);
    static void setOsName(const QString& v);
};
