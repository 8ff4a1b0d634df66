#pragma once
#include <QString>

// The reader's player: passes every call on to the native driver (ShwNtv) or the in-app one
// (ShwLcl), chosen at each call by Snd::ntvPly. Positions and lengths in milliseconds.
class ShwPlayer {
public:
    static inline QString OflFil; // the file last handed to load

    // Starts the sleep timer when due, keeps the file, then the driver's load.
    static void load(const QString& file);
    static void play();
    static void pause();
    // onlyLcl: the in-app stop, then destroy. Otherwise the native stop alone (the player
    // stays loaded) or the in-app stop and then destroy.
    static void stop(bool onlyLcl = false);
    static void seek(double ms);
    static void setSpeed(double rate);
    // ">" 15 s on from the position, anything else 15 s back.
    static void move(const QString& sign);
    // Stops the sleep timer, then the driver's destroy.
    static void destroy();
    static double duration();
    static double position();

    // A driver could not load or play the file: a file of the audio store is removed so that
    // the next play of its verse fetches it again.
    static void dropBadFile();
    // No file, both drivers back at their start, nothing of theirs still to come (tests).
    static void reset();
};
