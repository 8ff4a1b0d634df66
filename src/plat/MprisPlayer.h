/*
 * Forwards bus calls and property reads to Mpris and keeps no playback state itself, so a read
 * gives the value of that moment. Seeks come back out as a signal relayed from Mpris.
 */
#pragma once
#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QVariantMap>

class Mpris;

// The MPRIS Player interface of the app's player: the remote commands and the now-playing state,
// all read from and passed to Mpris.
class MprisPlayer : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate)
    Q_PROPERTY(double MinimumRate READ minimumRate)
    Q_PROPERTY(double MaximumRate READ maximumRate)
    Q_PROPERTY(double Volume READ volume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(bool CanGoNext READ yes)
    Q_PROPERTY(bool CanGoPrevious READ yes)
    Q_PROPERTY(bool CanPlay READ yes)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanSeek READ yes)
    Q_PROPERTY(bool CanControl READ yes)
public:
    explicit MprisPlayer(Mpris* parent);
    QString playbackStatus() const;
    double rate() const;
    // Rate has no WRITE accessor, so the bus can read this range but not set a rate.
    double minimumRate() const { return 1.0; }
    double maximumRate() const { return 1.375; }
    double volume() const { return 1.0; }
    qlonglong position() const;
    QVariantMap metadata() const;
    // Shared getter of the six Can properties.
    bool yes() const { return true; }

public slots:
    // The slot names are the method names seen on the bus; renaming one breaks its callers.
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    void Seek(qlonglong Offset);
    void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position);
    void OpenUri(const QString& Uri);

signals:
    void Seeked(qlonglong Position);

private:
    // Also the QObject parent, which deletes this adaptor.
    Mpris* m;
};
