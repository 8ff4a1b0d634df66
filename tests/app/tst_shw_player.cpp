#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/_toast/Toast.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/car/Car.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/player/Snd1.h"
#include "app/shw/bdy/player/Snd2.h"
#include "app/shw/bdy/player/Spd.h"
#include "app/shw/bdy/player/Stp.h"
#include "app/shw/bdy/player/TimNow.h"
#include "ast/Dta.h"
#include "ast/Dwn.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Hlp.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "plat/MediaPlayer.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include "TestHttpServer.h"
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <optional>

using namespace shw;

namespace {
// A chapter of three verses.
constexpr unsigned CH = 103;

Shw* reader() { return dynamic_cast<Shw*>(App::thsPge()); }
Player* player() { return reader()->bdy->player; }
Brd* board() { return player()->brd; }

QByteArray fixture(const char* name) { return TestEnv::mediaFixture(name); }

void store(unsigned ver, const QByteArray& bytes, const QString& kind = QString())
{
    const QString f = Fil::find(CH, ver, kind);
    QDir().mkpath(QFileInfo(f).absolutePath());
    QFile out(f);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

Shw* openAt(unsigned chp, unsigned ver)
{
    TestApp::openReader(chp, ver);
    return reader();
}

// A finger down and up on a point of the clip (its middle unless given), through the window.
void tap(TestApp& app, Clip* c, std::optional<QPointF> local = std::nullopt)
{
    const QPointF in = local ? *local : c->boundingRect().center();
    const QPoint at = app.main->mapFromScene(c->mapToScene(in));
    QTest::mousePress(app.main->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(app.main->viewport(), Qt::LeftButton, {}, at);
}

bool waitFor(const std::function<bool()>& done, int ms = 15000) { return TestApp::waitFor(done, ms); }

// Playback has started and the board is up, the connecting cover's fade-out over (it takes
// touches while it fades).
bool boardUp()
{
    if (!waitFor([] { return !Snd::isPause && board()->isVisible(); }))
        return false;
    TestApp::run(600);
    return true;
}

// What the panel stands at, read from the parts' own states (a cover fading out already
// counts as hidden).
struct State {
    bool car = false;     // the car-mode buttons answer
    bool brd = false;
    bool sldRuns = false;
    bool plyTaps = false; // the board's play/pause answers
    bool brdCvr = false;
    bool topCvr = false;
    bool operator==(const State&) const = default;
};

State now()
{
    Player* p = player();
    return {reader()->bdy->car->playPause->isActive(), p->brd->isVisible(), p->brd->bar->sld->opacity() == 1,
            p->brd->plyPus->isActive(), p->brdCvr->isShown(), p->topCvr->isShown()};
}

QString str(const State& s)
{
    return QString("car %1 brd %2 sld %3 ply %4 brdCvr %5 topCvr %6")
        .arg(s.car).arg(s.brd).arg(s.sldRuns).arg(s.plyTaps).arg(s.brdCvr).arg(s.topCvr);
}

const State LOADING{false, false, false, false, true, false};
const State PLAYING{true, true, true, true, false, false};
const State PAUSED{true, true, false, true, false, false};
const State STOPPED{false, true, false, false, false, false};
const State IDLE{false, false, false, false, false, true};

// One notice as the panel took it: the state before and after the reader's handler.
struct Seen {
    QString event, payload;
    State before, after;
    bool same = false;     // the download's verse is the verse played
    bool session = false;
    bool typSet = false;
    QString icon, cover;
    bool moving = false; // continuous play was moving on to the next verse
};

// Listens after the reader (which subscribed at its opening), so each record holds the
// state the reader's handler has just given.
class Recorder {
public:
    explicit Recorder(QObject* owner) : owner(owner)
    {
        last = now();
        for (const QString& e : {Evt::SND_EVENT, Evt::DWN_EVENT})
            Evt::e.add(e, owner, [this, e] {
                Seen s{e, Evt::txt, last, now(), Dwn::ver == Snd::ver, Snd::playSession, Sel::shwTypSet,
                       board()->plyPus->currentLabel(), player()->brdCvr->lbl->text(), Snd::moving};
                last = s.after;
                seen << s;
            });
    }
    ~Recorder()
    {
        Evt::e.remove(Evt::SND_EVENT, owner);
        Evt::e.remove(Evt::DWN_EVENT, owner);
    }
    bool has(const QString& payload, qsizetype from = 0) const
    {
        return std::any_of(seen.begin() + std::min(from, seen.size()), seen.end(),
                           [&](const Seen& s) { return s.payload == payload; });
    }
    bool endsWith(const QString& payload) const { return !seen.isEmpty() && seen.last().payload == payload; }
    QList<Seen> seen;

private:
    QObject* owner;
    State last;
};

// The state the sound handler gives a payload, from the one before.
State soundRow(const Seen& s, const QString& plyCon)
{
    const QString& p = s.payload;
    // The board stands while continuous play moves on to the next verse.
    if (s.moving && (p == Snd::SND_PLAY_FINISHED || p == Snd::SND_LOAD || p == Snd::SND_DESTROY))
        return s.before;
    if (p == Snd::SND_LOAD)
        return LOADING;
    if (p == Snd::SND_STARTED_TO_PLAY || p == Snd::SND_PLAY)
        return PLAYING;
    if (p == Snd::SND_PAUSE)
        return PAUSED;
    if (p == Snd::SND_STOP)
        return plyCon == "No" ? STOPPED : s.before;
    return IDLE;
}

// The state the download handler gives a payload: the board and the covers only.
State downloadRow(const Seen& s)
{
    State r = s.before;
    const QString& p = s.payload;
    auto set = [&r](bool brd, bool brdCvr, bool topCvr) {
        r.brd = brd;
        r.brdCvr = brdCvr;
        r.topCvr = topCvr;
    };
    if ((p == Dwn::DWN_LOAD || p == Dwn::DWN_CONNECTED) && s.same)
        set(false, true, false);
    else if (p == Dwn::DWN_PROGRESS)
        set(!s.same && s.session, s.same || !s.session, false);
    else if ((p == Dwn::DWN_ERROR && s.same) || ((p == Dwn::DWN_ERROR || p == Dwn::DWN_SAVED) && !s.same && !s.session))
        r = IDLE; // nothing plays: the car-mode controls and the slider off too
    return r;
}
}

// The reader's player panel on the real audio engine: verse files from the audio store or
// from a server on this machine, played by the in-app and the native player.
class TstShwPlayer : public QObject {
    Q_OBJECT
    TestHttpServer* srv = nullptr;

    void serve(unsigned ver, const QByteArray& body, const QString& kind = Snd::TYPE_TAF)
    {
        srv->put(QUrl(Url::getDwnUrl(kind, CH, ver)).path(), body);
    }
    void serveSlowly(unsigned ver, int ms = 60)
    {
        TestHttpServer::Fault slow;
        slow.slowMs = ms;
        srv->setFault(QUrl(Url::getDwnUrl(Snd::TYPE_TAF, CH, ver)).path(), slow);
    }
    void fail(unsigned ver)
    {
        TestHttpServer::Fault missing;
        missing.status = 404;
        srv->setFault(QUrl(Url::getDwnUrl(Snd::TYPE_TAF, CH, ver)).path(), missing);
    }

private slots:
    void initTestCase()
    {
        // No session bus: the native player publishes nothing on this machine's desktop.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quranvelun-test-bus");
        srv = new TestHttpServer(this);
        QVERIFY(srv->start());
        qputenv("QURANVELUN_AUDIO", srv->base().toUtf8());
    }
    void init()
    {
        srv->clearFaults();
        srv->clearRequests();
    }
    void cleanup()
    {
        Snd::destroy();
        TestApp::run(300);
    }
    void cleanupTestCase() { qputenv("QURANVELUN_AUDIO", "http://127.0.0.1:9/"); }

    // Every row of the sound handler's table, from the notices of real sessions: a chapter heard
    // with continuous play (load, start, play, pause, play again, each verse's end, the stop at
    // the chapter's end that changes nothing, the in-app player's release); a verse heard
    // without it (the stopped board, then idle); a file that cannot be played (error, the
    // chosen-kind mark cleared); and the native player at the chapter's end (its reset).
    void soundRows()
    {
        TestApp app("en");
        Stn::plyCon = "Yes";
        for (unsigned v = 1; v <= 3; ++v)
            store(v, fixture("tone1s.mp3"));
        openAt(CH, 1);
        Recorder rec(this);
        const auto check = [&rec](const QString& plyCon, qsizetype from) {
            for (qsizetype i = from; i < rec.seen.size(); ++i) {
                const Seen& s = rec.seen.at(i);
                if (s.event != Evt::SND_EVENT)
                    continue;
                QVERIFY2(s.after == soundRow(s, plyCon), qPrintable(s.payload + ": " + str(s.after)));
                if (s.after.brd && s.after.plyTaps)
                    QCOMPARE(s.icon, s.payload == Snd::SND_PAUSE ? QString("play") : QString("pause"));
                if (s.payload == Snd::SND_ERROR)
                    QVERIFY(!s.typSet);
            }
        };

        Sel::shwTypSet = true;
        tap(app, player()->topCvr);
        QVERIFY(boardUp());
        tap(app, board()->plyPus);
        QVERIFY(Snd::isPause);
        tap(app, board()->plyPus);
        QVERIFY(!Snd::isPause);
        QVERIFY(waitFor([&] { return Snd::ver == 3 && rec.has(Snd::SND_STOP) && rec.endsWith(Snd::SND_DESTROY); }));
        QCOMPARE(Sel::verNum, 3u);
        TestApp::run(600); // the idle cover's fade-in
        check("Yes", 0);
        for (const QString& p : {Snd::SND_LOAD, Snd::SND_STARTED_TO_PLAY, Snd::SND_PLAY, Snd::SND_PAUSE,
                                 Snd::SND_PLAY_FINISHED, Snd::SND_STOP, Snd::SND_DESTROY})
            QVERIFY2(rec.has(p), qPrintable(p));

        // Without continuous play.
        Stn::plyCon = "No";
        qsizetype from = rec.seen.size();
        tap(app, player()->topCvr);
        QVERIFY(waitFor([&] { return rec.has(Snd::SND_STOP, from) && rec.endsWith(Snd::SND_DESTROY); }));
        const auto stop = std::find_if(rec.seen.begin() + from, rec.seen.end(),
                                       [](const Seen& s) { return s.payload == Snd::SND_STOP; });
        QVERIFY(stop != rec.seen.end());
        QCOMPARE(stop->after, STOPPED);
        check("No", from);
        TestApp::run(600);

        // A file that cannot be played.
        store(3, TestEnv::mp3Like(10) + fixture("corrupt.mp3"));
        from = rec.seen.size();
        tap(app, player()->topCvr);
        QVERIFY(waitFor([&] { return rec.has(Snd::SND_ERROR, from); }));
        QVERIFY(!Sel::shwTypSet);
        check("No", from);
        TestApp::run(600);
        QCOMPARE(now(), IDLE);

        // The native player at the chapter's end with continuous play.
        Snd::ntvPly = true;
        Stn::plyCon = "Yes";
        store(3, fixture("tone1s.mp3"));
        Sel::shwTypSet = true;
        from = rec.seen.size();
        tap(app, player()->topCvr);
        TestApp::run(250);
        Snd::litmusTest = false; // the native player's own check is another test's
        QVERIFY(waitFor([&] { return rec.has(Snd::SND_RESET, from); }));
        TestApp::run(300);
        check("Yes", from);
        QCOMPARE(now(), IDLE);
    }

    // Every row of the download handler's table: the verse played fetched from the server
    // (load, connected and progress put up the connecting cover with the percentage, saved
    // changes nothing), the next verse fetched ahead during playback (load and connected change
    // nothing, progress keeps the board up), a failed fetch ahead (nothing changes but the
    // chosen-kind mark), a fetch after the player failed (progress of another verse with no
    // session: the cover and its percentage), and the verse played failing (idle cover).
    void downloadRows()
    {
        TestApp app("en");
        Url::server1Failed = false;
        Stn::plyCon = "Yes";
        const QByteArray mp3 = fixture("tone1s.mp3");
        serve(1, fixture("tone3s.mp3"));
        serve(2, mp3);
        serveSlowly(1);
        serveSlowly(2, 500); // its progress comes once the verse before plays
        openAt(CH, 1);
        Recorder rec(this);
        const auto check = [&rec](qsizetype from) {
            for (qsizetype i = from; i < rec.seen.size(); ++i) {
                const Seen& s = rec.seen.at(i);
                if (s.event != Evt::DWN_EVENT)
                    continue;
                const QString what = s.payload + (s.same ? " same" : " other") + (s.session ? " session" : "");
                QVERIFY2(s.after == downloadRow(s), qPrintable(what + ": " + str(s.after)));
                if (s.payload == Dwn::DWN_PROGRESS && s.after.brdCvr)
                    QVERIFY2(s.cover.endsWith(" %"), qPrintable(s.cover));
                if (s.payload == Dwn::DWN_ERROR)
                    QVERIFY(!s.typSet);
            }
        };
        const auto seenAs = [&rec](const QString& payload, bool same, bool session) {
            return std::any_of(rec.seen.begin(), rec.seen.end(), [&](const Seen& s) {
                return s.payload == payload && s.same == same && s.session == session;
            });
        };

        Sel::shwTypSet = true;
        tap(app, player()->topCvr);
        QVERIFY(waitFor([&] { return seenAs(Dwn::DWN_SAVED, false, true); }));
        check(0);
        for (const QString& p : {Dwn::DWN_LOAD, Dwn::DWN_CONNECTED, Dwn::DWN_PROGRESS, Dwn::DWN_SAVED})
            QVERIFY2(seenAs(p, true, false), qPrintable(p + " of the verse played"));
        for (const QString& p : {Dwn::DWN_LOAD, Dwn::DWN_CONNECTED})
            QVERIFY2(seenAs(p, false, true) || seenAs(p, false, false), qPrintable(p + " of the verse ahead"));
        QVERIFY(seenAs(Dwn::DWN_PROGRESS, false, true));
        QVERIFY(std::any_of(rec.seen.begin(), rec.seen.end(), [](const Seen& s) {
            return s.payload == Dwn::DWN_PROGRESS && s.same && QRegularExpression("^[0-9]+ %$").match(s.cover).hasMatch();
        }));
        Snd::destroy();
        TestApp::run(300);

        // A fetch ahead that fails: only the mark changes.
        QFile::remove(Fil::find(CH, 2));
        fail(2);
        Sel::shwTypSet = true;
        qsizetype from = rec.seen.size();
        tap(app, player()->topCvr);
        QVERIFY(waitFor([&] { return rec.has(Dwn::DWN_ERROR, from); }));
        const auto failed = std::find_if(rec.seen.begin() + from, rec.seen.end(),
                                         [](const Seen& s) { return s.payload == Dwn::DWN_ERROR; });
        QVERIFY(!failed->same);
        QVERIFY(!Sel::shwTypSet);
        check(from);
        Snd::destroy();
        TestApp::run(300);

        // The player fails while the next verse is fetched: the fetch's progress shows on the
        // connecting cover.
        store(1, TestEnv::mp3Like(10) + fixture("corrupt.mp3"));
        srv->clearFaults();
        serveSlowly(2, 400); // its progress comes while no session runs
        Url::server1Failed = false; // the failure before moved the run to the fallback host
        Sel::shwTypSet = true;
        from = rec.seen.size();
        tap(app, player()->topCvr);
        QVERIFY(waitFor([&] { return seenAs(Dwn::DWN_SAVED, false, false) && rec.has(Snd::SND_ERROR, from); }));
        QVERIFY(seenAs(Dwn::DWN_PROGRESS, false, false));
        check(from);
        TestApp::run(600);
        // Once that fetch is saved nothing follows: the idle cover is back, not the last
        // percentage.
        QCOMPARE(now(), IDLE);
        Snd::destroy();
        TestApp::run(300);

        // The verse played cannot be fetched (the fallback host is a closed port).
        QFile::remove(Fil::find(CH, 3));
        fail(3);
        Sel::chpNum = CH;
        Sel::verNum = 3;
        Sel::shwTypSet = true;
        from = rec.seen.size();
        tap(app, player()->topCvr);
        QVERIFY(waitFor([&] { return rec.seen.size() > from && rec.seen.last().payload == Dwn::DWN_ERROR; }));
        QVERIFY(rec.seen.last().same);
        check(from);
        TestApp::run(600);
        QCOMPARE(now(), IDLE);
    }

    // The quick kind toggles: what each shows for each chosen kind, in both languages, and what
    // a touch does: the kind at once, the verse loaded again in it 0.75 s later.
    void kindToggles_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("toggle");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("fa");
        QTest::addColumn<QString>("sets");
        QTest::newRow("Taf, 1") << "Taf" << 1 << "Qari" << "تلاوت" << "Qry";
        QTest::newRow("Taf, 2") << "Taf" << 2 << "Sum." << "خلاصه" << "Ver";
        QTest::newRow("Ver, 1") << "Ver" << 1 << "Qari" << "تلاوت" << "Qry";
        QTest::newRow("Ver, 2") << "Ver" << 2 << "Com." << "کامل" << "Taf";
        QTest::newRow("Qry, 1") << "Qry" << 1 << "Sum." << "خلاصه" << "Ver";
        QTest::newRow("Qry, 2") << "Qry" << 2 << "Com." << "کامل" << "Taf";
    }
    void kindToggles()
    {
        QFETCH(QString, chosen);
        QFETCH(int, toggle);
        QFETCH(QString, en);
        QFETCH(QString, fa);
        QFETCH(QString, sets);
        for (const QString& lng : {QStringLiteral("fa"), QStringLiteral("en")}) {
            TestApp app(lng);
            Stn::shwTyp = chosen;
            Stn::plyCon = "No";
            for (const QString& kind : {Snd::TYPE_TAF, Snd::TYPE_VER, Snd::TYPE_QRY})
                store(1, fixture("tone3s.mp3"), kind);
            openAt(CH, 1);
            SndTgl* t = toggle == 1 ? static_cast<SndTgl*>(board()->snd1) : board()->snd2;
            QCOMPARE(t->lbl->text(), lng == "fa" ? fa : en);
            if (lng == "fa")
                continue;
            Sel::shwTypSet = true;
            tap(app, player()->topCvr);
            QVERIFY(boardUp());
            const QString before = Snd::fil;
            tap(app, t);
            QCOMPARE(Stn::shwTyp, sets);
            QCOMPARE(t->lbl->text(), lng == "fa" ? fa : en); // until the next refresh
            TestApp::run(740);
            QCOMPARE(Snd::fil, before);
            QVERIFY(!Snd::isPause);
            TestApp::run(20);
            QCOMPARE(Snd::fil, Fil::find(CH, 1, sets));
            QVERIFY(boardUp());
            QVERIFY(Sel::shwTypSet);
            // The board came back and shows the two kinds other than the new one.
            const QString other1 = board()->snd1->target(sets), other2 = board()->snd2->target(sets);
            QVERIFY(other1 != sets && other2 != sets && other1 != other2);
            QCOMPARE(board()->snd1->lbl->text(),
                     Dta::get("shw", {"sndSel", "short", SndTgl::element(other1)}));
            Snd::destroy();
            TestApp::run(300);
        }
    }

    void remainingTime_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("text"); // empty: the label stays
        QTest::newRow("nothing loaded") << 0.0 << 0.0 << "00:00";
        QTest::newRow("59.9 s") << 59900.0 << 0.0 << "00:59";
        QTest::newRow("60 s") << 61000.0 << 1000.0 << "01:00";
        QTest::newRow("65 s") << 65000.0 << 0.0 << "01:05";
        QTest::newRow("100 min") << 6000000.0 << 0.0 << "100:00";
        QTest::newRow("100 min 5 s") << 6005500.0 << 0.0 << "100:05";
        QTest::newRow("negative") << 0.0 << 1500.0 << "";
        QTest::newRow("undefined") << qQNaN() << 0.0 << "00:00";
        QTest::newRow("without end") << qInf() << 0.0 << "00:00";
    }
    void remainingTime()
    {
        QFETCH(double, duration);
        QFETCH(double, position);
        QFETCH(QString, text);
        const auto t = TimNow::text(duration, position);
        QCOMPARE(t.has_value(), !text.isEmpty());
        if (t)
            QCOMPARE(*t, text);
    }

