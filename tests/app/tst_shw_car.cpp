#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/car/Car.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/hdr/Hdr.h"
#include "ast/Dwn.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Hlp.h"
#include "ast/Sel.h"
#include "ast/ShwPlayer.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "TestApp.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace shw;

namespace {
Shw* reader() { return dynamic_cast<Shw*>(App::thsPge()); }
Car* car() { return reader()->bdy->car; }

QByteArray fixture(const char* name) { return TestEnv::mediaFixture(name); }

// The verse's complete commentary in the audio store.
void store(unsigned chp, unsigned ver, const char* name)
{
    const QString f = Fil::audioRoot() + Url::getOfflineMp3Path(Snd::TYPE_TAF, chp, ver);
    QDir().mkpath(QFileInfo(f).absolutePath());
    QFile out(f);
    QVERIFY(out.open(QIODevice::WriteOnly));
    const QByteArray bytes = fixture(name);
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(out.write(bytes), bytes.size());
}

Shw* openAt(unsigned chp, unsigned ver)
{
    TestApp::openReader(chp, ver);
    return reader();
}

void tap(TestApp& app, Clip* c) { app.tap(c); }

void send(const QString& name, const QString& payload)
{
    Evt::send(name, payload);
    TestApp::run(300);
}

// The three buttons together: 1 active (full opacity, listening), 0 inactive (half opacity,
// deaf), -1 mixed.
int buttons()
{
    int on = 0, off = 0;
    for (Btn* b : QList<Btn*>{car()->secPrv, car()->playPause, car()->secNxt}) {
        if (b->isActive() && b->opacity() == 1)
            ++on;
        else if (!b->isActive() && b->opacity() == 0.5)
            ++off;
    }
    return on == 3 ? 1 : off == 3 ? 0 : -1;
}

QString icon() { return car()->playPause->currentLabel(); }

// Playback of a stored verse started as the idle cover's tap starts it, on the player asked
// for; waits until it plays and its reports have arrived.
bool playing(unsigned chp, unsigned ver, bool native)
{
    Snd::ntvPly = native;
    Sel::shwTypSet = true;
    Snd::load(chp, ver);
    if (!QTest::qWaitFor([] {
            TestApp::run(20);
            return !Snd::isPause;
        }, 15000))
        return false;
    TestApp::run(300); // the native player's reports
    return Evt::txt == Snd::SND_PLAY || Evt::txt == Snd::SND_STARTED_TO_PLAY;
}
}

// The reader's car-mode controls over the real audio engine: how the reader's audio reports
// set them, growing and shrinking with car mode, play/pause and the 15 s skips.
class TstShwCar : public QObject {
    Q_OBJECT

private slots:
    // The native player's remote-command centre stays off any session bus of this machine.
    void initTestCase() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quranvelun-test-bus"); }
    void cleanup()
    {
        Snd::destroy();
        TestApp::run(600);
    }

