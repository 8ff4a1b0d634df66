// Reader audio figures, on the real engine and the system's clock: from the action of the tap
// that starts playback ("snd_Load", after the button's press) to the first sound heard (the
// first advance of the playing position), for a verse in the audio store and for one fetched
// from a server on this machine (about 100 KB); and under continuous play the gap heard between
// the end of one verse and the next verse's first sound, the next verses stored, and fetched
// ahead while the one before plays. Both player routes: the in-app driver and the native
// driver; on a desktop the native driver may fail and fall back to the in-app one, and each
// route's figures come only from the runs that used it (their count is printed). Every figure
// is a median and a maximum over those runs; where a time goes is broken down by the steps the
// engine and the media backend take.
//
// The steps are read off the bus ("snd_Event", "dwn_Event") and off the backend's own player
// objects (QMediaPlayer), which an application event filter finds as they are made; the
// playing position is polled every millisecond. The server (the tests' TestHttpServer) runs on
// the app's own thread, as the tests have it. Nothing is touched but 127.0.0.1. Needs Debian's
// lame for its MP3 files. Run: build/bench/bench_audio (about 40 s).
#include "TestApp.h"
#include "TestHttpServer.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/sndSel/SndSel.h"
#include "ast/Dwn.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Hlp.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "plat/Cfg.h"
#include "plat/Clock.h"
#include "plat/MediaPlayer.h"
#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

using namespace shw;

