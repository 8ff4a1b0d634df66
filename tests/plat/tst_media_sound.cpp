#include "plat/LocalSound.h"
#include "plat/MediaPlayer.h"
#include "plat/SoundChannel.h"
#include <QSignalSpy>
#include <QtTest>

namespace {
QUrl fixture(const char* name)
{
    return QUrl::fromLocalFile(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/") + QLatin1String(name));
}
}

// Local sound playback over real playback of small MP3 files, headless.
class TstMediaSound : public QObject {
    Q_OBJECT
private slots:
    void loadCompletesOnlyWithItsLength()
    {
        LocalSound s;
        QSignalSpy done(&s, &LocalSound::loadComplete), err(&s, &LocalSound::loadError);
        QCOMPARE(s.play(0), nullptr); // nothing to start before the load
        s.load(fixture("tone1s.mp3"));
        QCOMPARE(s.length(), 0);
        qint64 atComplete = -1;
        connect(&s, &LocalSound::loadComplete, this, [&] { atComplete = s.length(); });
        QVERIFY(done.wait(10000));
        QVERIFY2(atComplete > 900 && atComplete < 1300, qPrintable(QString::number(atComplete)));
        QVERIFY(s.isLoaded());
        QCOMPARE(err.count(), 0);
    }

    void loadErrors_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("missing file") << fixture("none.mp3");
        QTest::newRow("random bytes") << fixture("corrupt.mp3");
        QTest::newRow("not a file address") << QUrl(QStringLiteral("http://127.0.0.1:9/x.mp3"));
    }
    void loadErrors()
    {
        QFETCH(QUrl, url);
        LocalSound s;
        QSignalSpy done(&s, &LocalSound::loadComplete), err(&s, &LocalSound::loadError);
        s.load(url);
        QVERIFY(err.wait(MediaPlayer::PREROLL_LIMIT_MS + 5000));
        QCOMPARE(err.count(), 1);
        QCOMPARE(done.count(), 0);
        QCOMPARE(s.length(), 0);
        QCOMPARE(s.play(0), nullptr);
    }

    // Each start gives a new channel; a stopped or retired channel keeps its position, its stop
    // does nothing and it never completes; only the current channel completes.
    void everyStartIsANewChannel()
    {
        LocalSound s;
        QSignalSpy done(&s, &LocalSound::loadComplete);
        s.load(fixture("tone3s.mp3"));
        QVERIFY(done.wait(10000));
        SoundChannel* first = s.play(0);
        QVERIFY(first);
        QSignalSpy firstEnd(first, &SoundChannel::soundComplete);
        QTRY_VERIFY_WITH_TIMEOUT(first->position() > 300, 10000);
        first->stop();
        const qsizetype endedBefore = firstEnd.count(); // a busy machine may let it reach its end
        const qint64 held = first->position();
        QVERIFY(!first->isPlaying());
        QTest::qWait(300);
        QCOMPARE(first->position(), held);

        // On from where the first stopped; from the start when a busy machine let the first
        // play to its end before the stop.
        const qint64 from = held < s.length() - 1000 ? held : 0;
        SoundChannel* second = s.play(from);
        QVERIFY(second && second != first);
        QCOMPARE(second->generation(), first->generation() + 1);
        QCOMPARE(s.generation(), second->generation());
        QSignalSpy secondEnd(second, &SoundChannel::soundComplete);
        first->stop(); // an old channel's stop leaves the new one playing
        QVERIFY(second->isPlaying());
        QCOMPARE(first->position(), held);
        QTRY_VERIFY_WITH_TIMEOUT(second->position() > from + 200 || !secondEnd.isEmpty(), 10000);
        QVERIFY(!secondEnd.isEmpty() || secondEnd.wait(10000));
        QVERIFY(second->position() > s.length() - 150);
        QCOMPARE(firstEnd.count(), endedBefore); // nothing of the first after its stop
        // Again after the end, from a position below 0, which starts at 0.
        SoundChannel* third = s.play(-500);
        QVERIFY(third);
        QSignalSpy thirdEnd(third, &SoundChannel::soundComplete);
        QTRY_VERIFY_WITH_TIMEOUT(third->position() > 0, 10000);
        QVERIFY(third->position() < 1500);
        third->stop();
        QTest::qWait(200);
        QCOMPARE(thirdEnd.count(), 0);
    }

    // The end of a channel that a newer start has replaced goes nowhere.
    void theEndOfAReplacedChannelIsDropped()
    {
        LocalSound s;
        QSignalSpy done(&s, &LocalSound::loadComplete);
        s.load(fixture("tone1s.mp3"));
        QVERIFY(done.wait(10000));
        SoundChannel* old = s.play(s.length() + 500); // past the end: just before it
        QVERIFY(old);
        QSignalSpy oldEnd(old, &SoundChannel::soundComplete);
        QVERIFY(oldEnd.wait(10000));
        SoundChannel* nearEnd = s.play(s.length() - 20);
        QSignalSpy nearEndEnd(nearEnd, &SoundChannel::soundComplete);
        SoundChannel* current = s.play(0);
        QSignalSpy currentEnd(current, &SoundChannel::soundComplete);
        QVERIFY(currentEnd.wait(10000));
        QCOMPARE(nearEndEnd.count(), 0);
        QCOMPARE(oldEnd.count(), 1);
        QCOMPARE(currentEnd.count(), 1);
    }

    void aNewLoadRetiresTheChannel()
    {
        LocalSound s;
        QSignalSpy done(&s, &LocalSound::loadComplete);
        s.load(fixture("tone1s.mp3"));
        QVERIFY(done.wait(10000));
        SoundChannel* ch = s.play(0);
        QSignalSpy end(ch, &SoundChannel::soundComplete);
        s.load(fixture("tone3s.mp3"));
        QVERIFY(!ch->isPlaying());
        QVERIFY(done.wait(10000));
        QVERIFY(s.length() > 2800);
        QTest::qWait(1200); // past the first file's end
        QCOMPARE(end.count(), 0);
    }
};

QTEST_MAIN(TstMediaSound)
#include "tst_media_sound.moc"
