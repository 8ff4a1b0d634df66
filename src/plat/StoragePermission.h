#pragma once

// The storage permission of a phone. A desktop grants it always, unless the configuration
// says it is refused (Cfg::storageDenied); tests can take it away to reach the branches that
// ask for it.
class StoragePermission {
public:
    static bool granted();
    static void request();
    static int requests();
    static void setGrantedForTests(bool on);
    // As the configuration says, nothing asked (tests).
    static void reset();
};
