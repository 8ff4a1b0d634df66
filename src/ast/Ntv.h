#pragma once

// The reader's text table can switch the native player off per platform.
class Ntv {
public:
    // Reads player/allowNativeIOS and player/allowNativeAndroid of the reader's table; "no"
    // for the running system turns the native player off for the run.
    static void check();
};
