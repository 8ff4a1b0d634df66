#pragma once

// Reads the system's font configuration on a thread of its own from the start of the process.
// The configuration's first reading parses its files and loads the cache of every font folder:
// several milliseconds that would otherwise fall on the first text laid out, on the UI thread,
// while the first screen is being built. The app's fonts wait for the reading before their first
// use, so it is never done twice.
class FontWarmUp {
public:
    // Starts the reading, once; first thing in main, before the application object.
    static void start();
    // Returns once the reading has ended; at once when it was never started.
    static void wait();
};
