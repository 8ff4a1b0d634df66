#pragma once
#include <QObject>

class MediaPlayer;
class QTemporaryFile;

// The sleep timer's alarm: the app's short bundled sound (:/sounds/alarm.mp3, three beeps of
// 880 Hz in 1.25 s, made with sox and lame), played once through the media layer.
// One for the run (instance()).
class Alarm : public QObject {
    Q_OBJECT
public:
    static Alarm* instance(); // nullptr when no application object exists
    static inline const char* RESOURCE = ":/sounds/alarm.mp3";

    void play();             // from its start; again from the start while it sounds
    bool isPlaying() const { return sounding; }

signals:
    void finished();
    void error(const QString& message);

private:
    explicit Alarm(QObject* parent);
    MediaPlayer* eng = nullptr;
    QTemporaryFile* copy = nullptr; // the sound as a file, gone with the alarm
    bool sounding = false;
};