    // The reader's table for the controls: each audio report after another, with continuous
    // play on or off; download reports never touch them.
    void reportTable_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("plyCon");
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("icon");
        const QString play = Snd::SND_PLAY, pause = Snd::SND_PAUSE, load = Snd::SND_LOAD;
        QTest::newRow("load") << play << load << "Yes" << 0 << "pause";
        QTest::newRow("started to play") << load << Snd::SND_STARTED_TO_PLAY << "Yes" << 1 << "pause";
        QTest::newRow("started to play after a pause") << pause << Snd::SND_STARTED_TO_PLAY << "Yes" << 1 << "pause";
        QTest::newRow("play") << pause << play << "Yes" << 1 << "pause";
        QTest::newRow("pause") << play << pause << "Yes" << 1 << "play";
        QTest::newRow("stop, continuous play off") << play << Snd::SND_STOP << "No" << 0 << "pause";
        QTest::newRow("stop, continuous play on") << pause << Snd::SND_STOP << "Yes" << 1 << "play";
        QTest::newRow("stop, continuous play on, after a load") << load << Snd::SND_STOP << "Yes" << 0 << "pause";
        QTest::newRow("reset") << pause << Snd::SND_RESET << "Yes" << 0 << "play";
        QTest::newRow("destroy") << play << Snd::SND_DESTROY << "Yes" << 0 << "pause";
        QTest::newRow("error") << play << Snd::SND_ERROR << "Yes" << 0 << "pause";
        QTest::newRow("play finished") << pause << Snd::SND_PLAY_FINISHED << "Yes" << 0 << "play";
        QTest::newRow("another text") << play << "snd_Other" << "Yes" << 0 << "pause";
        QTest::newRow("download load") << play << "dwn:" + Dwn::DWN_LOAD << "Yes" << 1 << "pause";
        QTest::newRow("download progress") << pause << "dwn:" + Dwn::DWN_PROGRESS << "Yes" << 1 << "play";
        // The verse played failed to download: nothing plays, so the controls go off.
        QTest::newRow("download error") << play << "dwn:" + Dwn::DWN_ERROR << "Yes" << 0 << "pause";
        QTest::newRow("download progress, controls off") << load << "dwn:" + Dwn::DWN_PROGRESS << "Yes" << 0 << "pause";
    }
    void reportTable()
    {
        QFETCH(QString, before);
        QFETCH(QString, payload);
        QFETCH(QString, plyCon);
        QFETCH(int, active);
        QFETCH(QString, icon);
        TestApp app("en");
        openAt(1, 1);
        QCOMPARE(buttons(), 0);
        Stn::plyCon = plyCon;
        // The icon each row starts from: "pause" after a play, "play" after a pause.
        send(Evt::SND_EVENT, Snd::SND_PLAY);
        if (before == Snd::SND_PAUSE)
            send(Evt::SND_EVENT, Snd::SND_PAUSE);
        send(Evt::SND_EVENT, before);
        Snd::ver = Dwn::ver = 4;
        if (payload.startsWith("dwn:"))
            send(Evt::DWN_EVENT, payload.mid(4));
        else
            send(Evt::SND_EVENT, payload);
        QCOMPARE(buttons(), active);
        QCOMPARE(::icon(), icon);
    }

    // Car mode from the header's button grows the panel in and shrinks it away, whatever
    // plays; the buttons keep their state through both, and playback goes on.
    void growAndShrink_data()
    {
        QTest::addColumn<QString>("state"); // of playback when car mode is switched
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("icon");
        QTest::newRow("nothing playing") << "idle" << 0 << "play";
        QTest::newRow("playing") << "playing" << 1 << "pause";
        QTest::newRow("paused") << "paused" << 1 << "play";
    }
    void growAndShrink()
    {
        QFETCH(QString, state);
        QFETCH(int, active);
        QFETCH(QString, icon);
        TestApp app("en");
        Stn::plyCon = "No";
        store(103, 1, "tone20s.mp3");
        Shw* r = openAt(103, 1);
        if (state != "idle")
            QVERIFY(playing(103, 1, false));
        if (state == "paused") {
            Snd::pause();
            TestApp::run(300);
        }
        const bool paused = Snd::isPause;
        Car* c = car();
        QVERIFY(!c->isVisible());
        tap(app, r->hdr->bCar);
        QCOMPARE(Stn::carMod, QString("On"));
        QVERIFY(c->isVisible());
        TestApp::run(250);
        QVERIFY(c->scaleX() > 0 && c->scaleX() < 1);
        QVERIFY(c->opacity() > 0 && c->opacity() < 1);
        TestApp::run(300);
        QCOMPARE(c->scaleX(), 1.0);
        QCOMPARE(c->opacity(), 1.0);
        QCOMPARE(buttons(), active);
        QCOMPARE(::icon(), icon);
        // Nothing playing: taps on the buttons do nothing.
        if (state == "idle") {
            for (Clip* b : QList<Clip*>{c->secPrv, c->playPause, c->secNxt})
                tap(app, b);
            TestApp::run(300);
            QCOMPARE(Snd::chp, 0u);
            QVERIFY(Snd::isPause);
            QCOMPARE(c->playPause->tintAmount(), 0.0);
        }
        TestApp::run(800); // the button's lock
        tap(app, r->hdr->bCar);
        QCOMPARE(Stn::carMod, QString("Off"));
        TestApp::run(250);
        QVERIFY(c->isVisible() && c->scaleX() > 0 && c->scaleX() < 1);
        TestApp::run(300);
        QVERIFY(!c->isVisible());
        QCOMPARE(buttons(), active);
        QCOMPARE(Snd::isPause, paused);
    }

    // Play/pause on touch-down, by the engine's state at that moment, with its tint; the icon
    // follows the player's report. Under both players, and a new verse shows "pause" when it
    // starts, also after a pause in the verse before.
    void playPause_data()
    {
        QTest::addColumn<bool>("native");
        QTest::newRow("in-app player") << false;
        QTest::newRow("native player") << true;
    }
    void playPause()
    {
        QFETCH(bool, native);
        TestApp app("en", false);
        app.env.putStorage("ZB73/fil/stn.txt", "en,1,No,false,On,S3,50,Taf,arfa,true,0,Yes");
        app.start();
        store(103, 1, "tone20s.mp3");
        store(103, 2, "tone3s.mp3");
        openAt(103, 1);
        Car* c = car();
        QVERIFY(c->isVisible());
        QCOMPARE(buttons(), 0);
        QVERIFY(playing(103, 1, native));
        QCOMPARE(buttons(), 1);
        QCOMPARE(icon(), QString("pause"));

        tap(app, c->playPause);
        QVERIFY(Snd::isPause);
        QCOMPARE(icon(), native ? QString("pause") : QString("play")); // the native report comes later
        TestApp::run(250);
        QVERIFY(qAbs(c->playPause->tintAmount() - 0.66) < 0.01);
        TestApp::run(100);
        QCOMPARE(icon(), QString("play"));
        TestApp::run(500);
        QCOMPARE(c->playPause->tintAmount(), 0.0);

        tap(app, c->playPause);
        QVERIFY(!Snd::isPause);
        TestApp::run(300);
        QCOMPARE(icon(), QString("pause"));
        QCOMPARE(Evt::txt, Snd::SND_PLAY);

        // Paused, then the reader's next verse: destroyed first, the new verse started again.
        tap(app, c->playPause);
        TestApp::run(300);
        QCOMPARE(icon(), QString("play"));
        Snd::destroy();
        TestApp::run(300);
        QCOMPARE(buttons(), 0);
        QVERIFY(playing(103, 2, native));
        QCOMPARE(buttons(), 1);
        QCOMPARE(icon(), QString("pause"));
    }

    // The skips act when their press ends: 15 s on or back from the position of that moment,
    // and a paused player plays on from there.
    void skips_data()
    {
        QTest::addColumn<bool>("native");
        QTest::addColumn<bool>("paused");
        QTest::newRow("in-app, playing") << false << false;
        QTest::newRow("in-app, paused") << false << true;
        QTest::newRow("native, paused") << true << true;
    }
    void skips()
    {
        QFETCH(bool, native);
        QFETCH(bool, paused);
        TestApp app("en", false);
        app.env.putStorage("ZB73/fil/stn.txt", "en,1,No,false,On,S3,50,Taf,arfa,true,0,Yes");
        app.start();
        store(103, 1, "tone20s.mp3");
        openAt(103, 1);
        Car* c = car();
        QVERIFY(playing(103, 1, native));
        if (paused) {
            tap(app, c->playPause);
            TestApp::run(300);
            QCOMPARE(icon(), QString("play"));
        }
        const double from = ShwPlayer::position();
        QVERIFY(from < 4000);
        tap(app, c->secNxt);
        TestApp::run(200);
        QCOMPARE(Snd::isPause, paused); // the press first
        TestApp::run(300);
        QVERIFY(!Snd::isPause);
        QCOMPARE(icon(), QString("pause"));
        QVERIFY2(QTest::qWaitFor([&] { return ShwPlayer::position() >= from + 14000; }, 10000),
                 qPrintable(QString::number(ShwPlayer::position())));
        QVERIFY(ShwPlayer::position() < 20000);

        const double on = ShwPlayer::position();
        tap(app, c->secPrv);
        TestApp::run(500);
        QVERIFY(!Snd::isPause);
        QVERIFY2(QTest::qWaitFor([&] {
                     const double at = ShwPlayer::position();
                     return at > 0 && at < on - 10000;
                 }, 10000),
                 qPrintable(QString::number(ShwPlayer::position())));
        QCOMPARE(buttons(), 1);
    }
};

QTEST_MAIN(TstShwCar)
#include "tst_shw_car.moc"