    void barFraction_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("fraction");
        QTest::newRow("left edge") << 0.0 << 0.0;
        QTest::newRow("37.46 %") << 0.3746 * 440 << 0.374;
        QTest::newRow("half") << 220.0 << 0.5;
        QTest::newRow("just short of the end") << 439.9 << 0.999;
        QTest::newRow("right edge") << 440.0 << 1.0;
    }
    void barFraction()
    {
        QFETCH(double, x);
        QFETCH(double, fraction);
        QCOMPARE(Bar::fraction(x, 440), fraction);
    }

    // A touch on the bar while paused seeks to the touched fraction and plays from there; the
    // slider and the time follow each second, and stand still while the app is in the
    // background until the first tick after its return.
    void barSeeksAndTheSliderTicks()
    {
        TestApp app("en");
        Stn::plyCon = "No";
        store(1, fixture("tone20s.mp3")); // long enough not to end under a slow machine
        openAt(CH, 1);
        Sel::shwTypSet = true;
        tap(app, player()->topCvr);
        QVERIFY(boardUp());
        Sld* sld = board()->bar->sld;
        QVERIFY(sld->isTicking());
        tap(app, board()->plyPus);
        QVERIFY(waitFor([] { return board()->plyPus->currentLabel() == "play"; }));
        QVERIFY(!sld->isTicking());
        const double duration = Snd::duration();
        QVERIFY(duration > 2000);
        // Where the finger lands, in the bar's units, as the window's pixels give it.
        Bar* bar = board()->bar;
        const QPoint px = app.main->mapFromScene(bar->mapToScene(QPointF(0.2 * Bar::WIDTH, 0)));
        const double f = Bar::fraction(bar->mapFromScene(app.main->mapToScene(px)).x(), Bar::WIDTH);
        QVERIFY(f > 0.19 && f < 0.21);
        QTest::mousePress(app.main->viewport(), Qt::LeftButton, {}, px);
        QTest::mouseRelease(app.main->viewport(), Qt::LeftButton, {}, px);
        QVERIFY(qFuzzyCompare(Snd::plyPos, duration * f));
        QVERIFY(!Snd::isPause);
        QVERIFY(waitFor([] { return board()->plyPus->currentLabel() == "pause" && Snd::position() > 0; }));
        QVERIFY(sld->isTicking());
        // In the background: ticks change nothing.
        TestApp::run(1000);
        app.minimise(true);
        const QString label = board()->timNow->lbl->text();
        const qreal fill = sld->fillWidth();
        QTest::qWait(300);
        TestApp::run(2000);
        QCOMPARE(board()->timNow->lbl->text(), label);
        QCOMPARE(sld->fillWidth(), fill);
        app.minimise(false);
        TestApp::run(1000);
        TestApp::run(760);
        QVERIFY(sld->fillWidth() > fill || board()->timNow->lbl->text() != label);
    }

    // A reader that opens during playback shows the verse played and its panel: the playing
    // board; or, paused, the board with the slider dimmed and the "play" icons, also when the
    // last notice was one of a download.
    void restore_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("playing") << false;
        QTest::newRow("paused") << true;
    }
    void restore()
    {
        QFETCH(bool, paused);
        TestApp app("en");
        Stn::plyCon = paused ? "Yes" : "No";
        store(2, fixture("tone3s.mp3"));
        serve(3, fixture("tone1s.mp3"));
        serveSlowly(3, 300);
        openAt(CH, 2);
        Sel::shwTypSet = true;
        tap(app, player()->topCvr);
        QVERIFY(boardUp());
        if (paused) {
            // The last notice is the pause or, after it, the fetch ahead of the next verse saved:
            // either gives the paused board.
            tap(app, board()->plyPus);
            QVERIFY(waitFor([] { return QFileInfo::exists(Fil::find(CH, 3)) && !Dwn::inProgress; }));
        }
        Shw* before = reader();
        Sel::verNum = 1;
        Mov::fwd("shw");
        TestApp::run(600);
        QVERIFY(reader() != before);
        QCOMPARE(Sel::verNum, 2u);
        QCOMPARE(now(), paused ? PAUSED : PLAYING);
        QVERIFY(!player()->topCvr->isVisible() && !player()->brdCvr->isVisible());
        QCOMPARE(board()->plyPus->currentLabel(), paused ? QString("play") : QString("pause"));
        QCOMPARE(reader()->bdy->car->playPause->currentLabel(), board()->plyPus->currentLabel());
        QCOMPARE(Snd::isPause, paused);
    }

    // The native player given up: armed by the idle cover, nothing played (the selector was
    // closed with its back button), the sixth refresh still reads "00:00": the reader opens
    // again with the in-app player (stop, no speed), the history as it was, the setting saved,
    // and "Please try again" 1 s later. The check stays armed.
    void nativeGivenUp_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << "en" << "Please try again";
        QTest::newRow("Persian") << "fa" << "مجدد تلاش کنید";
    }
    void nativeGivenUp()
    {
        QFETCH(QString, lng);
        QFETCH(QString, message);
        TestApp app(lng);
        Snd::ntvPly = true;
        Shw* first = openAt(CH, 1);
        QVERIFY(board()->spd->isVisibleTo(board()) && !board()->stp->isVisibleTo(board()));
        const QStringList history = TestApp::history();
        tap(app, player()->topCvr);
        TestApp::run(800);
        QVERIFY(Snd::litmusTest);
        tap(app, player()->btnBck);
        TestApp::run(800);
        QVERIFY(player()->topCvr->isVisible());
        for (int i = 1; i < TimNow::JUDGED_AT; ++i) {
            first->update();
            TestApp::run(0);
            QCOMPARE(board()->timNow->cntr, i);
        }
        QCOMPARE(reader(), first);
        QVERIFY(Snd::ntvPly);
        first->update();
        TestApp::run(0);
        QVERIFY(reader() != first);
        QVERIFY(!Snd::ntvPly);
        QVERIFY(Snd::litmusTest);
        QCOMPARE(TestApp::history(), history);
        QCOMPARE(QString(app.env.storageFile("ZB73/fil/stn.txt")).split(',').value(3), QString("false"));
        TestApp::run(600);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QVERIFY(board()->stp->isVisibleTo(board()) && !board()->spd->isVisibleTo(board()));
        QVERIFY(TestApp::toastTexts().isEmpty());
        TestApp::run(400);
        QCOMPARE(TestApp::toastTexts(), QStringList{message});
    }

    // A native player that plays disarms the check at the sixth refresh; after that, arming
    // it again in the same reader is never judged there, only by the next reader's panel,
    // which counts from 0 (here opened while the verse is paused).
    void nativeWorksJudgedOncePerPanel()
    {
        TestApp app("en");
        Snd::ntvPly = true;
        Stn::plyCon = "No";
        store(1, fixture("tone3s.mp3"));
        Shw* first = openAt(CH, 1);
        Sel::shwTypSet = true;
        const auto start = [&app] {
            tap(app, player()->topCvr);
            TestApp::run(250);
            QVERIFY(Snd::litmusTest);
            // Only once the player knows the verse's length does the clock of the screens move on.
            QVERIFY(QTest::qWaitFor([] { return Snd::duration() > 0; }, 15000));
            TestApp::run(200);
            QCOMPARE(now(), PLAYING);
        };
        start();
        TimNow* t = board()->timNow;
        QCOMPARE(t->cntr, 3); // the board's show: its refresh twice, the slider's show once
        TestApp::run(1000);
        TestApp::run(1000);
        QVERIFY(Snd::litmusTest);
        TestApp::run(1000);
        QCOMPARE(t->cntr, 6);
        QVERIFY(!Snd::litmusTest);
        QCOMPARE(reader(), first);

        // Armed again in the same reader: counted on, never judged here.
        Snd::destroy();
        TestApp::run(300);
        QCOMPARE(now(), IDLE);
        start();
        TestApp::run(600);
        tap(app, board()->plyPus);
        TestApp::run(200);
        QCOMPARE(now(), PAUSED);
        for (int i = 0; i < 4; ++i)
            first->update();
        TestApp::run(3000);
        QVERIFY(t->cntr > 12);
        QVERIFY(Snd::litmusTest);
        QCOMPARE(reader(), first);
        QVERIFY(Snd::ntvPly);

        // The next reader judges, on the remaining time of the paused verse.
        Mov::fwd("shw");
        TestApp::run(600);
        QVERIFY(reader() != first);
        QCOMPARE(now(), PAUSED);
        QVERIFY(board()->timNow->cntr < TimNow::JUDGED_AT);
        TestApp::run(3000);
        QVERIFY(board()->timNow->cntr >= TimNow::JUDGED_AT);
        QVERIFY(!Snd::litmusTest);
        QVERIFY(Snd::ntvPly);
        QVERIFY(board()->spd->isVisibleTo(board()));
    }

    // A pause at a verse's end always wins over continuous play: the board shows paused and
    // nothing plays until play, which goes on where the pause was made or, when the verse had
    // ended first, at the next verse's start. "during the load": the verse has ended and the
    // next one is being handed to the player; "as it starts": it has been handed over and has
    // not reported its start yet; "the end after it": the pause came first, and the backend
    // reports the verse's end after it (it had reached the end before it took the pause).
    void pauseAtTheVerseEnd_data()
    {
        QTest::addColumn<bool>("native");
        QTest::addColumn<QString>("when");
        for (const bool native : {false, true})
            for (const char* when : {"during the load", "as it starts", "the end after it"})
                QTest::addRow("%s, %s", native ? "native" : "in-app", when) << native << QString(when);
    }
    void pauseAtTheVerseEnd()
    {
        QFETCH(bool, native);
        QFETCH(QString, when);
        const bool late = when == "the end after it";
        TestApp app("en");
        Stn::plyCon = "Yes";
        Snd::ntvPly = native;
        // The verse paused at its end in the last case is long enough not to end under a
        // slow machine before the pause.
        store(1, fixture(late ? "tone20s.mp3" : "tone1s.mp3"));
        store(2, fixture("tone3s.mp3"));
        store(3, fixture("tone1s.mp3"));
        openAt(CH, 1);
        Sel::shwTypSet = true;
        tap(app, player()->topCvr);
        TestApp::run(250);
        Snd::litmusTest = false; // the native player's own check is another test's
        QVERIFY(boardUp());
        // The verses loaded from here on. A listener after the controller's also reads the
        // last payload of its load once more, as the one the verse's end carried.
        QList<unsigned> loads;
        double at = -1; // the position of the verse paused when the pause is tapped
        Evt::e.add(Evt::SND_EVENT, this, [&] {
            if (Evt::txt != Snd::SND_LOAD || (!loads.isEmpty() && loads.last() == Snd::ver))
                return;
            loads << Snd::ver;
            if (when == "during the load" && loads.size() == 1) {
                at = 0; // the verse that will hold, not yet handed to the player
                tap(app, board()->plyPus);
            }
        });
        const auto off = qScopeGuard([this] { Evt::e.remove(Evt::SND_EVENT, this); });

        if (late) {
            QVERIFY(waitFor([] { return Snd::position() > 1000; }));
            tap(app, board()->plyPus);
            at = Snd::position();
            MediaPlayer::simulateEnd();
        } else {
            QVERIFY(waitFor([&] { return !loads.isEmpty(); }));
            if (when == "as it starts") {
                at = Snd::position();
                tap(app, board()->plyPus);
            }
        }
        QVERIFY(Snd::paused());
        TestApp::pass(1500);
        // The pause holds: the board paused, the verse where it was, nothing loaded since.
        const unsigned verse = late ? 1 : 2;
        QCOMPARE(now(), PAUSED);
        QCOMPARE(board()->plyPus->currentLabel(), QString("play"));
        QCOMPARE(Snd::ver, verse);
        QCOMPARE(Sel::verNum, verse);
        QCOMPARE(loads, late ? QList<unsigned>{} : QList<unsigned>{2});
        QVERIFY(Snd::paused());
        QVERIFY2(Snd::position() < at + 300, qPrintable(QString("%1 %2").arg(at).arg(Snd::position())));

        // Play goes on where the pause was made, or from the next verse's start.
        tap(app, board()->plyPus);
        QVERIFY(waitFor([&] { return !Snd::paused() && Snd::position() > at + 100; }));
        QCOMPARE(Snd::ver, verse);
        if (late)
            QVERIFY2(Snd::position() > at - 300, qPrintable(QString("%1 %2").arg(at).arg(Snd::position())));
        QVERIFY(waitFor([&] { return now() == PLAYING; }));
    }

    // The speed control: "Fast" at half opacity at the normal speed, "Nrml." at full opacity
    // after a touch; the speed lasts for the run and the next reader shows it.
    void speed()
    {
        TestApp app("en");
        Snd::ntvPly = true;
        Stn::plyCon = "No";
        store(1, fixture("tone3s.mp3"));
        openAt(CH, 1);
        Spd* s = board()->spd;
        QCOMPARE(s->lbl->text(), QString("Fast"));
        Sel::shwTypSet = true;
        tap(app, player()->topCvr);
        TestApp::run(250);
        Snd::litmusTest = false; // the native player's own check is another test's
        QVERIFY(boardUp());
        QCOMPARE(s->opacity(), 0.5);
        tap(app, s);
        QCOMPARE(Snd::speed, Spd::FAST);
        QCOMPARE(s->lbl->text(), QString("Nrml."));
        QCOMPARE(s->opacity(), 1.0);
        TestApp::run(800);
        QVERIFY(!Snd::isPause);
        Mov::fwd("shw");
        TestApp::run(600);
        QCOMPARE(board()->spd->lbl->text(), QString("Nrml."));
        tap(app, board()->spd);
        QCOMPARE(Snd::speed, 1.0);
        QCOMPARE(board()->spd->lbl->text(), QString("Fast"));
    }

    // The idle cover's touch starts the recitation's repeats anew; the stop control of the
    // in-app player ends the session and the idle cover comes back.
    void stop()
    {
        TestApp app("en");
        Stn::plyCon = "No";
        store(1, fixture("tone3s.mp3"));
        openAt(CH, 1);
        QVERIFY(board()->stp->isVisibleTo(board()) && !board()->spd->isVisibleTo(board()));
        Sel::shwTypSet = true;
        Snd::ttlPlayed = 2; // repeats of an earlier recitation
        tap(app, player()->topCvr);
        QVERIFY(boardUp());
        QCOMPARE(Snd::ttlPlayed, 0u);
        QVERIFY(!Snd::litmusTest); // armed only under the native player
        tap(app, board()->stp);
        QVERIFY(!Snd::playSession);
        TestApp::run(600);
        QCOMPARE(now(), IDLE);
        QVERIFY(player()->topCvr->isVisible() && !board()->isVisible());
    }
};

QTEST_MAIN(TstShwPlayer)
#include "tst_shw_player.moc"
