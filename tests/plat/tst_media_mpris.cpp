/*
 * Checks that the process-wide Mpris object shows playback state and metadata on a session bus and
 * turns calls made there into callbacks. initTestCase has to run first: it starts the bus,
 * subscribes to the commands and connects the client to two signals. After that, player state goes
 * out and is read back through property() or gathered in signalsSeen, while client calls come in
 * and leave text in log. Both lists and the Mpris instance outlive a single test, so a test clears
 * a list before the step it measures.
 */
#include "plat/Mpris.h"
#include "plat/NativePlayer.h"
#include "TestBus.h"
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString PROPS = TestBus::PROPS;
const QString ROOT = TestBus::ROOT;
const QString PLAYER = TestBus::PLAYER;
}

// The app's MPRIS player on a private session bus (a dbus-daemon of the test's own), driven and
// read by a second connection as a desktop client would.
class TstMediaMpris : public QObject {
    Q_OBJECT
    TestBus bus;
    QStringList log; // the remote commands that reached the subscribers
    // PropertiesChanged and Seeked messages in order of arrival; both come through onSignal, and
    // member() tells them apart.
    QList<QDBusMessage> signalsSeen;

    QDBusConnection client() { return bus.client(); }
    QDBusMessage call(const QString& iface, const QString& method, const QVariantList& args = {})
    {
        return bus.call(iface, method, args);
    }
    QVariant property(const QString& iface, const QString& name) { return bus.property(iface, name); }
    QVariantMap metadata() { return bus.metadata(); }

private slots:
    // QtTest runs private slots without parameters as tests, so the parameter keeps this one out
    // of the run. It still has to be a slot, because QDBusConnection::connect finds it by its
    // signature; taking a QDBusMessage, it gets the whole message whatever arguments the signal
    // has.
    void onSignal(const QDBusMessage& m) { signalsSeen << m; }

    void initTestCase()
    {
        const QString failed = bus.start(); // before the app's first use of the session bus
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        Mpris* m = Mpris::instance();
        for (auto [cmd, name] : {std::pair{Mpris::Command::Play, "play"}, {Mpris::Command::Pause, "pause"},
                                 {Mpris::Command::SkipForward, "forward"}, {Mpris::Command::SkipBackward, "back"},
                                 {Mpris::Command::Position, "position"}}) {
            const QString n = QString::fromLatin1(name);
            // The number is logged for Position alone: 2.5 gives "position 2.5", while a play
            // gives just "play".
            const auto record = [this, n, cmd](double s) {
                log << (cmd == Mpris::Command::Position ? n + ' ' + QString::number(s) : n);
            };
            m->subscribe(cmd, this, record);
            m->subscribe(cmd, this, record); // once per owner: a second subscription adds nothing
        }
        QVERIFY(m->beginReceivingRemoteControlEvents());
        // A second call must succeed as well, although the service name is already held.
        QVERIFY(m->beginReceivingRemoteControlEvents());
        QVERIFY(client().interface()->isServiceRegistered(Mpris::SERVICE));
        QVERIFY(client().connect(Mpris::SERVICE, Mpris::PATH, PROPS, QStringLiteral("PropertiesChanged"), this,
                                 SLOT(onSignal(QDBusMessage))));
        QVERIFY(client().connect(Mpris::SERVICE, Mpris::PATH, PLAYER, QStringLiteral("Seeked"), this,
                                 SLOT(onSignal(QDBusMessage))));
    }

