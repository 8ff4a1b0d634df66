#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/sndSel/SndSel.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Hlp.h"
#include "ast/Int.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "plat/Cfg.h"
#include "plat/TextField.h"
#include "plat/Xml.h"
#include "TestApp.h"
#include "TestHttpServer.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <QtTest>

using namespace shw;

namespace {
Shw* reader() { return dynamic_cast<Shw*>(App::thsPge()); }
Player* player() { return reader()->bdy->player; }
SndSel* sndSel() { return reader()->bdy->sndSel; }

QByteArray fixture(const char* name) { return TestEnv::mediaFixture(name); }

// A file in the audio store, at a path relative to its root.
void store(const QString& path, const QByteArray& bytes)
{
    const QString f = Fil::audioRoot() + path;
    QDir().mkpath(QFileInfo(f).absolutePath());
    QFile out(f);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

Shw* openAt(unsigned chp, unsigned ver)
{
    TestApp::openReader(chp, ver);
    return reader();
}

void tap(TestApp& app, Clip* c) { app.tap(c); }

// The idle cover's tap, its press and the selector's fade-in done.
void openSelector(TestApp& app)
{
    tap(app, player()->topCvr);
    TestApp::run(800);
}

QStringList ticks()
{
    QStringList on;
    for (BtnKnd* r : QList<BtnKnd*>{sndSel()->btnTaf, sndSel()->btnVer, sndSel()->btnQry})
        if (r->tick->isVisible())
            on << r->kind;
    return on;
}

QString label() { return sndSel()->plyTyp->txt->text(); }

// Chapter 2 has no English reading in this data, chapter 3 has one.
const QByteArray TMP_EN = QByteArray("\nprovisional\n") + QByteArray(112, '\n');

// The reciter of the settings, its base on the test server.
void reciterAt(const QString& base)
{
    Dta::qryDta = Xml::parse(QString("<qryDta><exist>yes</exist><ttl>1</ttl><qry num=\"%1\"><path>%2</path></qry>"
                                     "</qryDta>")
                                 .arg(Stn::qryNum)
                                 .arg(base)
                                 .toUtf8());
}
}

// The reader's audio-source selector over the real audio engine: its rows and tick, the
// availability label for each state of the audio store, the connectivity probe at each
// showing, the start that plays the chosen kind, and back by its button and by the back key.
class TstShwSndSel : public QObject {
    Q_OBJECT
    TestHttpServer* srv = nullptr;

private slots:
    void initTestCase()
    {
        srv = new TestHttpServer(this);
        QVERIFY(srv->start());
        srv->put("/probe", "ok");
        Cfg::setProbe(srv->base() + "probe");
    }
    void cleanup()
    {
        Snd::destroy();
        TestApp::run(600);
        srv->clearRequests();
    }

