/*
 * Plays one bundled sound through a media player that is built on the first play() and kept. That
 * call also copies the resource to a temporary file and loads it; the player's ready signal starts
 * the sound, and its ended or error signal clears the sounding flag and is passed on. Once the
 * player is ready, a further call only rewinds and plays.
 */
#include "plat/Alarm.h"
#include "plat/Log.h"
#include "plat/MediaPlayer.h"
#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryFile>
#include <QUrl>

Alarm::Alarm(QObject* parent) : QObject(parent) {}

Alarm* Alarm::instance()
{
    // The application object owns the alarm and deletes it; the QPointer then turns null instead
    // of dangling.
    static QPointer<Alarm> one;
    if (!one && QCoreApplication::instance())
        one = new Alarm(QCoreApplication::instance());
    return one;
}

void Alarm::play()
{
    if (!eng) {
        eng = new MediaPlayer(this);
        connect(eng, &MediaPlayer::ready, this, [this] { eng->play(); });
        connect(eng, &MediaPlayer::ended, this, [this] {
            sounding = false;
            emit finished();
        });
        connect(eng, &MediaPlayer::error, this, [this](const QString& msg) {
            qCWarning(lcMedia) << "alarm:" << msg;
            sounding = false;
            emit error(msg);
        });
    }
    sounding = true;
    if (eng->isReady()) {
        eng->seek(0);
        eng->play();
        return;
    }
    // The backend cannot tell the length of a stream from a resource: it plays a file copy.
    if (!copy) {
        copy = QTemporaryFile::createNativeFile(QString::fromLatin1(RESOURCE));
        if (!copy) {
            sounding = false;
            qCWarning(lcMedia) << "alarm: cannot copy" << RESOURCE;
            emit error(QStringLiteral("no alarm sound"));
            return;
        }
        copy->setParent(this);
    }
    eng->load(QUrl::fromLocalFile(copy->fileName()));
}