    void rootSaysWhoItIs()
    {
        QCOMPARE(property(ROOT, QStringLiteral("Identity")).toString(), QStringLiteral("Quranvelun"));
        // The desktop entry is the one the app names, read when asked.
        QGuiApplication::setDesktopFileName(QStringLiteral("invalid.example.Entry"));
        QCOMPARE(property(ROOT, QStringLiteral("DesktopEntry")).toString(), QStringLiteral("invalid.example.Entry"));
        // Compared as a QVariant on purpose: an invalid variant differs from QVariant(false),
        // while toBool() would turn it into false and hide a property that is not there.
        QCOMPARE(property(ROOT, QStringLiteral("CanQuit")), QVariant(false));
        QCOMPARE(property(ROOT, QStringLiteral("CanRaise")), QVariant(false));
        QCOMPARE(property(ROOT, QStringLiteral("HasTrackList")), QVariant(false));
        for (const char* can : {"CanPlay", "CanPause", "CanSeek", "CanGoNext", "CanGoPrevious", "CanControl"})
            QCOMPARE(property(PLAYER, QLatin1String(can)), QVariant(true));
    }

    // A real native player publishes its state; the now-playing details reach the bus with a
    // PropertiesChanged.
    void nowPlayingReachesTheBus()
    {
        NativePlayer p({true, true});
        QVERIFY(p.load(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/tone3s.mp3")));
        // Loading a file leaves the status alone; it is play() that changes it, and the next read
        // must already see that.
        QCOMPARE(property(PLAYER, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));
        QVERIFY(p.play());
        QCOMPARE(property(PLAYER, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        // The length becomes known some time after the play begins. The metadata below is built
        // from it, so going on at once could publish a length of 0.
        QTRY_VERIFY_WITH_TIMEOUT(p.duration() > 0, 10000);

        signalsSeen.clear();
        Mpris::NowPlaying np;
        np.title = QStringLiteral("2:255 - Qari");
        np.artist = QStringLiteral("A Reciter");
        np.artUrl = QUrl::fromLocalFile(QStringLiteral("/tmp/art.png"));
        np.currentTime = p.position();
        np.duration = p.duration();
        QVERIFY(Mpris::instance()->setNowPlaying(np));
        // Signals come in through the event loop, so their arrival has to be waited for.
        QTRY_VERIFY(!signalsSeen.isEmpty());
        const QDBusMessage changed = signalsSeen.first();
        QCOMPARE(changed.arguments().value(0).toString(), PLAYER);
        // The map of changed properties arrives as a packed QDBusArgument; qdbus_cast unpacks it,
        // where toMap() would give an empty map.
        const QVariantMap props = qdbus_cast<QVariantMap>(changed.arguments().value(1).value<QDBusArgument>());
        QVERIFY(props.contains(QStringLiteral("Metadata")));

        const QVariantMap md = metadata();
        QCOMPARE(md.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("2:255 - Qari"));
        QCOMPARE(md.value(QStringLiteral("xesam:artist")).toStringList(), QStringList{QStringLiteral("A Reciter")});
        QCOMPARE(md.value(QStringLiteral("mpris:artUrl")).toString(), QStringLiteral("file:///tmp/art.png"));
        // MPRIS counts in microseconds and the player in seconds: a duration of 3.0 has to read
        // 3000000 here.
        QCOMPARE(md.value(QStringLiteral("mpris:length")).toLongLong(), qint64(np.duration * 1e6));
        QCOMPARE(md.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(), Mpris::instance()->trackId());
        QVERIFY(property(PLAYER, QStringLiteral("Position")).toLongLong() >= 0);

        QVERIFY(p.pause());
        QCOMPARE(property(PLAYER, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
        // A seek of the player: Seeked with the new position.
        signalsSeen.clear();
        QVERIFY(p.seek(1.5));
        QTRY_VERIFY(!signalsSeen.isEmpty());
        QCOMPARE(signalsSeen.first().member(), QStringLiteral("Seeked"));
        // The player is paused, so the position cannot run on between the seek and the signal: 1.5
        // s is exactly 1500000.
        QCOMPARE(signalsSeen.first().arguments().value(0).toLongLong(), 1500000);
        p.destroy();
        QCOMPARE(property(PLAYER, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));
    }

    void remoteCommandsReachTheSubscribers_data()
    {
        QTest::addColumn<Mpris::Status>("status");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QStringList>("expect");
        const QString id = QStringLiteral("current"); // replaced by the current track id
        QTest::newRow("Play") << Mpris::Paused << "Play" << QVariantList{} << QStringList{"play"};
        QTest::newRow("Pause") << Mpris::Playing << "Pause" << QVariantList{} << QStringList{"pause"};
        // PlayPause has no subscriber command of its own; the status set by the test decides
        // whether it arrives as a pause or a play.
        QTest::newRow("PlayPause while playing") << Mpris::Playing << "PlayPause" << QVariantList{} << QStringList{"pause"};
        QTest::newRow("PlayPause while paused") << Mpris::Paused << "PlayPause" << QVariantList{} << QStringList{"play"};
        QTest::newRow("Next") << Mpris::Playing << "Next" << QVariantList{} << QStringList{"forward"};
        QTest::newRow("Previous") << Mpris::Playing << "Previous" << QVariantList{} << QStringList{"back"};
        QTest::newRow("SetPosition") << Mpris::Paused << "SetPosition" << QVariantList{id, qlonglong(2500000)}
                                     << QStringList{"position 2.5"};
        QTest::newRow("SetPosition, another track") << Mpris::Paused << "SetPosition"
                                                    << QVariantList{QStringLiteral("/org/quranvelun/track/999"), qlonglong(1000000)}
                                                    << QStringList{};
        // The test sets a length of 3 s, so 99 s lies past the end and the command is dropped, not
        // held to the end.
        QTest::newRow("SetPosition past the end") << Mpris::Paused << "SetPosition" << QVariantList{id, qlonglong(99000000)}
                                                  << QStringList{};
        // Seek is relative to the 1 s set by the test: 1000000 microseconds more gives 2 s. In the
        // next row 1 - 9 gives -8 s, which is held to 0 and still delivered.
        QTest::newRow("Seek forward") << Mpris::Paused << "Seek" << QVariantList{qlonglong(1000000)} << QStringList{"position 2"};
        QTest::newRow("Seek before the start") << Mpris::Paused << "Seek" << QVariantList{qlonglong(-9000000)}
                                               << QStringList{"position 0"};
    }
    void remoteCommandsReachTheSubscribers()
    {
        QFETCH(Mpris::Status, status);
        QFETCH(QString, method);
        QFETCH(QVariantList, args);
        QFETCH(QStringList, expect);
        Mpris* m = Mpris::instance();
        QVERIFY(m->setNowPlaying({QStringLiteral("1:7 - Com."), QStringLiteral("Author"), {}, 1.0, 3.0}));
        m->setPlaybackStatus(status);
        m->seeked(1.0);
        // The rows are built before setNowPlaying runs, so the current track's id can be filled in
        // only here. The other track's id is wrapped too, since SetPosition takes an object path
        // and a plain string would not match its signature.
        if (!args.isEmpty() && args.first() == QStringLiteral("current"))
            args[0] = QVariant::fromValue(QDBusObjectPath(m->trackId()));
        else if (method == QLatin1String("SetPosition"))
            args[0] = QVariant::fromValue(QDBusObjectPath(args.first().toString()));
        log.clear();
        const QDBusMessage r = call(PLAYER, method, args);
        // A command that is ignored, such as a SetPosition for another track, still gets a normal
        // reply and not an error.
        QCOMPARE(r.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(log, expect);
    }

    void aGoneOwnerHearsNothing()
    {
        auto* owner = new QObject;
        int calls = 0;
        Mpris::instance()->subscribe(Mpris::Command::SkipForward, owner, [&](double) { ++calls; });
        delete owner;
        log.clear();
        QCOMPARE(call(PLAYER, QStringLiteral("Next")).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(calls, 0);
        // The suite's own subscriber to the same command did hear it, so the zero above comes from
        // the deleted owner and not from a call that never arrived.
        QCOMPARE(log, QStringList{"forward"});
    }
};

QTEST_MAIN(TstMediaMpris)
#include "tst_media_mpris.moc"
