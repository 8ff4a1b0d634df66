#pragma once
#include "plat/LocalSound.h"
#include "plat/SoundChannel.h"
#include <QPointer>
#include <QString>
#include <functional>

// What the reader's and the package screen's in-app drivers share: one sound of local sound
// playback per load, a new channel at each start, reports on the bus at once. Milliseconds.
class LclDriver {
public:
    struct Hooks {
        std::function<void()> loaded;                         // the file's length is known
        std::function<void(const QString& message)> failed;   // the file cannot be played
        std::function<void()> ended;                          // the sound played to its end
    };
    struct Payloads {
        QString play, pause, destroy;
    };

    // heldAtStart: the run starts with a sound held, so its first load destroys first.
    LclDriver(QString event, Payloads payloads, bool heldAtStart, Hooks hooks);

    // Destroys first when a sound is held; then a new sound, loading the file.
    void load(const QString& file);
    // Each true when it acted. From Snd::plyPos; only while paused and with a sound that has
    // a channel.
    bool play();
    bool pause();
    // Stops the channel without a report; true when it had played.
    bool stopChannel();
    // Ignored at or past the end.
    bool seek(double ms);
    void destroy();
    bool hasSound() const { return snd; }
    double duration() const;
    double position() const;
    // Back to the start of a run, nothing still to come.
    void clear();

private:
    QString ev;
    Payloads pay;
    bool heldStart;
    Hooks h;
    bool held;
    QPointer<LocalSound> snd;     // the sound of the latest load
    QPointer<SoundChannel> chan;  // its latest channel; none while only the placeholder stands
    bool placeholder = false;     // the channel of a load that has not started yet
};
