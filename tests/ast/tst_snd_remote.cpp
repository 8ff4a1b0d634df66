#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Sel.h"
#include "ast/ShwPlayer.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Mpris.h"
#include "plat/Xml.h"
#include "TestBus.h"
#include "TestEnv.h"
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace {
constexpr unsigned CH = 103;
}

// The reader's playback as the desktop sees and drives it: its own native driver publishes
// the verse on a private session bus, and a client reads the details and sends the commands
// that media keys, the sound menu or playerctl send.
class TstSndRemote : public QObject {
    Q_OBJECT
    TestBus bus;
    std::unique_ptr<TestEnv> env;
    QStringList seen;

    bool waitFor(const QString& payload, int n = 1, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return seen.count(payload) >= n; }, ms);
    }
    QString status() { return bus.property(TestBus::PLAYER, QStringLiteral("PlaybackStatus")).toString(); }
    bool send(const QString& method, const QVariantList& args = {})
    {
        return bus.call(TestBus::PLAYER, method, args).type() == QDBusMessage::ReplyMessage;
    }

private slots:
    void initTestCase()
    {
        const QString failed = bus.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    void init()
    {
        env = std::make_unique<TestEnv>();
        seen.clear();
        Evt::e.add(Evt::SND_EVENT, this, [this] { seen << Evt::txt; });
    }
    void cleanup()
    {
        Evt::e.remove(Evt::SND_EVENT, this);
        env.reset();
    }

    void desktopDrivesTheReader()
    {
        QFile table(QStringLiteral(QV_SOURCE_DIR "/dta/pge/shw/txt.xml")); // the table that ships
        QVERIFY(table.open(QIODevice::ReadOnly));
        Dta::pge.insert("shw", Xml::parse(table.readAll()));
        Snd::ntvPly = true;
        Stn::lng = "en";
        Stn::shwTyp = Snd::TYPE_TAF;
        Stn::plyCon = "No";
        Sel::chpNum = CH;
        Sel::verNum = 1;
        const QString f = Fil::find(CH, 1);
        QDir().mkpath(QFileInfo(f).absolutePath());
        QVERIFY(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/tone3s.mp3"), f));

        Snd::load(CH, 1);
        QVERIFY(waitFor(Snd::SND_STARTED_TO_PLAY));
        // The details come 550 ms after the load, the commands are heard from 500 ms on.
        QTRY_COMPARE_WITH_TIMEOUT(bus.metadata().value("xesam:title").toString(), QString("103:1 - Com."), 20000);
        const QVariantMap md = bus.metadata();
        QVERIFY(md.value("mpris:length").toLongLong() > 2500000);
        const QUrl art(md.value("mpris:artUrl").toString());
        QVERIFY(art.isLocalFile());
        QVERIFY(!QImage(art.toLocalFile()).isNull());
        QCOMPARE(status(), QString("Playing"));

        QVERIFY(send("Pause"));
        QVERIFY(waitFor(Snd::SND_PAUSE));
        QCOMPARE(status(), QString("Paused"));
        QVERIFY(Snd::isPause);

        QVERIFY(send("Play"));
        QVERIFY(waitFor(Snd::SND_PLAY));
        QCOMPARE(status(), QString("Playing"));

        const QString track = bus.metadata().value("mpris:trackid").value<QDBusObjectPath>().path();
        QVERIFY(send("SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(2000000)}));
        QVERIFY(waitFor(Snd::SND_PLAY, 2));
        QVERIFY(ShwPlayer::position() >= 1900);

        // The skips move 15 s: back to the start of this short verse, then on to its end.
        QVERIFY(send("Previous"));
        QVERIFY(waitFor(Snd::SND_PLAY, 3));
        QVERIFY(ShwPlayer::position() < 1500);
        QVERIFY(send("Next"));
        QVERIFY(waitFor(Snd::SND_STOP, 1, 10000));
        QVERIFY(Snd::isPause);
        QCOMPARE(seen.count(Snd::SND_ERROR), 0);
    }
};

QTEST_MAIN(TstSndRemote)
#include "tst_snd_remote.moc"
