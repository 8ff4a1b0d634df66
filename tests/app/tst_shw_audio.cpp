#include "app/App.h"
#include "plat/Cfg.h"
#include "ast/Dwn.h"
#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Hlp.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "TestApp.h"
#include "TestHttpServer.h"
#include "plat/TextField.h"
#include "plat/Xml.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/car/Car.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/sndSel/SndSel.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <QtTest>
#include <optional>

using namespace shw;

namespace {
Shw* reader() { return dynamic_cast<Shw*>(App::thsPge()); }
Player* player() { return reader()->bdy->player; }
Car* car() { return reader()->bdy->car; }
SndSel* sndSel() { return reader()->bdy->sndSel; }

Shw* openAt(unsigned chp, unsigned ver)
{
    TestApp::openReader(chp, ver);
    return reader();
}

void tap(TestApp& app, Clip* c) { app.tap(c); }

void send(const QString& name, const QString& payload)
{
    Evt::send(name, payload);
    TestApp::run(600);
}

// What the panel shows: the parts shown, the slider's state, whether the play/pause buttons
// answer, and the icons.
struct Look {
    bool carActive;
    bool brd;
    bool sldRuns;
    bool plyPusTaps;
    bool brdCvr;
    bool topCvr;
    bool operator==(const Look&) const = default;
};

Look look()
{
    Player* p = player();
    return {car()->playPause->isActive() && car()->playPause->opacity() == 1,
            p->brd->isVisible(),
            p->brd->bar->sld->opacity() == 1,
            p->brd->plyPus->isActive(),
            p->brdCvr->isVisible(),
            p->topCvr->isVisible()};
}

const Look IDLE{false, false, false, false, false, true};
const Look CONNECTING{false, false, false, false, true, false};
const Look PLAYING{true, true, true, true, false, false};
const Look PAUSED{true, true, false, true, false, false};
const Look STOPPED{false, true, false, false, false, false};
}

Q_DECLARE_METATYPE(Look)

namespace QTest {
template <> char* toString(const Look& l)
{
    return qstrdup(QString("car %1, brd %2, sld %3, plyPus %4, brdCvr %5, topCvr %6")
                       .arg(l.carActive).arg(l.brd).arg(l.sldRuns).arg(l.plyPusTaps).arg(l.brdCvr).arg(l.topCvr)
                       .toUtf8());
}
}

// The reader's audio panel: its first look, the looks the reader gives it for each audio and
// download payload, the idle cover's tap, the audio-source selector and the car-mode controls.
class TstShwAudio : public QObject {
    Q_OBJECT
    TestHttpServer* srv = nullptr;

private slots:
    void initTestCase()
    {
        // The connectivity probe asks this server.
        srv = new TestHttpServer(this);
        QVERIFY(srv->start());
        srv->put("/probe", "ok");
        Cfg::setProbe(srv->base() + "probe");
    }
    void init()
    {
        Stn::shwMax = false;
        Sel::reset();
        Snd::playSession = false;
        Snd::isPause = true;
        Snd::chp = Snd::ver = 0;
        Dwn::chp = Dwn::ver = 0;
        Dwn::percent = 0;
    }
    // Nothing of a session left to arrive in the next test.
    void cleanup() { Snd::destroy(); }

