// The media module: the engine of MediaEngine.h on Qt Multimedia, loaded by the app when it
// first plays a file.
#include "plat/MediaEngine.h"
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>

namespace {
class QtMediaEngine final : public MediaEngine {
public:
    // The parent owns both Qt objects, while events is kept as a bare pointer and must outlive
    // every signal of the player.
    QtMediaEngine(QObject* parent, Events* events)
        : player(new QMediaPlayer(parent)), output(new QAudioOutput(parent))
    {
        player->setAudioOutput(output);
        // With the player as context, the connection ends when the player does. Only two states
        // are told apart; the rest, such as buffering, arrive as Other.
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [events](QMediaPlayer::MediaStatus s) {
            events->statusChanged(s == QMediaPlayer::LoadedMedia  ? Loaded
                                  : s == QMediaPlayer::EndOfMedia ? Ended
                                                                  : Other);
        });
        QObject::connect(player, &QMediaPlayer::durationChanged, player,
                         [events](qint64 ms) { events->durationChanged(ms); });
        QObject::connect(player, &QMediaPlayer::positionChanged, player,
                         [events](qint64 ms) { events->positionChanged(ms); });
        QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                         [events](QMediaPlayer::Error, const QString& text) { events->fault(text); });
    }

    ~QtMediaEngine() override
    {
        // Signals are cut before the stop, so stopping sends no more events to a receiver that may
        // be going away itself.
        if (player) {
            player->disconnect();
            player->stop();
        }
        delete player.data();
        delete output.data();
    }

    void setSource(const QUrl& url) override { player->setSource(url); }
    QUrl source() const override { return player->source(); }
    void play() override { player->play(); }
    void pause() override { player->pause(); }
    void stop() override { player->stop(); }
    void setPosition(qint64 ms) override { player->setPosition(ms); }
    qint64 position() const override { return player->position(); }
    qint64 duration() const override { return player->duration(); }
    void setPlaybackRate(double rate) override { player->setPlaybackRate(rate); }

private:
    // The parent may delete these first. The pointers then turn null and the destructor has
    // nothing left to delete.
    QPointer<QMediaPlayer> player;
    QPointer<QAudioOutput> output;
};
} // namespace

// C linkage keeps the name unmangled, so the loader can look it up. The engine itself has no
// parent: whoever calls this must delete it.
extern "C" Q_DECL_EXPORT MediaEngine* quranvelun_media_engine(QObject* parent, MediaEngine::Events* events)
{
    return new QtMediaEngine(parent, events);
}