    // The label for the ticked kind at the reader's verse: stored (any size) or not, and where
    // the path rule looks for each kind.
    void availability_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored"); // a file at this store path, or none
        QTest::addColumn<QString>("label");
        const QString none;
        const QString offEn = "(Offline Play)", onEn = "(Online Play)", dwnEn = "(Download and Play)";
        const QString offFa = "(پخش آفلاین)", onFa = "(پخش آنلاین)", dwnFa = "(دانلود و پخش)";
        QTest::newRow("complete, not stored") << "en" << 2u << "Taf" << none << dwnEn;
        QTest::newRow("complete, stored") << "en" << 2u << "Taf" << "taf002/002_005.mp3" << offEn;
        QTest::newRow("complete, another verse stored") << "en" << 2u << "Taf" << "taf002/002_006.mp3" << dwnEn;
        QTest::newRow("complete, 100 bytes stored") << "en" << 2u << "Taf" << "small:taf002/002_005.mp3" << offEn;
        QTest::newRow("summary, stored") << "en" << 2u << "Ver" << "ver002/002_005.mp3" << offEn;
        QTest::newRow("English reading, stored") << "en" << 3u << "Ver" << "eng003/003_005.mp3" << offEn;
        QTest::newRow("English reading, only the summary stored") << "en" << 3u << "Ver" << "ver003/003_005.mp3" << dwnEn;
        QTest::newRow("no English reading, only it stored") << "en" << 2u << "Ver" << "eng002/002_005.mp3" << dwnEn;
        QTest::newRow("recitation, not stored") << "en" << 2u << "Qry" << none << onEn;
        QTest::newRow("recitation, the reciter's") << "en" << 2u << "Qry" << "qry/1/002005.mp3" << offEn;
        QTest::newRow("recitation, in the recitation folder") << "en" << 2u << "Qry" << "qry/002005.mp3" << offEn;
        QTest::newRow("recitation, another reciter's") << "en" << 2u << "Qry" << "qry/2/002005.mp3" << onEn;
        QTest::newRow("no kind of the three") << "en" << 2u << "Foo" << "taf002/002_005.mp3" << dwnEn;
        QTest::newRow("Persian, complete, not stored") << "fa" << 3u << "Taf" << none << dwnFa;
        QTest::newRow("Persian, summary, stored") << "fa" << 3u << "Ver" << "ver003/003_005.mp3" << offFa;
        QTest::newRow("Persian, reading folder is not the summary") << "fa" << 3u << "Ver" << "eng003/003_005.mp3" << dwnFa;
        QTest::newRow("Persian, recitation, not stored") << "fa" << 3u << "Qry" << none << onFa;
        QTest::newRow("Persian, recitation, stored") << "fa" << 3u << "Qry" << "qry/1/003005.mp3" << offFa;
    }
    void availability()
    {
        QFETCH(QString, lng);
        QFETCH(unsigned, chp);
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, label);
        TestApp app(lng, false);
        app.putData("tmpEn.txt", TMP_EN);
        app.start();
        Stn::qryNum = 1;
        Stn::shwTyp = kind;
        openAt(chp, 5);
        if (stored.startsWith("small:"))
            store(stored.mid(6), QByteArray(100, 'x'));
        else if (!stored.isEmpty())
            store(stored, fixture("tone1s.mp3"));
        openSelector(app);
        QVERIFY(sndSel()->isVisible());
        QCOMPARE(::label(), label);
        QCOMPARE(ticks(), kind == "Foo" ? QStringList() : QStringList{kind});
    }

    // The label's font and place by language: centred under the rows.
    void labelLook_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::newRow("English") << "en";
        QTest::newRow("Persian") << "fa";
    }
    void labelLook()
    {
        QFETCH(QString, lng);
        TestApp app(lng);
        openAt(1, 1);
        openSelector(app);
        const SndSel* s = sndSel();
        const QRectF lbl = s->plyTyp->mapRectToParent(s->plyTyp->childrenBoundingRect());
        QVERIFY(lbl.top() > s->btnQry->mapRectToParent(s->btnQry->boundingRect()).bottom() - 1);
        QVERIFY(s->boundingRect().contains(lbl));
        QVERIFY(!::label().isEmpty());
    }

    // A tap on a row chooses its kind at once: the tick moves and the label follows the new
    // kind; a tap on the ticked row changes nothing; no tap plays. The kind last tapped is
    // the setting that is saved.
    void rowsChoose_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("label");
        // Verse 1:1 has its complete commentary stored, nothing else.
        QTest::newRow("complete to summary") << "Taf" << "Ver" << "(Download and Play)";
        QTest::newRow("complete to recitation") << "Taf" << "Qry" << "(Online Play)";
        QTest::newRow("summary to complete") << "Ver" << "Taf" << "(Offline Play)";
        QTest::newRow("recitation to complete") << "Qry" << "Taf" << "(Offline Play)";
        QTest::newRow("the ticked row") << "Taf" << "Taf" << "(Offline Play)";
        QTest::newRow("from no kind of the three") << "Foo" << "Qry" << "(Online Play)";
    }
    void rowsChoose()
    {
        QFETCH(QString, from);
        QFETCH(QString, row);
        QFETCH(QString, label);
        TestApp app("en");
        Stn::shwTyp = from;
        openAt(1, 1);
        store(Url::getOfflineMp3Path(Snd::TYPE_TAF, 1, 1), fixture("tone1s.mp3"));
        openSelector(app);
        SndSel* s = sndSel();
        BtnKnd* r = row == "Taf" ? static_cast<BtnKnd*>(s->btnTaf)
            : row == "Ver"       ? static_cast<BtnKnd*>(s->btnVer)
                                 : static_cast<BtnKnd*>(s->btnQry);
        tap(app, r);
        // At the touch-down itself.
        QCOMPARE(Stn::shwTyp, row);
        QCOMPARE(ticks(), QStringList{row});
        QCOMPARE(::label(), label);
        // The row's flash: up to 80% in 0.125 s, back to none by 0.375 s.
        TestApp::run(125);
        QVERIFY(qAbs(r->tintAmount() - 0.8) < 0.01);
        TestApp::run(260);
        QCOMPARE(r->tintAmount(), 0.0);
        QVERIFY(!Sel::shwTypSet);
        QCOMPARE(Snd::chp, 0u);
        QVERIFY(s->isVisible() && player()->btnStt->isVisible());
        Stn::save();
        QCOMPARE(app.env.storageFile(Fil::STN).split(',').value(7), row.toUtf8());
    }

    // Every showing starts one probe, and the selector never waits for it; a second show while
    // open starts none. A run in which the selector never shows probes nothing.
    void probeAtEachShowing()
    {
        TestApp app("en");
        openAt(1, 1);
        TestApp::run(1000);
        QCOMPARE(srv->count("/probe"), 0);
        QVERIFY(!Int::connected);
        for (int n = 1; n <= 3; ++n) {
            openSelector(app);
            QVERIFY(sndSel()->isVisible());
            sndSel()->show();
            tap(app, player()->btnBck);
            TestApp::run(800);
            QVERIFY(!sndSel()->isVisible());
            QTRY_COMPARE(srv->count("/probe"), n);
        }
        QTRY_VERIFY(Int::connected);
    }

    // Start records the choice, takes the selector away and plays the ticked kind at the
    // reader's verse through the engine: from the store, or downloaded from this machine.
    void startPlays_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("label");
        QTest::newRow("complete, stored") << "Taf" << true << "(Offline Play)";
        QTest::newRow("summary, downloaded") << "Ver" << false << "(Download and Play)";
        QTest::newRow("recitation, downloaded") << "Qry" << false << "(Online Play)";
    }
    void startPlays()
    {
        QFETCH(QString, kind);
        QFETCH(bool, stored);
        QFETCH(QString, label);
        TestApp app("en");
        qputenv("QURANVELUN_AUDIO", srv->base().toUtf8());
        const auto closed = qScopeGuard([] { qputenv("QURANVELUN_AUDIO", "http://127.0.0.1:9/"); });
        reciterAt(srv->base() + "r/");
        Stn::plyCon = "No";
        Stn::shwTyp = "Taf";
        openAt(103, 2);
        const QByteArray mp3 = fixture("tone1s.mp3");
        if (stored)
            store(Url::getOfflineMp3Path(kind, 103, 2), mp3);
        else
            srv->put(QUrl(Url::getDwnUrl(kind, 103, 2)).path(), mp3);
        openSelector(app);
        SndSel* s = sndSel();
        tap(app, kind == "Taf" ? static_cast<Clip*>(s->btnTaf) : kind == "Ver" ? static_cast<Clip*>(s->btnVer)
                                                                              : static_cast<Clip*>(s->btnQry));
        QCOMPARE(::label(), label);
        Player* p = player();
        tap(app, p->btnStt);
        TestApp::run(200);
        QCOMPARE(Snd::chp, 0u); // the press first
        TestApp::run(50);
        QVERIFY(Sel::shwTypSet);
        QCOMPARE(Snd::chp, 103u);
        QCOMPARE(Snd::ver, 2u);
        QVERIFY(!p->btnStt->isVisible() && !p->btnBck->isVisible());
        QVERIFY(!s->btnTaf->touch() && s->isVisible()); // fading
        QVERIFY(QTest::qWaitFor([] { return !Snd::isPause; }, 15000));
        TestApp::run(600);
        QVERIFY(!s->isVisible());
        QCOMPARE(p->look(), Player::Look::Playing);
        QCOMPARE(Snd::fil, Fil::audioRoot() + Url::getOfflineMp3Path(kind, 103, 2));
        QCOMPARE(QFile(Snd::fil).size(), mp3.size());
        // Stopped, the idle cover plays again at once, without the selector.
        Snd::destroy();
        TestApp::run(600);
        QCOMPARE(p->look(), Player::Look::Idle);
        tap(app, p->topCvr);
        TestApp::run(300);
        QVERIFY(!s->isVisible());
        QVERIFY(QTest::qWaitFor([] { return !Snd::isPause; }, 15000));
    }

    // Back, by the button or the back key, closes the selector before anything else the
    // reader has open, brings the idle cover back and keeps the reader; the next back key
    // goes on to what lies below.
    void back_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("menuOpen"); // the page menu open under the selector
        QTest::newRow("button") << false << false;
        QTest::newRow("back key") << true << false;
        QTest::newRow("back key, page menu open too") << true << true;
    }
    void back()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, menuOpen);
        TestApp app("en");
        Shw* r = openAt(1, 1);
        openSelector(app);
        tap(app, sndSel()->btnQry);
        if (menuOpen) {
            r->pgeMnu->show();
            TestApp::run(600);
            QVERIFY(r->pgeMnu->isVisible());
        }
        if (byKey)
            r->hardBck();
        else
            tap(app, player()->btnBck);
        TestApp::run(250);
        Player* p = player();
        QVERIFY(!p->btnBck->isVisible() && !p->btnStt->isVisible());
        QVERIFY(p->topCvr->isVisible());
        TestApp::run(600);
        QVERIFY(!sndSel()->isVisible());
        QCOMPARE(p->look(), Player::Look::Idle);
        QCOMPARE(Stn::shwTyp, Snd::TYPE_QRY);
        QVERIFY(!Sel::shwTypSet);
        QCOMPARE(Snd::chp, 0u);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(r->pgeMnu->isVisible(), menuOpen);
        if (!byKey)
            return;
        // The next back key: the menu, or the reader's own back.
        r->hardBck();
        TestApp::run(1500);
        if (menuOpen) {
            QCOMPARE(TestApp::curId(), QString("shw"));
            QVERIFY(!r->pgeMnu->isVisible());
        } else {
            QVERIFY(TestApp::curId() != QString("shw"));
        }
    }
};

QTEST_MAIN(TstShwSndSel)
#include "tst_shw_sndsel.moc"