    void firstLook_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("label");
        QTest::newRow("English") << "en" << "Play Audio File";
        QTest::newRow("Persian") << "fa" << "پخش فایل صوتی";
    }
    void firstLook()
    {
        QFETCH(QString, lng);
        QFETCH(QString, label);
        TestApp app(lng);
        openAt(1, 1);
        Player* p = player();
        QCOMPARE(look(), IDLE);
        QCOMPARE(p->topCvr->lbl->text(), label);
        QCOMPARE(p->topCvr->opacity(), 1.0);
        QVERIFY(p->topCvr->touch());
        QVERIFY(!p->btnStt->isVisible() && !p->btnBck->isVisible() && !sndSel()->isVisible());
        QVERIFY(!car()->isVisible());
        for (Clip* b : QList<Clip*>{car()->secPrv, car()->playPause, car()->secNxt})
            QCOMPARE(b->opacity(), 0.5);
    }

    void soundLooks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("plyCon");
        QTest::addColumn<Look>("after");
        QTest::addColumn<QString>("icon"); // of both play/pause buttons
        QTest::addColumn<bool>("typSet");  // the chosen-kind mark afterwards
        const QString play = Snd::SND_PLAY;
        QTest::newRow("load") << play << Snd::SND_LOAD << "No" << CONNECTING << "pause" << true;
        QTest::newRow("started to play") << Snd::SND_LOAD << Snd::SND_STARTED_TO_PLAY << "No" << PLAYING << "" << true;
        QTest::newRow("play") << Snd::SND_PAUSE << play << "No" << PLAYING << "pause" << true;
        QTest::newRow("pause") << play << Snd::SND_PAUSE << "No" << PAUSED << "play" << true;
        QTest::newRow("stop, no continuous play") << play << Snd::SND_STOP << "No" << STOPPED << "pause" << true;
        QTest::newRow("stop, continuous play") << play << Snd::SND_STOP << "Yes" << PLAYING << "pause" << true;
        QTest::newRow("reset") << play << Snd::SND_RESET << "No" << IDLE << "pause" << true;
        QTest::newRow("destroy") << Snd::SND_LOAD << Snd::SND_DESTROY << "No" << IDLE << "" << true;
        QTest::newRow("play finished") << play << Snd::SND_PLAY_FINISHED << "Yes" << IDLE << "pause" << true;
        QTest::newRow("error clears the mark") << play << Snd::SND_ERROR << "No" << IDLE << "pause" << false;
        QTest::newRow("a download payload") << play << Dwn::DWN_SAVED << "No" << IDLE << "pause" << true;
    }
    void soundLooks()
    {
        QFETCH(QString, before);
        QFETCH(QString, payload);
        QFETCH(QString, plyCon);
        QFETCH(Look, after);
        QFETCH(QString, icon);
        QFETCH(bool, typSet);
        TestApp app("en");
        openAt(1, 1);
        Stn::plyCon = plyCon;
        Sel::shwTypSet = true;
        send(Evt::SND_EVENT, before);
        send(Evt::SND_EVENT, payload);
        QCOMPARE(look(), after);
        if (!icon.isEmpty()) {
            QCOMPARE(player()->brd->plyPus->currentLabel(), icon);
            QCOMPARE(car()->playPause->currentLabel(), icon);
        }
        QCOMPARE(Sel::shwTypSet, typSet);
    }

    void downloadLooks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("sameVerse");
        QTest::addColumn<bool>("session");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<Look>("after");
        QTest::addColumn<QString>("label"); // of the connecting cover, when shown
        QTest::addColumn<bool>("typSet");
        const QString play = Snd::SND_PLAY, load = Snd::SND_LOAD, idle = Snd::SND_DESTROY;
        const QString connect = "Try to connect...";
        // The board's parts other than itself keep the look of the payload before.
        const Look boardGone{true, false, true, false, true, false};
        const Look boardBack{false, true, false, true, false, false};
        QTest::newRow("load, same verse") << play << true << true << Dwn::DWN_LOAD << boardGone << connect << true;
        QTest::newRow("connected, same verse") << idle << true << false << Dwn::DWN_CONNECTED << CONNECTING << connect << true;
        QTest::newRow("load, other verse") << play << false << true << Dwn::DWN_LOAD << PLAYING << "" << true;
        QTest::newRow("progress, same verse") << load << true << false << Dwn::DWN_PROGRESS << CONNECTING << "42 %" << true;
        QTest::newRow("progress, other verse, playing") << play << false << true << Dwn::DWN_PROGRESS << PLAYING << "" << true;
        QTest::newRow("progress, other verse, after the session") << idle << false << false << Dwn::DWN_PROGRESS << CONNECTING << "42 %" << true;
        QTest::newRow("progress, other verse, board comes back") << load << false << true << Dwn::DWN_PROGRESS << boardBack << "" << true;
        QTest::newRow("error, same verse") << load << true << false << Dwn::DWN_ERROR << IDLE << "" << false;
        QTest::newRow("error, other verse") << play << false << true << Dwn::DWN_ERROR << PLAYING << "" << false;
        QTest::newRow("saved") << load << true << false << Dwn::DWN_SAVED << CONNECTING << connect << true;
        QTest::newRow("a sound payload") << load << true << false << Snd::SND_PLAY << CONNECTING << connect << true;
    }
    void downloadLooks()
    {
        QFETCH(QString, before);
        QFETCH(bool, sameVerse);
        QFETCH(bool, session);
        QFETCH(QString, payload);
        QFETCH(Look, after);
        QFETCH(QString, label);
        QFETCH(bool, typSet);
        TestApp app("en");
        openAt(1, 1);
        Sel::shwTypSet = true;
        send(Evt::SND_EVENT, before);
        Snd::ver = 5;
        Dwn::ver = sameVerse ? 5 : 6;
        Dwn::percent = 42;
        Snd::playSession = session;
        send(Evt::DWN_EVENT, payload);
        QCOMPARE(look(), after);
        if (!label.isEmpty())
            QCOMPARE(player()->brdCvr->lbl->text(), label);
        QCOMPARE(Sel::shwTypSet, typSet);
    }

    // The connecting cover keeps its percentage while it stays up, and a new showing starts
    // again from "Try to connect...", also one during its fade-out.
    void connectingLabel()
    {
        TestApp app("en");
        openAt(1, 1);
        BrdCvr* c = player()->brdCvr;
        Snd::ver = Dwn::ver = 3;
        Dwn::percent = 42;
        send(Evt::DWN_EVENT, Dwn::DWN_PROGRESS);
        QCOMPARE(c->lbl->text(), QString("42 %"));
        send(Evt::SND_EVENT, Snd::SND_LOAD);
        QCOMPARE(c->lbl->text(), QString("42 %"));
        Evt::send(Evt::SND_EVENT, Snd::SND_PLAY);
        TestApp::run(200);
        QVERIFY(c->isVisible()); // fading out
        send(Evt::SND_EVENT, Snd::SND_LOAD);
        QCOMPARE(c->lbl->text(), QString("Try to connect..."));
        QVERIFY(c->isVisible());
        QCOMPARE(c->opacity(), 1.0);
    }

    // With a kind chosen the tap plays the verse on screen: stored, it plays at once and the
    // board shows; at its end the reader moves to the next verse, which is not stored and whose
    // download fails, so the idle cover comes back with the mark cleared.
    void idleTapPlays()
    {
        TestApp app("en");
        openAt(2, 7);
        const QString f = Fil::find(2, 7);
        QDir().mkpath(QFileInfo(f).absolutePath());
        QVERIFY(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/tone1s.mp3"), f));
        Sel::shwTypSet = true;
        tap(app, player()->topCvr);
        TestApp::run(250); // the press
        QCOMPARE(Snd::chp, 2u);
        QCOMPARE(Snd::ver, 7u);
        QVERIFY(!sndSel()->isVisible());
        QVERIFY(QTest::qWaitFor([] { return !Snd::isPause; }, 10000));
        TestApp::run(600);
        QCOMPARE(look(), PLAYING);
        QVERIFY(Sel::shwTypSet || Dwn::ver == 8); // only the download ahead may have failed
        QVERIFY(QTest::qWaitFor([] { return Snd::ver == 8 && Evt::txt == Dwn::DWN_ERROR; }, 10000));
        TestApp::run(600);
        QCOMPARE(Sel::verNum, 8u);
        QCOMPARE(look(), IDLE);
        QVERIFY(!Sel::shwTypSet);
    }

    // A chapter heard from the reader, fetched from a server on this machine: the idle cover,
    // the selector, start, the connecting cover with its percentage, the board, the next
    // verse, and the idle cover again at the chapter's end.
    void chapterEndToEnd()
    {
        TestApp app("en");
        QFile tone(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/tone1s.mp3"));
        QVERIFY(tone.open(QIODevice::ReadOnly));
        const QByteArray mp3 = tone.readAll();
        qputenv("QURANVELUN_AUDIO", srv->base().toUtf8());
        const auto closed = qScopeGuard([] { qputenv("QURANVELUN_AUDIO", "http://127.0.0.1:9/"); });
        TestHttpServer::Fault slow;
        slow.slowMs = 150;
        for (unsigned v = 2; v <= 3; ++v) {
            const QString path = QUrl(Url::getDwnUrl(Snd::TYPE_TAF, 103, v)).path();
            srv->put(path, mp3);
            if (v == 2)
                srv->setFault(path, slow);
        }
        const auto served = qScopeGuard([this] { srv->clearFaults(); });
        openAt(103, 2);
        Player* p = player();
        QStringList percents;
        Evt::e.add(Evt::DWN_EVENT, this, [&] {
            if (Evt::txt == Dwn::DWN_PROGRESS && p->brdCvr->isVisible())
                percents << p->brdCvr->lbl->text();
        });
        const auto unheard = qScopeGuard([this] { Evt::e.remove(Evt::DWN_EVENT, this); });
        tap(app, p->topCvr);
        TestApp::run(800);
        QVERIFY(sndSel()->isVisible());
        tap(app, sndSel()->btnTaf);
        tap(app, p->btnStt);
        TestApp::run(400);
        QCOMPARE(look(), CONNECTING);
        QVERIFY(QTest::qWaitFor([] { return !Snd::isPause; }, 10000));
        QVERIFY2(percents.contains("50 %"), qPrintable(percents.join(", ")));
        TestApp::run(600);
        QCOMPARE(look(), PLAYING);
        QVERIFY(QTest::qWaitFor([] { return Sel::verNum == 3 && !Snd::isPause; }, 10000));
        TestApp::run(600);
        QCOMPARE(look(), PLAYING);
        QVERIFY(QTest::qWaitFor([] { return Evt::txt == Snd::SND_DESTROY; }, 10000));
        TestApp::run(600);
        QCOMPARE(look(), IDLE);
        QCOMPARE(Sel::verNum, 3u);
        QVERIFY(Sel::shwTypSet);
        QCOMPARE(srv->count(QUrl(Url::getDwnUrl(Snd::TYPE_TAF, 103, 3)).path()), 1);
    }

    // Without a kind chosen the tap opens the selector, with its start and back buttons in
    // place of the idle cover; the start button records the choice and plays.
    void idleTapOpensTheSelector()
    {
        TestApp app("en");
        openAt(1, 1);
        tap(app, player()->topCvr);
        TestApp::run(800);
        Player* p = player();
        QVERIFY(sndSel()->isVisible() && p->btnStt->isVisible() && p->btnBck->isVisible());
        QVERIFY(!p->topCvr->isVisible());
        QCOMPARE(Snd::chp, 0u); // nothing loaded

        QCOMPARE(Stn::shwTyp, Snd::TYPE_TAF);
        QVERIFY(sndSel()->btnTaf->tick->isVisible() && !sndSel()->btnQry->tick->isVisible());
        // The reciter's base on this machine, a closed port.
        Dta::qryDta = Xml::parse(QString("<qryDta><exist>yes</exist><ttl>1</ttl><qry num=\"%1\">"
                                         "<path>http://127.0.0.1:9/r/</path></qry></qryDta>").arg(Stn::qryNum).toUtf8());
        tap(app, sndSel()->btnQry);
        QCOMPARE(Stn::shwTyp, Snd::TYPE_QRY);
        QVERIFY(!sndSel()->btnTaf->tick->isVisible() && sndSel()->btnQry->tick->isVisible());
        QVERIFY(!Sel::shwTypSet);

        // Read at the load itself: the refused connection may come back at once.
        bool typSetAtLoad = false, connectingAtLoad = false;
        Evt::e.add(Evt::SND_EVENT, this, [&] {
            if (Evt::txt != Snd::SND_LOAD)
                return;
            typSetAtLoad = Sel::shwTypSet;
            connectingAtLoad = p->brdCvr->isVisible();
        });
        const auto unheard = qScopeGuard([this] { Evt::e.remove(Evt::SND_EVENT, this); });
        tap(app, p->btnStt);
        TestApp::run(250);
        QVERIFY(typSetAtLoad && connectingAtLoad);
        QCOMPARE(Snd::ver, 1u);
        QVERIFY(!p->btnStt->isVisible() && !p->btnBck->isVisible());
        TestApp::run(700);
        QVERIFY(!sndSel()->isVisible());
        QVERIFY(QTest::qWaitFor([&] { TestApp::run(50); return look() == IDLE; }, 10000)); // the download failed
        QVERIFY(!Sel::shwTypSet);
    }

    void selectorTexts_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<bool>("reading"); // the chapter has the English reading
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("middleDetail");
        QTest::newRow("English, English reading") << "en" << true
            << QStringList{"Complete (Fa)", "Translation (En)", "Recitation (Ar)"} << "Translation in English";
        QTest::newRow("English, no English reading") << "en" << false
            << QStringList{"Complete (Fa)", "Summary (Fa)", "Recitation (Ar)"} << "Summary of Interpretation";
        QTest::newRow("Persian") << "fa" << true << QStringList{"شرح کامل", "شرح خلاصه", "تلاوت"} << "خلاصه تفسیر آیات";
    }
    void selectorTexts()
    {
        QFETCH(QString, lng);
        QFETCH(bool, reading);
        QFETCH(QStringList, titles);
        QFETCH(QString, middleDetail);
        TestApp app(lng, false);
        // Chapter 2's English is provisional (no reading) in this data; chapter 3 has one.
        app.putData("tmpEn.txt", QByteArray("\nprovisional\n") + QByteArray(112, '\n'));
        app.start();
        openAt(reading ? 3 : 2, 1);
        tap(app, player()->topCvr);
        TestApp::run(800);
        SndSel* s = sndSel();
        QCOMPARE(QStringList({s->btnTaf->ttl->text(), s->btnVer->ttl->text(), s->btnQry->ttl->text()}), titles);
        QCOMPARE(s->btnVer->det->text(), middleDetail);
    }

    // Each opening probes the network and sets the middle row for the chapter of that moment.
    void eachOpening()
    {
        TestApp app("en", false);
        app.putData("tmpEn.txt", QByteArray("\nprovisional\n") + QByteArray(112, '\n'));
        app.start();
        openAt(2, 1);
        srv->clearRequests();
        SndSel* s = sndSel();
        s->show();
        s->show(); // already open
        QCOMPARE(s->btnVer->ttl->text(), QString("Summary (Fa)"));
        s->hide();
        TestApp::run(600);
        Sel::chpNum = 3;
        s->show();
        QCOMPARE(s->btnVer->ttl->text(), QString("Translation (En)"));
        QTRY_COMPARE(srv->count("/probe"), 2);
    }

    // Back, by its button or by the back key, closes the selector and brings the idle cover
    // back; the kind last tapped stays and nothing plays. The back key does so also while the
    // buttons are deaf (a maximised reader).
    void selectorBack_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("deaf");
        QTest::newRow("button") << false << false;
        QTest::newRow("back key") << true << false;
        QTest::newRow("back key, panel deaf") << true << true;
    }
    void selectorBack()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, deaf);
        TestApp app("en");
        Shw* r = openAt(1, 1);
        Player* p = player();
        tap(app, p->topCvr);
        TestApp::run(800);
        tap(app, sndSel()->btnVer);
        if (deaf)
            p->deactivate();
        if (byKey)
            r->hardBck();
        else
            tap(app, p->btnBck);
        TestApp::run(200);
        QVERIFY(sndSel()->isVisible()); // the press first
        TestApp::run(100);
        QVERIFY(!p->btnBck->isVisible() && !p->btnStt->isVisible());
        QVERIFY(p->topCvr->isVisible());
        QVERIFY(!sndSel()->btnVer->touch()); // the rows stop at once
        QVERIFY(sndSel()->isVisible());      // and the selector fades
        TestApp::run(600);
        QVERIFY(!sndSel()->isVisible());
        QCOMPARE(look(), IDLE);
        QCOMPARE(Stn::shwTyp, Snd::TYPE_VER);
        QVERIFY(!Sel::shwTypSet);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(Snd::chp, 0u);
        // Opening again shows the kind last tapped.
        tap(app, p->topCvr);
        TestApp::run(800);
        QVERIFY(sndSel()->isVisible() && sndSel()->btnVer->tick->isVisible());
    }

    // Maximised and restored with the selector open, its start and back take taps again.
    void selectorAnswersAfterAMaximise()
    {
        TestApp app("en");
        openAt(1, 1);
        Player* p = player();
        tap(app, p->topCvr); // no kind chosen yet: the selector
        TestApp::run(800);
        QVERIFY(p->btnStt->isVisible() && p->btnStt->touch() && p->btnBck->touch());
        p->deactivate();
        QVERIFY(!p->btnStt->touch() && !p->btnBck->touch());
        p->activate();
        QVERIFY(p->btnStt->touch() && p->btnBck->touch());
    }

    // A double tap on the idle cover loads the verse once: the second touch comes during the
    // press of the first.
    void doubleTapLoadsOnce()
    {
        TestApp app("en");
        openAt(1, 1);
        Sel::shwTypSet = true;
        int loads = 0;
        Evt::e.add(Evt::SND_EVENT, this, [&loads] { loads += Evt::txt == Snd::SND_LOAD; });
        const auto unheard = qScopeGuard([this] { Evt::e.remove(Evt::SND_EVENT, this); });
        tap(app, player()->topCvr);
        TestApp::run(100);
        tap(app, player()->topCvr);
        TestApp::run(600);
        QCOMPARE(loads, 1);
    }

    void maximisedIdleCoverIgnoresTaps()
    {
        TestApp app("en");
        openAt(1, 1);
        Stn::shwMax = true;
        Player* p = player();
        p->deactivate();
        p->activate();
        QVERIFY(!p->topCvr->touch());
        send(Evt::SND_EVENT, Snd::SND_LOAD);
        send(Evt::SND_EVENT, Snd::SND_DESTROY);
        QVERIFY(p->topCvr->isVisible() && !p->topCvr->touch());
        Stn::shwMax = false;
        p->activate();
        QVERIFY(p->topCvr->touch());
    }

    // Only the topmost visible of the idle cover, the connecting cover and the board listens.
    void activateTheTopmost()
    {
        TestApp app("en");
        openAt(1, 1);
        Player* p = player();
        send(Evt::SND_EVENT, Snd::SND_PLAY);
        p->deactivate();
        p->activate();
        QVERIFY(p->brd->plyPus->isActive() && !p->brdCvr->touch() && !p->topCvr->touch());
        send(Evt::SND_EVENT, Snd::SND_LOAD);
        p->deactivate();
        p->activate();
        QVERIFY(p->brdCvr->touch() && !p->brd->plyPus->isActive() && !p->topCvr->touch());
        // The idle cover fading in over the connecting cover fading out: the idle cover alone.
        Evt::send(Evt::SND_EVENT, Snd::SND_DESTROY);
        TestApp::run(100);
        QVERIFY(p->brdCvr->isVisible());
        p->deactivate();
        p->activate();
        QVERIFY(p->topCvr->touch() && !p->brdCvr->touch());
    }

    // A tap on the connecting cover stops playback and takes the cover away.
    void connectingTapStops()
    {
        TestApp app("en");
        // A download still under way at the tap, however busy the machine.
        qputenv("QURANVELUN_AUDIO", srv->base().toUtf8());
        const auto closed = qScopeGuard([] { qputenv("QURANVELUN_AUDIO", "http://127.0.0.1:9/"); });
        const QString path = QUrl(Url::getDwnUrl(Stn::shwTyp, 1, 1)).path();
        srv->put(path, QByteArray(4000, 'x'));
        TestHttpServer::Fault slow;
        slow.slowMs = 5000;
        srv->setFault(path, slow);
        const auto served = qScopeGuard([this] { srv->clearFaults(); });
        openAt(1, 1);
        Sel::shwTypSet = true;
        Snd::load(1, 1);
        TestApp::run(100);
        tap(app, player()->brdCvr);
        QCOMPARE(Evt::txt, Snd::SND_DESTROY);
        TestApp::run(900);
        QCOMPARE(look(), IDLE);
        QVERIFY(Sel::shwTypSet); // the download was closed, silently
    }

    // Car mode "On" grows the controls in, keeping whether the buttons answer; "Off" shrinks
    // them away.
    void carMode()
    {
        TestApp app("en");
        openAt(1, 1);
        Car* c = car();
        QVERIFY(!c->isVisible());
        Stn::carMod = "On";
        reader()->update();
        QVERIFY(c->isVisible());
        TestApp::run(250);
        QVERIFY(c->scaleX() > 0 && c->scaleX() < 1);
        TestApp::run(300);
        QCOMPARE(c->scaleX(), 1.0);
        QCOMPARE(c->opacity(), 1.0);
        QCOMPARE(c->playPause->opacity(), 0.5);
        QVERIFY(!c->playPause->isActive());
        send(Evt::SND_EVENT, Snd::SND_PAUSE);
        QCOMPARE(c->playPause->currentLabel(), QString("play"));
        for (Btn* b : QList<Btn*>{c->secPrv, c->playPause, c->secNxt})
            QVERIFY(b->isActive() && b->opacity() == 1);
        Stn::carMod = "Off";
        reader()->update();
        TestApp::run(600);
        QVERIFY(!c->isVisible());
        QVERIFY(c->playPause->isActive());
    }

    // The panel says its look: through a whole session of notices the reader sets one look
    // each (a notice that changes nothing leaves it), and the parts stand as the look says.
    void panelSaysItsLook()
    {
        TestApp app("en");
        openAt(1, 1);
        Player* p = player();
        QCOMPARE(p->look(), Player::Look::Idle);
        Stn::plyCon = "No";
        Snd::ver = 5;
        Dwn::percent = 37;
        using L = Player::Look;
        struct Step {
            QString event, payload;
            int dwnVer;
            bool session;
            L after;
            std::optional<Look> parts;
        };
        const QList<Step> steps{
            {Evt::SND_EVENT, Snd::SND_LOAD, 5, false, L::Connecting, CONNECTING},
            {Evt::DWN_EVENT, Dwn::DWN_LOAD, 5, false, L::Fetching, CONNECTING},
            {Evt::DWN_EVENT, Dwn::DWN_PROGRESS, 5, false, L::Downloading, CONNECTING},
            {Evt::DWN_EVENT, Dwn::DWN_SAVED, 5, false, L::Downloading, CONNECTING},
            {Evt::SND_EVENT, Snd::SND_LOAD, 5, true, L::Connecting, CONNECTING},
            {Evt::SND_EVENT, Snd::SND_STARTED_TO_PLAY, 5, true, L::Started, PLAYING},
            {Evt::SND_EVENT, Snd::SND_PLAY, 5, true, L::Playing, PLAYING},
            {Evt::DWN_EVENT, Dwn::DWN_LOAD, 6, true, L::Playing, PLAYING},
            {Evt::DWN_EVENT, Dwn::DWN_PROGRESS, 6, true, L::Ahead, PLAYING},
            {Evt::SND_EVENT, Snd::SND_PAUSE, 6, true, L::Paused, PAUSED},
            {Evt::DWN_EVENT, Dwn::DWN_ERROR, 6, true, L::Paused, PAUSED},
            {Evt::SND_EVENT, Snd::SND_STOP, 6, true, L::Stopped, STOPPED},
            {Evt::SND_EVENT, Snd::SND_DESTROY, 6, false, L::Idle, IDLE},
            {Evt::SND_EVENT, Snd::SND_LOAD, 5, true, L::Connecting, CONNECTING},
            {Evt::DWN_EVENT, Dwn::DWN_ERROR, 5, true, L::Failed, IDLE},
        };
        for (const Step& st : steps) {
            Dwn::ver = unsigned(st.dwnVer);
            Snd::playSession = st.session;
            send(st.event, st.payload);
            QVERIFY2(p->look() == st.after, qPrintable(st.payload));
            QCOMPARE(look(), *st.parts);
        }
        QCOMPARE(p->brdCvr->lbl->text(), QString("Try to connect..."));
        // The engine's one call: a look with its percentage.
        p->setLook(L::Downloading, 64);
        QCOMPARE(p->look(), L::Downloading);
        QCOMPARE(p->brdCvr->lbl->text(), QString("64 %"));
    }

    // A reader opened while playback is paused takes the paused look at the verse played.
    void openedWhilePaused()
    {
        TestApp app("en");
        Snd::playSession = true;
        Snd::isPause = true;
        Snd::chp = 2;
        Snd::ver = 4;
        Evt::send(Evt::SND_EVENT, Snd::SND_PLAY);
        openAt(2, 1);
        QCOMPARE(Sel::verNum, 4u);
        QCOMPARE(player()->look(), Player::Look::Paused);
        QCOMPARE(look(), PAUSED);
        QCOMPARE(player()->brd->plyPus->currentLabel(), QString("play"));
        QCOMPARE(car()->playPause->currentLabel(), QString("play"));
        Snd::playSession = false;
    }

    void carModeAtOpening()
    {
        TestApp app("en", false);
        app.env.putStorage("ZB73/fil/stn.txt", "en,1,Yes,false,On,S3,50,Taf,arfa,true,0,Yes");
        app.start();
        openAt(1, 1);
        QVERIFY(car()->isVisible());
        QCOMPARE(car()->opacity(), 1.0);
        QCOMPARE(car()->playPause->opacity(), 0.5);
        QVERIFY(!car()->playPause->isActive());
    }
};

QTEST_MAIN(TstShwAudio)
#include "tst_shw_audio.moc"