namespace {

QElapsedTimer clk;
double now() { return clk.nsecsElapsed() / 1e6; }

// One step seen, at its moment; who is the backend player it belongs to, if any.
struct Ev {
    double t;
    QString tag;
    const QObject* who = nullptr;
};
std::vector<Ev> evs;
void note(const QString& tag, const QObject* who = nullptr) { evs.push_back({now(), tag, who}); }

// Finds the backend's player objects as the engine makes them, notes their steps, and polls
// their position: "sound" the first time one plays with its position past 0.
class Spy : public QObject {
public:
    Spy()
    {
        poll.setTimerType(Qt::PreciseTimer);
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [this] { look(); });
        poll.start();
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The engine makes a new QMediaPlayer, a child of its MediaPlayer, for each load; it is
        // still being made here, so it is picked up from the event loop.
        if (e->type() == QEvent::ChildAdded && qobject_cast<MediaPlayer*>(o)) {
            note(QStringLiteral("engine"), o);
            QPointer<QObject> owner(o);
            QMetaObject::invokeMethod(this, [this, owner] { adopt(owner); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    struct Seen {
        QPointer<QMediaPlayer> mp;
        bool sounded = false;
    };
    std::vector<Seen> seen;
    QTimer poll;

    void adopt(QObject* owner)
    {
        if (!owner)
            return;
        for (QMediaPlayer* mp : owner->findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly)) {
            if (std::any_of(seen.begin(), seen.end(), [mp](const Seen& s) { return s.mp == mp; }))
                continue;
            seen.push_back({mp, false});
            note(QStringLiteral("set up"), mp);
            connect(mp, &QMediaPlayer::mediaStatusChanged, this, [mp](QMediaPlayer::MediaStatus s) {
                if (s == QMediaPlayer::EndOfMedia)
                    note(QStringLiteral("eof"), mp);
            });
            connect(mp, &QMediaPlayer::durationChanged, this, [mp](qint64 d) {
                if (d > 0)
                    note(QStringLiteral("duration"), mp);
            });
            connect(mp, &QMediaPlayer::playbackStateChanged, this, [mp](QMediaPlayer::PlaybackState s) {
                if (s == QMediaPlayer::PlayingState)
                    note(QStringLiteral("playing"), mp);
            });
        }
    }

    void look()
    {
        seen.erase(std::remove_if(seen.begin(), seen.end(), [](const Seen& s) { return !s.mp; }), seen.end());
        for (Seen& s : seen)
            if (!s.sounded && s.mp->playbackState() == QMediaPlayer::PlayingState && s.mp->position() > 0) {
                s.sounded = true;
                note(QStringLiteral("sound"), s.mp);
            }
    }
};

// Runs the event loop until the condition holds or the time is up; never sleeps.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
void settle(int ms)
{
    waitFor([] { return false; }, ms);
}

// A moment not seen.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
bool has(double t) { return !std::isnan(t); }

// The first step of that tag at or after the moment (none after no moment), of any player but
// the one given.
double first(const QString& tag, double after, const QObject* notOf = nullptr)
{
    if (!has(after))
        return NONE;
    for (const Ev& e : evs)
        if (e.t >= after && e.tag == tag && (!notOf || e.who != notOf))
            return e.t;
    return NONE;
}
bool seen(const QString& tag, double after) { return has(first(tag, after)); }
int countOf(const QString& tag, double after)
{
    return int(std::count_if(evs.begin(), evs.end(), [&](const Ev& e) { return e.t >= after && e.tag == tag; }));
}

Shw* reader() { return dynamic_cast<Shw*>(App::thsPge()); }
Player* player() { return reader()->bdy->player; }

void tap(TestApp& app, Clip* c)
{
    const QPoint at = app.main->mapFromScene(c->mapToScene(c->boundingRect().center()));
    QTest::mousePress(app.main->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(app.main->viewport(), Qt::LeftButton, {}, at);
}

// A named column of figures, in milliseconds; a run without the step gives none.
struct Col {
    explicit Col(const QString& n) : name(n) {}
    QString name;
    std::vector<double> v;
    void add(double from, double to)
    {
        if (has(from) && has(to))
            v.push_back(to - from);
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

QTextStream out(stdout);

QString fig(const std::vector<double>& v)
{
    if (v.empty())
        return QStringLiteral("(no figure)");
    return QStringLiteral("median %1 ms, max %2 ms, runs %3")
        .arg(median(v), 0, 'f', 1)
        .arg(*std::max_element(v.begin(), v.end()), 0, 'f', 1)
        .arg(v.size());
}

QString list(const std::vector<double>& v)
{
    QStringList s;
    for (double x : v)
        s << QString::number(x, 'f', 1);
    return s.join(QLatin1Char(' '));
}

void print(const QString& title, const Col& main, double goal, const std::vector<Col>& parts)
{
    const bool met = !main.v.empty() && median(main.v) <= goal && *std::max_element(main.v.begin(), main.v.end()) <= goal;
    out << "  " << title << ": " << fig(main.v) << " (goal " << goal << " ms: " << (met ? "met" : "MISSED") << ")\n";
    out << "    each run: " << list(main.v) << "\n";
    for (const Col& c : parts)
        out << "    " << c.name.leftJustified(50, QLatin1Char(' ')) << fig(c.v) << "\n";
    out.flush();
}

// A tone as a constant-bit-rate MP3, made by Debian's lame from raw PCM.
QByteArray tone(const QString& dir, const QString& name, double seconds, double hz)
{
    const int rate = 44100;
    QByteArray pcm;
    const int n = int(seconds * rate);
    pcm.resize(n * 2);
    for (int i = 0; i < n; ++i) {
        const qint16 s = qint16(std::lround(9000 * std::sin(2 * M_PI * hz * i / rate)));
        pcm[2 * i] = char(s & 0xff);
        pcm[2 * i + 1] = char((s >> 8) & 0xff);
    }
    const QString raw = dir + '/' + name + QStringLiteral(".raw"), mp3 = dir + '/' + name + QStringLiteral(".mp3");
    QFile f(raw);
    if (!f.open(QIODevice::WriteOnly) || f.write(pcm) != pcm.size())
        return {};
    f.close();
    QProcess lame;
    lame.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-r"), QStringLiteral("-s"),
                                        QStringLiteral("44.1"), QStringLiteral("--bitwidth"), QStringLiteral("16"),
                                        QStringLiteral("--signed"), QStringLiteral("--little-endian"),
                                        QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"),
                                        QStringLiteral("128"), raw, mp3});
    if (!lame.waitForFinished(20000) || lame.exitCode() != 0)
        return {};
    QFile m(mp3);
    return m.open(QIODevice::ReadOnly) ? m.readAll() : QByteArray();
}

// The bench's verses: chapter 1, its verse 4 played alone, verses 4 to 7 under continuous play.
constexpr unsigned CHP = 1, VER = 4, LAST = 7;

QString stored(unsigned v) { return Fil::find(CHP, v, Snd::TYPE_TAF); }
QString served(unsigned v) { return QUrl(Url::getDwnUrl(Snd::TYPE_TAF, CHP, v)).path(); }

void store(unsigned v, const QByteArray& body)
{
    QDir().mkpath(QFileInfo(stored(v)).absolutePath());
    QFile f(stored(v));
    if (f.open(QIODevice::WriteOnly))
        f.write(body);
}
void unstore(unsigned from, unsigned to)
{
    for (unsigned v = from; v <= to; ++v)
        QFile::remove(stored(v));
}

bool idle()
{
    Player* p = player();
    return p->look() == Player::Look::Idle && p->topCvr->isVisible() && !Dwn::inProgress;
}

// Ends the session and waits for the idle cover, and a moment more for the app to be quiet.
void toIdle()
{
    const double t = now();
    Snd::destroy();
    waitFor([t] { return seen(Snd::SND_DESTROY, t) && idle(); }, 3000);
    settle(200);
}

// One play from a tap: through the selector's start (the first play of a route) or the idle
// cover with the kind chosen. Returns the moment of the tap that starts playback.
double playFromTap(TestApp& app, bool viaSelector)
{
    // The reader back on the bench's verse, where continuous play may have moved it.
    if (Sel::verNum != VER) {
        Sel::verNum = VER;
        Evt::send(Evt::SHW_UPDATE);
        settle(300);
    }
    Player* p = player();
    if (viaSelector) {
        Sel::shwTypSet = false;
        tap(app, p->topCvr);
        waitFor([p] { return p->btnStt->isVisible() && reader()->bdy->sndSel->isVisible(); }, 3000);
        settle(400); // the selector and its buttons in place
        evs.clear();
        const double t = now();
        note(QStringLiteral("tap"));
        tap(app, p->btnStt);
        return t;
    }
    Sel::shwTypSet = true;
    evs.clear();
    const double t = now();
    note(QStringLiteral("tap"));
    tap(app, p->topCvr);
    return t;
}

struct Route {
    QString name;
    bool ntv;
};

// The steps from the "snd_Load" that hands a stored file to the player to its first sound.
struct Steps {
    Col handled{QStringLiteral("snd_Load -> its handlers done (the reader's look)")};
    Col made{QStringLiteral("handlers done -> backend player made")};
    Col setUp{QStringLiteral("made -> back in the event loop (setSource...)")};
    Col length{QStringLiteral("back in the event loop -> length known")};
    Col playing{QStringLiteral("length known -> playing state")};
    Col flow{QStringLiteral("playing state -> position advances")};
    Col started{QStringLiteral("snd_Load -> snd_Started_To_Play")};
    Col sound{QStringLiteral("snd_Load -> position advances")};

    // notOf: the player whose end led to this load, if any.
    void add(double load, const QObject* notOf = nullptr)
    {
        const double h = first(Snd::SND_LOAD + QStringLiteral(" handled"), load);
        const double eng = first(QStringLiteral("engine"), h);
        const double up = first(QStringLiteral("set up"), eng);
        const double du = first(QStringLiteral("duration"), eng);
        const double pl = first(QStringLiteral("playing"), du);
        const double sn = first(QStringLiteral("sound"), load, notOf);
        handled.add(load, h);
        made.add(h, eng);
        setUp.add(eng, up);
        length.add(up, du);
        playing.add(du, pl);
        flow.add(pl, sn);
        started.add(load, first(Snd::SND_STARTED_TO_PLAY, load));
        sound.add(load, sn);
    }
    std::vector<Col> cols() const { return {handled, made, setUp, length, playing, flow, started, sound}; }
};

// How many runs of a route used it: a run of the native route that fell back to the in-app
// driver is left out of the native figures.
struct Tally {
    int runs = 0, used = 0, fellBack = 0, failed = 0;
    void print() const
    {
        out << "  runs that used this route: " << used << " of " << runs;
        if (fellBack)
            out << "; fell back to the in-app driver (left out): " << fellBack;
        if (failed)
            out << "; failed, played another verse or fetched a stored one (left out): " << failed;
        out << "\n";
        out.flush();
    }
};

// Figure 1 or 2: the verse stored, or fetched from the server first.
void single(TestApp& app, const Route& r, bool fetched, int runs, const QByteArray& body)
{
    Col acted{QStringLiteral("acted")};
    Col started{QStringLiteral("tap -> snd_Started_To_Play")};
    Col sound{QStringLiteral("tap -> position advances")};
    Col press{QStringLiteral("tap -> snd_Load (the button's press)")};
    Col conn{QStringLiteral("snd_Load -> dwn_Connected")};
    Col body1{QStringLiteral("dwn_Connected -> last dwn_Progress (body in)")};
    Col write{QStringLiteral("last dwn_Progress -> dwn_Saved (the write)")};
    Col again{QStringLiteral("dwn_Saved -> snd_Load of the stored file")};
    Steps steps;
    Tally tally;
    for (int i = 0; i < runs; ++i) {
        Snd::ntvPly = r.ntv;
        unstore(VER + 1, LAST); // the verse after is fetched ahead in every run alike
        if (fetched)
            unstore(VER, VER);
        else
            store(VER, body);
        const double t0 = playFromTap(app, i == 0);
        const bool ok = waitFor([t0] { return seen(Snd::SND_STARTED_TO_PLAY, t0) && seen(QStringLiteral("sound"), t0); }, 8000);
        ++tally.runs;
        const bool fellBack = r.ntv && !Snd::ntvPly;
        // A stored verse plays without a fetch of its own.
        const bool fetchedStored = !fetched && has(first(Dwn::DWN_LOAD, t0))
            && first(Dwn::DWN_LOAD, t0) < first(QStringLiteral("engine"), t0);
        if (fellBack) {
            ++tally.fellBack;
            toIdle();
            continue;
        }
        if (!ok || seen(Snd::SND_ERROR, t0) || Snd::ver != VER || fetchedStored) {
            ++tally.failed;
            toIdle();
            continue;
        }
        ++tally.used;
        const double load1 = first(Snd::SND_LOAD, t0);
        const double saved = first(Dwn::DWN_SAVED, t0);
        const double load = fetched ? first(Snd::SND_LOAD, saved) : load1;
        acted.add(load1, first(QStringLiteral("sound"), t0));
        started.add(t0, first(Snd::SND_STARTED_TO_PLAY, t0));
        sound.add(t0, first(QStringLiteral("sound"), t0));
        press.add(t0, load1);
        if (fetched) {
            const double c = first(Dwn::DWN_CONNECTED, load1);
            double in = NONE;
            for (const Ev& e : evs)
                if (e.tag == Dwn::DWN_PROGRESS && e.t >= c && (!has(saved) || e.t <= saved))
                    in = e.t;
            conn.add(load1, c);
            body1.add(c, in);
            write.add(in, saved);
            again.add(saved, load);
        }
        steps.add(load);
        toIdle();
    }
    const QString what = fetched ? QStringLiteral("fetched from 127.0.0.1") : QStringLiteral("in the audio store");
    std::vector<Col> parts{sound, started, press};
    if (fetched)
        for (const Col& c : {conn, body1, write, again})
            parts.push_back(c);
    for (const Col& c : steps.cols())
        parts.push_back(c);
    print(QStringLiteral("the tap's action (snd_Load) -> first sound, verse ") + what, acted, fetched ? 150 : 100, parts);
    tally.print();
}

// Figure 3: continuous play over verses 4 to 7, the first stored, each next one stored too or
// fetched ahead while the one before plays; a few runs.
void continuous(TestApp& app, const Route& r, const QByteArray& body, bool stored, int runs)
{
    Col toStarted{QStringLiteral("eof -> next snd_Started_To_Play")};
    Col toSound{QStringLiteral("eof -> next position advances")};
    Col fin{QStringLiteral("eof -> snd_Play_Finished")};
    Col load{QStringLiteral("snd_Play_Finished -> snd_Load")};
    Steps steps;
    Tally tally;
    int gaps = 0, saved = 0, unfinished = 0;
    const int verses = int(LAST - VER + 1);
    for (int i = 0; i < runs; ++i) {
        Snd::ntvPly = r.ntv;
        unstore(VER + 1, LAST);
        for (unsigned v = VER; v <= (stored ? LAST : VER); ++v)
            store(v, body);
        const double t0 = playFromTap(app, false);
        const bool ok = waitFor([t0, verses] {
            return countOf(QStringLiteral("eof"), t0) >= verses || seen(Snd::SND_ERROR, t0);
        }, 30000);
        ++tally.runs;
        unfinished += !ok;
        // Gaps after an error (a native player's failure) are left out.
        const double err = first(Snd::SND_ERROR, t0);
        // Every end but the chapter's last is followed by the next verse.
        std::vector<Ev> ends;
        for (const Ev& e : evs)
            if (e.tag == QLatin1String("eof") && e.t >= t0 && (!has(err) || e.t < err))
                ends.push_back(e);
        for (const Ev& e : evs)
            if (e.tag == Dwn::DWN_SAVED && e.t >= t0)
                ++saved;
        for (size_t k = 0; k + 1 < ends.size(); ++k) {
            const Ev& e = ends[k];
            const double sn = first(QStringLiteral("sound"), e.t, e.who);
            if (has(err) && (!has(sn) || sn > err))
                continue;
            ++gaps;
            toStarted.add(e.t, first(Snd::SND_STARTED_TO_PLAY, e.t));
            toSound.add(e.t, sn);
            const double f = first(Snd::SND_PLAY_FINISHED, e.t);
            fin.add(e.t, f);
            const double ld = first(Snd::SND_LOAD, f);
            load.add(f, ld);
            steps.add(ld, e.who);
        }
        if (r.ntv && !Snd::ntvPly)
            ++tally.fellBack;
        else if (has(err))
            ++tally.failed;
        else
            ++tally.used;
        toIdle();
    }
    std::vector<Col> parts{toStarted, fin, load};
    for (const Col& c : steps.cols())
        parts.push_back(c);
    print(QStringLiteral("end of a verse (eof) -> the next verse's first sound (the gap heard), next verse ")
              + (stored ? QStringLiteral("stored") : QStringLiteral("fetched ahead")),
          toSound, 100, parts);
    out << "  gaps measured " << gaps << " over " << runs << " runs of " << verses << " verses";
    if (!stored)
        out << "; fetches ahead saved: " << saved;
    if (unfinished)
        out << "; runs that did not play to the end in time: " << unfinished;
    out << "\n";
    tally.print();
}

// For comparison, the backend alone: a bare QMediaPlayer given the stored file and played at
// once, without the engine's pre-roll; the time from setSource to the position's advance.
void bare(const QString& file, int runs)
{
    Col sound{QStringLiteral("setSource + play -> position advances")};
    Col length{QStringLiteral("setSource + play -> length known")};
    for (int i = 0; i < runs; ++i) {
        QMediaPlayer mp;
        QAudioOutput ao;
        mp.setAudioOutput(&ao);
        double known = NONE;
        QObject::connect(&mp, &QMediaPlayer::durationChanged, &mp, [&known](qint64 d) {
            if (d > 0 && !has(known))
                known = now();
        });
        const double t = now();
        mp.setSource(QUrl::fromLocalFile(file));
        mp.play();
        waitFor([&mp] { return mp.playbackState() == QMediaPlayer::PlayingState && mp.position() > 0; }, 5000);
        if (mp.position() > 0)
            sound.v.push_back(now() - t);
        length.add(t, known);
        mp.stop();
        settle(100);
    }
    out << "\nthe backend alone, no engine (a bare QMediaPlayer on the stored 100 KB file)\n";
    out << "  " << sound.name << ": " << fig(sound.v) << "\n";
    out << "  " << length.name << ": " << fig(length.v) << "\n";
    out.flush();
}

}

int main(int argc, char** argv)
{
    // Headless media, as for the tests; every host on this machine.
    const auto setIfUnset = [](const char* name, const char* value) {
        if (qEnvironmentVariableIsEmpty(name))
            qputenv(name, value);
    };
    setIfUnset("QT_QPA_PLATFORM", "offscreen");
    setIfUnset("QT_MEDIA_BACKEND", "gstreamer");
    setIfUnset("QT_LOGGING_RULES", "qt.qpa.*=false");
    const char* closed = "http://127.0.0.1:9/";
    for (const char* h : {"QURANVELUN_SITE", "QURANVELUN_AUDIO", "QURANVELUN_AUDIO_TAF_FALLBACK",
                          "QURANVELUN_AUDIO_VER_FALLBACK", "QURANVELUN_PROBE"})
        qputenv(h, closed);
    qputenv("QURANVELUN_THIS_MACHINE_ONLY", "1");
    qputenv("QURANVELUN_NATIVE_PLAYER", "1"); // both routes are driven; the flag is set per route

    QApplication a(argc, argv);
    clk.start();
    const double began = now();

    QTemporaryDir tmp;
    const QByteArray body = tone(tmp.path(), QStringLiteral("long"), 6.4, 440);  // about 100 KB
    const QByteArray brief = tone(tmp.path(), QStringLiteral("short"), 1.5, 660); // continuous play
    if (body.isEmpty() || brief.isEmpty()) {
        std::fprintf(stderr, "bench_audio: lame could not make the MP3 files (apt-get install lame)\n");
        return 1;
    }

    TestHttpServer srv;
    if (!srv.start()) {
        std::fprintf(stderr, "bench_audio: no server on 127.0.0.1\n");
        return 1;
    }
    srv.put(QStringLiteral("/probe"), "ok");
    qputenv("QURANVELUN_AUDIO", srv.base().toUtf8());
    qputenv("QURANVELUN_PROBE", (srv.base() + QStringLiteral("probe")).toUtf8());
    Cfg::setProbe(srv.base() + QStringLiteral("probe"));

    Spy spy;
    a.installEventFilter(&spy);

    // The app as the tests make it, but on the system's clock: TestApp puts the clock on
    // manual, and it is put back before the window starts.
    TestApp app(QStringLiteral("en"), false);
    Clock::setManual(false);
    // Heard from here on: the app's holders, the bus among them, start afresh with TestApp.
    Evt::e.add(Evt::SND_EVENT, &spy, [] { note(Evt::txt); });
    Evt::e.add(Evt::DWN_EVENT, &spy, [] { note(Evt::txt); });
    app.start();
    settle(1000);
    Hlp::add(ScreenHlp::SHW_DblTap_Ar);
    Sel::chpNum = CHP;
    Sel::verNum = VER;
    Mov::fwd(QStringLiteral("shw"));
    waitFor([] { return reader() && reader()->isBorn(); }, 5000);
    settle(800);
    if (!reader()) {
        std::fprintf(stderr, "bench_audio: the reader did not open\n");
        return 1;
    }
    // Heard after the reader's own handler: when "snd_Load" has been handled.
    QObject late;
    Evt::e.add(Evt::SND_EVENT, &late, [] {
        if (Evt::txt == Snd::SND_LOAD)
            note(Snd::SND_LOAD + QStringLiteral(" handled"));
    });

    out << "Reader audio, real engine and clock, QT_MEDIA_BACKEND=" << qgetenv("QT_MEDIA_BACKEND")
        << ", verse " << CHP << ":" << VER << " of " << body.size() << " bytes (6.4 s), continuous play over "
        << CHP << ":" << VER << "-" << LAST << " at " << brief.size() << " bytes (1.5 s) each\n";
    out << "\"position advances\": the backend player in its playing state with its position past 0 "
           "(polled every 1 ms); \"eof\": its end of media\n";

    // A first play in the process pays for the media backend's start; it is not counted.
    for (unsigned v = VER; v <= LAST; ++v)
        srv.put(served(v), body);
    {
        Snd::ntvPly = false;
        unstore(VER, LAST);
        const double t0 = playFromTap(app, false);
        waitFor([t0] { return seen(QStringLiteral("sound"), t0); }, 10000);
        const double sn = first(QStringLiteral("sound"), t0);
        out << "first play in the process (fetched, in-app, not counted): tap -> position advances "
            << (has(sn) ? QString::number(sn - t0, 'f', 1) + QStringLiteral(" ms") : QStringLiteral("(none)")) << "\n";
        toIdle();
    }

    const int runs = 7;
    for (const Route& r : {Route{QStringLiteral("in-app driver (Snd::ntvPly = false)"), false},
                           Route{QStringLiteral("native driver (Snd::ntvPly = true)"), true}}) {
        out << "\n" << r.name << "; the first run of each figure through the selector's start, the rest "
               "from the idle cover with the kind chosen\n";
        for (unsigned v = VER; v <= LAST; ++v)
            srv.put(served(v), body);
        if (r.ntv) {
            // The native player's fallback test judges the remaining time shown at the sixth
            // refresh of the reader's panel; in runs as short as these that refresh can fall on
            // a run's start, where the label rightly shows 00:00, and the app falls back. One
            // play of the stored verse until the test has passed comes first.
            Snd::ntvPly = true;
            store(VER, body);
            const double t0 = playFromTap(app, false);
            waitFor([] { return !Snd::litmusTest || !Snd::ntvPly; }, 10000);
            out << "  a first native play until the fallback test is over (not counted): "
                << (Snd::ntvPly ? "passed" : "fell back") << " after " << QString::number(now() - t0, 'f', 0) << " ms\n";
            toIdle();
        }
        single(app, r, false, runs, body);
        single(app, r, true, runs, body);
        for (unsigned v = VER; v <= LAST; ++v)
            srv.put(served(v), brief);
        continuous(app, r, brief, true, 3);
        continuous(app, r, brief, false, 3);
    }
    store(VER, body);
    bare(stored(VER), runs);
    out << "\nwhole run " << QString::number((now() - began) / 1000, 'f', 1) << " s\n";
    out.flush();
    Evt::e.remove(Evt::SND_EVENT, &late);
    Evt::e.remove(Evt::SND_EVENT, &spy);
    Evt::e.remove(Evt::DWN_EVENT, &spy);
    Snd::destroy();
    a.removeEventFilter(&spy);
    return 0;
}
