#include "plat/MprisPlayer.h"
#include "plat/Mpris.h"

MprisPlayer::MprisPlayer(Mpris* parent) : QDBusAbstractAdaptor(parent), m(parent)
{
    connect(m, &Mpris::seekedUs, this, &MprisPlayer::Seeked);
}

QString MprisPlayer::playbackStatus() const { return m->playbackStatus(); }
double MprisPlayer::rate() const { return m->rate(); }
qlonglong MprisPlayer::position() const { return m->positionUs(); }
QVariantMap MprisPlayer::metadata() const { return m->metadata(); }

void MprisPlayer::Play() { m->dispatch(Mpris::Command::Play); }
void MprisPlayer::Pause() { m->dispatch(Mpris::Command::Pause); }
void MprisPlayer::PlayPause() { m->remotePlayPause(); }
// The app has no stop command of its own: a stop from the desktop pauses.
void MprisPlayer::Stop() { m->dispatch(Mpris::Command::Pause); }
void MprisPlayer::Next() { m->dispatch(Mpris::Command::SkipForward); }
void MprisPlayer::Previous() { m->dispatch(Mpris::Command::SkipBackward); }
void MprisPlayer::Seek(qlonglong Offset) { m->remoteSeek(Offset); }
void MprisPlayer::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position)
{
    m->remoteSetPosition(TrackId.path(), Position);
}
// No address can be opened: the list of schemes is empty.
void MprisPlayer::OpenUri(const QString&) {}
