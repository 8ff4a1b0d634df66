/*
 * Keeps the playback state as a position, the time it was taken and a rate, and works out the
 * current position from these on request. The setters update that state and, once the object is
 * published, announce it on the bus. Commands travel the other way: the bus adaptors call in, and
 * dispatch() hands them to the subscribed handlers. A command changes no state here, so the
 * playing side has to report the result through the setters.
 */
#include "plat/Mpris.h"
#include "plat/Clock.h"
#include "plat/Log.h"
#include "plat/MprisPlayer.h"
#include "plat/MprisRoot.h"
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <algorithm>

namespace {
const QString PLAYER_IFACE = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString NO_TRACK = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
}

Mpris::Mpris(QObject* parent) : QObject(parent)
{
    // Both adaptors have to be children of this object before registerObject() runs, since
    // ExportAdaptors exports the adaptors it finds there. The parent also deletes them.
    new MprisRoot(this);
    new MprisPlayer(this);
}

Mpris* Mpris::instance()
{
    // The application object owns the instance; the QPointer turns null when it is deleted, so a
    // late call gets nullptr rather than a dangling pointer.
    static QPointer<Mpris> one;
    if (!one && QCoreApplication::instance())
        one = new Mpris(QCoreApplication::instance());
    return one;
}

void Mpris::subscribe(Command c, QObject* owner, Handler fn)
{
    if (!owner || !fn)
        return;
    // The first handler for a command and owner stays; a later one is dropped, not swapped in.
    for (const Sub& s : subs)
        if (s.cmd == c && s.owner == owner)
            return;
    subs.push_back({c, owner, std::move(fn)});
}

void Mpris::dispatch(Command c, double seconds)
{
    std::erase_if(subs, [](const Sub& s) { return s.owner.isNull(); });
    // A copy: a handler may subscribe, or delete an owner.
    const std::vector<Sub> now = subs;
    // The owner is checked again here because an earlier handler in this same loop may have
    // deleted it.
    for (const Sub& s : now)
        if (s.cmd == c && !s.owner.isNull())
            s.fn(c == Command::Position ? seconds : 0.0);
}

bool Mpris::beginReceivingRemoteControlEvents()
{
    if (published)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // A later call tries the bus again, but the warning is logged once.
        if (!triedBus)
            qCWarning(lcMedia) << "MPRIS: no session bus; no remote commands this run";
        triedBus = true;
        return false;
    }
    triedBus = true;
    if (!bus.registerObject(PATH, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcMedia) << "MPRIS: cannot publish" << PATH;
        return false;
    }
    // A second instance of the app takes a name of its own, as MPRIS players do.
    if (!bus.registerService(SERVICE)
        && !bus.registerService(SERVICE + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid()))) {
        qCWarning(lcMedia) << "MPRIS: cannot claim" << SERVICE << bus.lastError().message();
        // Takes the object back so that a later call can register the path afresh.
        bus.unregisterObject(PATH);
        return false;
    }
    published = true;
    return true;
}

double Mpris::positionS() const
{
    double p = now.currentTime;
    if (st == Playing)
        p += double(Clock::ms() - nowAt) / 1000.0 * rt;
    if (now.duration > 0)
        p = std::min(p, now.duration);
    return std::max(0.0, p);
}

qint64 Mpris::positionUs() const { return qint64(positionS() * 1e6); }

QString Mpris::trackId() const
{
    return track > 0 ? QStringLiteral("/org/quranvelun/track/") + QString::number(track) : NO_TRACK;
}

QVariantMap Mpris::metadata() const
{
    QVariantMap m;
    m.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackId())));
    // Before the first setNowPlaying() the map holds just the NoTrack id.
    if (track == 0)
        return m;
    m.insert(QStringLiteral("xesam:title"), now.title);
    m.insert(QStringLiteral("xesam:artist"), QStringList{now.artist});
    if (!now.artUrl.isEmpty())
        m.insert(QStringLiteral("mpris:artUrl"), now.artUrl.toString());
    m.insert(QStringLiteral("mpris:length"), qint64(now.duration * 1e6));
    return m;
}

QString Mpris::playbackStatus() const
{
    switch (st) {
    case Playing: return QStringLiteral("Playing");
    case Paused: return QStringLiteral("Paused");
    case Stopped: break;
    }
    return QStringLiteral("Stopped");
}

bool Mpris::setNowPlaying(const NowPlaying& np)
{
    // A changed title counts as a new track and gets a new id; new details under the same title
    // keep it. The first call moves off 0 even with an empty title.
    if (np.title != now.title || track == 0)
        ++track;
    now = np;
    nowAt = Clock::ms();
    changed({QStringLiteral("Metadata"), QStringLiteral("PlaybackStatus"), QStringLiteral("Rate")});
    return published;
}

void Mpris::setPlaybackStatus(Status s)
{
    if (s == st)
        return;
    // The position is fixed under the old status before st changes; otherwise time spent paused
    // would count as played after a resume.
    now.currentTime = positionS();
    nowAt = Clock::ms();
    st = s;
    changed({QStringLiteral("PlaybackStatus")});
}

void Mpris::setRate(double r)
{
    if (r == rt || r <= 0)
        return;
    // Time already elapsed is counted at the old rate. After 10 s at 1.0 and 4 s at 1.25 the
    // position is 15 s; without this step it would be 17.5 s.
    now.currentTime = positionS();
    nowAt = Clock::ms();
    rt = r;
    changed({QStringLiteral("Rate")});
}

void Mpris::seeked(double seconds)
{
    now.currentTime = std::max(0.0, seconds);
    nowAt = Clock::ms();
    if (published)
        emit seekedUs(positionUs());
}

void Mpris::changed(const QStringList& props)
{
    if (!published)
        return;
    QVariantMap values;
    for (const QString& p : props) {
        if (p == QLatin1String("Metadata"))
            values.insert(p, metadata());
        else if (p == QLatin1String("PlaybackStatus"))
            values.insert(p, playbackStatus());
        else if (p == QLatin1String("Rate"))
            values.insert(p, rt);
    }
    QDBusMessage msg = QDBusMessage::createSignal(PATH, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                  QStringLiteral("PropertiesChanged"));
    // The last list, of properties invalidated without a value, is empty because the new values
    // are sent along.
    msg << PLAYER_IFACE << values << QStringList();
    QDBusConnection::sessionBus().send(msg);
}

// Stopped counts as not playing, so the toggle then sends Play.
void Mpris::remotePlayPause() { dispatch(st == Playing ? Command::Pause : Command::Play); }

void Mpris::remoteSeek(qint64 offsetUs)
{
    // The offset is relative and may be negative: at 3 s, an offset of -5000000 asks for 0.
    dispatch(Command::Position, std::max(0.0, positionS() + double(offsetUs) / 1e6));
}

void Mpris::remoteSetPosition(const QString& id, qint64 positionUs)
{
    // As MPRIS asks: a stale track id, or a position outside the track, is ignored.
    if (id != trackId() || positionUs < 0 || (now.duration > 0 && double(positionUs) > now.duration * 1e6))
        return;
    dispatch(Command::Position, double(positionUs) / 1e6);
}
