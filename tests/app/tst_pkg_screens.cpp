#include "app/App.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/_toast/Toast.h"
#include "app/kit/PagedList.h"
#include "app/kit/PopBtn.h"
#include "app/kit/Pop.h"
#include "app/kit/Stepper.h"
#include "app/kit/StepperBtn.h"
#include "app/kit/Toggle.h"
#include "app/kit/YesNo.h"
#include "app/kit/YesNoBtn.h"
#include "app/pkgLst/BItm.h"
#include "app/pkgLst/Ftr.h"
#include "app/pkgLst/PkgLst.h"
#include "app/pkgLst/pkg/Loading.h"
#include "app/pkgLst/pkg/Pkg.h"
#include "app/pkgShw/BItm.h"
#include "app/pkgShw/Ftr.h"
#include "app/pkgShw/PkgShw.h"
#include "app/pkgShw/Player.h"
#include "ast/Bck.h"
#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Hlp.h"
#include "ast/Ofl.h"
#include "ast/Pkg.h"
#include "ast/PkgNtv.h"
#include "ast/PkgPlayer.h"
#include "ast/Sel.h"
#include "ast/Shr.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/FileIo.h"
#include "plat/ShareSheet.h"
#include "plat/TextField.h"
#include "plat/Timer.h"
#include "plat/Tween.h"
#include "TestApp.h"
#include "app/kit/Notice.h"
#include "TestHttpServer.h"
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QtTest>

namespace {
pkgLst::PkgLst* lst() { return pkgLst::PkgLst::current(); }
pkgShw::PkgShw* shw() { return pkgShw::PkgShw::current(); }
void down(Clip* c) { emit c->down(QPointF()); }
// A press that acts at its end.
void press(Btn* b)
{
    emit b->down(QPointF());
    TestApp::run(400);
}

QString d3(unsigned n) { return QString("%1").arg(n, 3, 10, QChar('0')); }
void file(const QString& rel, int size = 4000)
{
    const QString p = Fil::audioRoot() + rel;
    QDir().mkpath(p.left(p.lastIndexOf('/')));
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(TestEnv::mp3Like(size));
}
void package(const QString& kind, unsigned chp, unsigned files)
{
    for (unsigned v = 1; v <= files; ++v)
        file(kind + d3(chp) + '/' + d3(chp) + '_' + d3(v) + ".mp3");
    QDir().mkpath(Fil::audioRoot() + kind + d3(chp));
}

pkgLst::BItm* row(int n) { return static_cast<pkgLst::BItm*>(lst()->itm->rows[n - 1]); }
QStringList rowTexts(int n) { return {row(n)->txtChp->text(), row(n)->txtDet->text(), row(n)->txtCnt->text()}; }
int rowsShown()
{
    int n = 0;
    for (PagedListRow* r : lst()->itm->rows)
        n += r->isVisible();
    return n;
}
bool shown(Clip* c) { return c->isVisible() && c->scaleX() > 0.5 && c->opacity() > 0.5; }
void openList()
{
    Mov::fwd("pkgLst");
    TestApp::run(1000);
}
}

// The saved-package list, its download panel and the package screen, driven as a user would.
class TstPkgScreens : public QObject {
    Q_OBJECT
private slots:
    // Rows, counts and paging over a store with stray files, links and bad names; English
    // folders only in English.
    void rowsAndPaging_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<int>("folders");
        QTest::newRow("en") << "en" << 12;
        QTest::newRow("fa") << "fa" << 11;
    }
    void rowsAndPaging()
    {
        QFETCH(QString, lng);
        QFETCH(int, folders);
        TestApp app(lng);
        package("taf", 1, 7);
        package("taf", 2, 12);
        file("ssn002/002_001_005.mp3");
        package("eng", 36, 3);
        for (unsigned c = 100; c <= 107; ++c)
            package("ver", c, 1);
        file("taf001/stray.txt");
        file("taf001/001_009.mp3");
        QDir().mkpath(Fil::audioRoot() + "tafxyz");
        QDir().mkpath(Fil::audioRoot() + "qry/1");
        QVERIFY(QFile::link(Fil::audioRoot() + "taf002", Fil::audioRoot() + "ver050"));
        openList();
        QVERIFY(lst());
        QCOMPARE(int(Pkg::ttlFol), folders);
        QCOMPARE(rowsShown(), 10);
        const bool en = lng == "en";
        QCOMPARE(rowTexts(1), QStringList({"1", (en ? "Al-Fatiha (Com)" : QString("\u0641\u0627\u062a\u062d\u0647 (\u06a9\u0627\u0645\u0644)")), ""}));
        QCOMPARE(rowTexts(2).at(2), en ? QString("old") : QString("\u0642\u062f\u06cc\u0645\u06cc"));
        QVERIFY(rowTexts(2).at(1).endsWith(en ? "(Ssn)" : "(\u062c\u0644\u0633\u0647)"));
        QCOMPARE(rowTexts(3).at(2), QString("12/286"));
        if (en)
            QCOMPARE(rowTexts(4), QStringList({"36", "Ya-Seen (Eng)", "3/83"}));
        QVERIFY(shown(lst()->itm->bNxt));
        QVERIFY(!lst()->itm->bPrv->isVisible());
        press(lst()->itm->bNxt);
        TestApp::run(1200);
        QCOMPARE(Pkg::pge, 2u);
        QCOMPARE(rowsShown(), folders - 10);
        QVERIFY(shown(lst()->itm->bPrv));
        QVERIFY(!lst()->bdyMsg->isVisible());

        // The page is kept for the run; a shorter list brings it back.
        Mov::fwd("hme");
        TestApp::run(1000);
        QVERIFY(Pkg::remPkg("ver107"));
        QVERIFY(Pkg::remPkg("ver106"));
        openList();
        QCOMPARE(Pkg::pge, 1u);
    }

    // No package: the notice, Add and Back only.
    void emptyStore()
    {
        TestApp app("en");
        openList();
        QVERIFY(lst()->bdyMsg->isVisible());
        QCOMPARE(lst()->bdyMsg->ttl->text(), QString("No Saved files found."));
        QVERIFY(!lst()->bdyMsg->det->text().isEmpty());
        QCOMPARE(rowsShown(), 0);
        QVERIFY(shown(lst()->ftr->bAdd));
        QVERIFY(!lst()->ftr->bDel->isVisible());
        QVERIFY(!lst()->itm->bNxt->isVisible());
    }

    // The first-use tip stands before any selection; a tap then selects and hands the package
    // on; a session row puts the warning in Add's place.
    void tipSelectAndWarning()
    {
        TestApp app("en");
        package("ver", 2, 3);
        file("ssn002/002_001_005.mp3");
        Hlp::txt.clear();
        openList();
        emit row(2)->tap(QPointF());
        TestApp::run(600);
        QCOMPARE(Pkg::sel, 0u);
        bool tip = false;
        for (QGraphicsItem* c : lst()->childItems())
            if (auto* t = dynamic_cast<ScreenHlp*>(c); t && t->label() == ScreenHlp::SAV_OPEN)
                tip = true;
        QVERIFY(tip);
        Hlp::add(ScreenHlp::SAV_OPEN);
        Pkg::dwnTyp = Snd::TYPE_TAF;
        lst()->tapRow(2);
        TestApp::run(600);
        QCOMPARE(Pkg::sel, 2u);
        QCOMPARE(Sel::pkgFilNme, QString("ver002"));
        QCOMPARE(Sel::thsPkgTyp, QString("ver"));
        QCOMPARE(Sel::pkgFilTyp, QString("Sum"));
        QCOMPARE(Sel::pkgNum, 2u);
        QCOMPARE(Pkg::dwnTyp, Snd::TYPE_VER);
        QVERIFY(shown(lst()->ftr->bDel));
        QVERIFY(shown(row(2)->bOpn));
        // The lock-screen title of a file of this package.
        QCOMPARE(PkgNtv::title("/x/ver002/002_255.mp3"), QString("2:255 - Sum"));

        lst()->tapRow(1);
        TestApp::run(600);
        QVERIFY(Sel::pkgIsSsn);
        QCOMPARE(Pkg::dwnTyp, Snd::TYPE_VER); // a session row leaves the kind
        QVERIFY(shown(lst()->ftr->bWrn));
        QVERIFY(!lst()->ftr->bAdd->isVisible());
        press(lst()->ftr->bWrn);
        QCOMPARE(TestApp::curId(), QString("hlp"));
        QCOMPARE(::Hlp::thsPge, QString("pkgLstSsn"));
    }

    // A double tap on a row selects it and opens its files; Back there comes back to the list.
    void doubleTapOpens()
    {
        TestApp app("en");
        package("taf", 5, 2);
        package("ver", 6, 2);
        Hlp::add(ScreenHlp::SAV_OPEN);
        Mov::fwd("hme");
        TestApp::run(1000);
        openList();
        emit row(2)->tap(QPointF());
        emit row(2)->dblTap(QPointF());
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), QString("pkgShw"));
        QCOMPARE(Sel::pkgFilNme, QString("ver006"));
        QCOMPARE(Ofl::ttlFil, 2u);
        shw()->hardBck();
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), QString("pkgLst"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "pkgLst"}));
        QCOMPARE(Pkg::sel, 0u);
    }

    // Delete asks first; the question goes when the selection changes, and Yes deletes only
    // the package it asked about, then the list is built again in the same place.
    void deleteAsksAboutItsRow()
    {
        TestApp app("en");
        package("taf", 1, 7);
        package("taf", 2, 2);
        Hlp::add(ScreenHlp::SAV_OPEN);
        Mov::fwd("hme");
        TestApp::run(1000);
        openList();
        const QStringList before = TestApp::history();
        lst()->tapRow(1);
        TestApp::run(600);
        down(lst()->ftr->bDel);
        TestApp::run(600);
        QVERIFY(lst()->msg->isOpen());
        QCOMPARE(lst()->msg->ttl->text(), QString("Delete this Chapter?"));
        QCOMPARE(lst()->asked(), QString("taf001"));
        lst()->tapRow(2); // another row: the question is not about it
        TestApp::run(600);
        QVERIFY(!lst()->msg->isOpen());
        lst()->msg->answer(true);
        TestApp::run(600);
        QVERIFY(QFileInfo::exists(Fil::audioRoot() + "taf001"));

        down(lst()->ftr->bDel);
        TestApp::run(600);
        lst()->hardBck(); // the back key closes only the question
        TestApp::run(600);
        QVERIFY(!lst()->msg->isOpen());
        QCOMPARE(TestApp::curId(), QString("pkgLst"));
        down(lst()->ftr->bDel);
        TestApp::run(600);
        down(lst()->msg->bYes);
        TestApp::run(1000);
        QVERIFY(!QFileInfo::exists(Fil::audioRoot() + "taf002"));
        QVERIFY(QFileInfo::exists(Fil::audioRoot() + "taf001"));
        QVERIFY(lst());
        QCOMPARE(Pkg::ttlFol, 1u);
        QCOMPARE(Pkg::sel, 0u);
        QCOMPARE(TestApp::history(), before);
    }

    // The panel: opened by the reader's save on its chapter, the chapter label and size in each
    // language, the hold repeat, the kind switch and Start's rule.
    void panel_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::newRow("en") << "en";
        QTest::newRow("fa") << "fa";
    }
    void panel()
    {
        QFETCH(QString, lng);
        TestApp app(lng);
        package("ver", 1, 7);
        Sel::pkgNum = 1;
        Pkg::autoPressPlus = true;
        openList();
        TestApp::run(1500);
        pkgLst::Pkg* p = lst()->pkg;
        QVERIFY(p->isVisible());
        QVERIFY(!Pkg::autoPressPlus);
        QCOMPARE(Pkg::dwnTyp, Snd::TYPE_VER);
        QCOMPARE(Dta::pkgSiz, &Dta::pkgSizVer);
        const QString size = Dta::pkgSizVer.value(1);
        if (lng == "en")
            QCOMPARE(p->det->text(), "Al-Fatiha (" + size + " Mb)");
        else
            QCOMPARE(p->det->text(), QString("\u0633\u0648\u0631\u0647 \u0641\u0627\u062a\u062d\u0647 (") + size
                                         + QString(" \u0645\u06af\u0627\u0628\u0627\u06cc\u062a)"));
        // The summary of chapter 1 is complete (in English, its English reading is not).
        QCOMPARE(p->bDwn->isVisible(), lng == "en");

        // Minus stops at 1; plus held: a step at the touch, one at 0.55 s, then every 50 ms;
        // the name changes at the release only.
        down(p->selector->bMin);
        emit p->selector->bMin->up(QPointF());
        TestApp::run(100);
        QCOMPARE(Sel::pkgNum, 1u);
        const QString label = p->det->text();
        down(p->selector->bPls);
        QCOMPARE(Sel::pkgNum, 2u);
        TestApp::run(540);
        QCOMPARE(Sel::pkgNum, 2u);
        TestApp::run(20);
        QCOMPARE(Sel::pkgNum, 3u);
        TestApp::run(50);
        QCOMPARE(Sel::pkgNum, 4u);
        QCOMPARE(p->det->text(), label);
        emit p->selector->bPls->up(QPointF());
        TestApp::run(600);
        QCOMPARE(p->selector->txt->text(), QString("4"));
        QVERIFY(p->det->text().contains(Dta::pkgSizVer.value(4)));
        QVERIFY(shown(p->bDwn));

        // The kind switch: the complete commentary and its sizes.
        down(p->bSet);
        TestApp::run(700);
        QCOMPARE(Pkg::dwnTyp, Snd::TYPE_TAF);
        QCOMPARE(Dta::pkgSiz, &Dta::pkgSizSsn);
        QVERIFY(p->det->text().contains(Dta::pkgSizSsn.value(4)));

        // Cancel while Start shows closes the panel alone.
        const QStringList history = TestApp::history();
        down(p->bCcl);
        TestApp::run(1000);
        QVERIFY(!p->isVisible());
        QCOMPARE(TestApp::history(), history);

        // On a complete package Start stays hidden, and Cancel builds the list again.
        if (lng == "fa") {
            Sel::pkgNum = 1;
            Pkg::dwnTyp = Snd::TYPE_VER;
            press(lst()->ftr->bAdd);
            TestApp::run(1500);
            QVERIFY(!lst()->pkg->bDwn->isVisible());
            QPointer<pkgLst::PkgLst> before = lst();
            down(lst()->pkg->bCcl);
            TestApp::run(1500);
            QVERIFY(lst() && !before);
            QCOMPARE(TestApp::history(), history);
        }
    }

    // A whole download from the test server: progress, then the list rebuilt with the package
    // complete; a failure on both hosts shows the error label and Start again.
    void downloadFromThePanel()
    {
        TestHttpServer pri, fb;
        QVERIFY(pri.start());
        QVERIFY(fb.start());
        qputenv("QURANVELUN_AUDIO", pri.base().toUtf8());
        qputenv("QURANVELUN_AUDIO_TAF_FALLBACK", fb.base().toUtf8());
        for (int v = 1; v <= 3; ++v)
            pri.put(QString("/kestrano/MP3/ssn/108/108_%1.mp3").arg(v, 3, 10, QChar('0')), TestEnv::mp3Like(3000, 'x'));
        TestApp app("en");
        Mov::fwd("hme");
        TestApp::run(1000);
        openList();
        const QStringList history = TestApp::history();
        Sel::pkgNum = 108;
        Pkg::dwnTyp = Snd::TYPE_TAF;
        press(lst()->ftr->bAdd);
        TestApp::run(1500);
        pkgLst::Pkg* p = lst()->pkg;
        QVERIFY(p->isVisible());
        down(p->bDwn);
        QVERIFY(p->loading->isVisible());
        QVERIFY(!p->selector->isVisible());
        QVERIFY(QTest::qWaitFor([] { return !Pkg::running(); }, 10000));
        TestApp::run(1000);
        QVERIFY(lst());
        QVERIFY(lst() != nullptr && !lst()->pkg->isVisible());
        QCOMPARE(TestApp::history(), history);
        QVERIFY(Pkg::complete(Pkg::indexOf("taf108")));
        QCOMPARE(pri.count("/kestrano/MP3/ssn/108/108_001.mp3"), 1);

        // Another chapter that neither host has.
        Sel::pkgNum = 103;
        press(lst()->ftr->bAdd);
        TestApp::run(1500);
        p = lst()->pkg;
        down(p->bDwn);
        QVERIFY(QTest::qWaitFor([] { return !Pkg::running(); }, 10000));
        TestApp::run(700);
        QVERIFY(p->isVisible());
        QCOMPARE(p->loading->det->text(), QString("Connection Failed."));
        QCOMPARE(p->loading->percent(), 0);
        QVERIFY(shown(p->bDwn));
        QVERIFY(Pkg::dwnURL1Failed);
        lst()->hardBck(); // the back key is Cancel: closed, no rebuild
        TestApp::run(700);
        QVERIFY(!p->isVisible());
        qputenv("QURANVELUN_AUDIO", "http://127.0.0.1:9/");
        qputenv("QURANVELUN_AUDIO_TAF_FALLBACK", "http://127.0.0.1:9/");
    }

    // The package screen: rows of verse and session files, the choice, Select into the reader,
    // Share, Delete, and a file gone before playback.
    void packageScreen()
    {
        TestApp app("en");
        for (unsigned v = 1; v <= 11; ++v)
            file("taf002/002_" + d3(v) + ".mp3");
        file("taf002/cover.jpg");
        file("ssn003/003_001_005.mp3");
        file("ssn003/003_006_010.mp3");
        Hlp::add(ScreenHlp::SAV_OPEN);
        openList();
        lst()->tapRow(1);
        TestApp::run(600);
        QCOMPARE(Sel::pkgFilNme, QString("taf002"));
        down(row(1)->bOpn);
        TestApp::run(1000);
        QVERIFY(shw());
        QCOMPARE(TestApp::history().mid(TestApp::history().size() - 2), QStringList({"pkgLst", "pkgShw"}));
        QCOMPARE(Ofl::ttlFil, 11u);
        auto* r1 = static_cast<pkgShw::BItm*>(shw()->itm->rows[0]);
        QCOMPARE(r1->txtVer->text(), QString("1"));
        QCOMPARE(r1->txtDet->text(), QString("Al-Baqara : 1"));
        QVERIFY(shw()->itm->bNxt->isVisible());
        QVERIFY(!shw()->ftr->bDel->isVisible());

        // Share without a share sheet: the toast.
        shw()->itm->select(3);
        TestApp::run(700);
        QCOMPARE(Ofl::fil, QString("002_003.mp3"));
        QVERIFY(shown(shw()->ftr->bShr) && shown(shw()->ftr->bDel) && shown(shw()->ftr->bSel));
        press(shw()->ftr->bShr);
        QVERIFY(TestApp::toastTexts(shw()).contains("Share Not Supported"));
        ShareSheet::setAvailableForTests(true);
        Shr::init();
        press(shw()->ftr->bShr);
        QCOMPARE(ShareSheet::last().name, QString("002_003.mp3"));
        QCOMPARE(ShareSheet::last().path, Fil::audioRoot() + "taf002/002_003.mp3");

        // Delete: Yes removes the file asked about and reads the list again.
        press(shw()->ftr->bDel);
        TestApp::run(600);
        QCOMPARE(shw()->asked(), QString("002_003.mp3"));
        down(shw()->msg->bYes);
        TestApp::run(700);
        QVERIFY(!QFileInfo::exists(Fil::audioRoot() + "taf002/002_003.mp3"));
        QCOMPARE(Ofl::ttlFil, 10u);
        QCOMPARE(Ofl::sel, 0u);
        QVERIFY(!shw()->itm->bNxt->isVisible());

        // A file gone before playback: the player closes with a message and the list follows.
        shw()->itm->select(4);
        TestApp::run(700);
        QVERIFY(QFile::remove(Fil::audioRoot() + "taf002/002_005.mp3"));
        shw()->startPlay();
        QVERIFY(shw()->player->isOpen());
        TestApp::run(300);
        QVERIFY(!shown(shw()->ftr->bDel));
        TestApp::run(1500);
        QVERIFY(!shw()->ftr->bDel->isVisible());
        QVERIFY(!shw()->player->isOpen());
        QVERIFY(TestApp::toastTexts(shw()).contains("The file could not be played."));
        QCOMPARE(Ofl::ttlFil, 9u);
        QCOMPARE(Ofl::sel, 0u);

        // Select: the reader at the file's verse, with its kind chosen.
        Stn::shwTyp = Snd::TYPE_VER;
        Sel::shwTypSet = false;
        shw()->itm->select(2);
        TestApp::run(700);
        press(shw()->ftr->bSel);
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(Sel::chpNum, 2u);
        QCOMPARE(Sel::verNum, 2u);
        QCOMPARE(Stn::shwTyp, Snd::TYPE_TAF);
        QVERIFY(Sel::shwTypSet);

        // A session package: rows numbered by place, first-last in English; Select leaves
        // the kind.
        Sel::pkgFilNme = "ssn003";
        Sel::thsPkgTyp = "ssn";
        Mov::fwd("pkgShw");
        TestApp::run(1000);
        auto* s2 = static_cast<pkgShw::BItm*>(shw()->itm->rows[1]);
        QCOMPARE(s2->txtVer->text(), QString("2"));
        QCOMPARE(s2->txtDet->text(), QString("Aal-e-Imran : 6-10"));
        shw()->itm->select(2);
        TestApp::run(700);
        press(shw()->ftr->bSel);
        TestApp::run(1000);
        QCOMPARE(Sel::verNum, 6u);
        QCOMPARE(Stn::shwTyp, Snd::TYPE_TAF);
    }

    // The player's buttons follow the reports; the seek takes the thousandth of the bar.
    void playerReports()
    {
        TestApp app("en");
        file("taf002/002_001.mp3");
        Sel::pkgFilNme = "taf002";
        Mov::fwd("pkgShw");
        TestApp::run(1000);
        pkgShw::Player* pl = shw()->player;
        shw()->itm->select(1);
        TestApp::run(700);
        // Opened, but played by none: the reports alone drive it.
        Snd::ntvPly = false;
        pl->open(QString());
        Tween::stopAllOf(pl);
        QVERIFY(pl->bPus->isVisible() && !pl->bPly->isVisible());
        Evt::send(Evt::PKG_PLAYER_EVENT, PkgPlayer::AUD_PAUSE);
        QVERIFY(pl->bPly->isVisible() && !pl->bPus->isVisible());
        QVERIFY(!pl->tick->isActive());
        Evt::send(Evt::PKG_PLAYER_EVENT, PkgPlayer::AUD_PLAY);
        QVERIFY(pl->bPus->isVisible() && pl->tick->isActive());
        pl->setPosition(-1);
        pl->setPosition(pkgShw::Player::BAR_W + 1);
        pl->setPosition(qQNaN());
        TestApp::run(800);
        QCOMPARE(pl->fillWidth(), 0.0);
        pl->setPosition(120.7);
        TestApp::run(800);
        QCOMPARE(pl->fillWidth(), 120.0);
        // Stop: the end of playback reported, the player closes and the choice goes.
        emit pl->bStp->down(QPointF());
        TestApp::run(400);
        Evt::send(Evt::PKG_PLAYER_EVENT, PkgPlayer::AUD_DESTROY);
        TestApp::run(700);
        QVERIFY(!pl->isOpen());
        QCOMPARE(Ofl::sel, 0u);
        QVERIFY(TestApp::toastTexts(shw()).isEmpty());

        // The in-app player could not read the file (it ended without a stop or an end of
        // file), or the native player failed: closed with a message, the choice cleared.
        for (const QString& report : {PkgPlayer::AUD_DESTROY, PkgPlayer::AUD_ERROR}) {
            shw()->itm->select(1);
            TestApp::run(700);
            pl->open(QString());
            Tween::stopAllOf(pl);
            Evt::send(Evt::PKG_PLAYER_EVENT, report);
            TestApp::run(1500);
            QVERIFY2(!pl->isOpen(), qPrintable(report));
            QCOMPARE(Ofl::sel, 0u);
            QVERIFY(TestApp::toastTexts(shw()).contains("The file could not be played."));
            QVERIFY(!shw()->ftr->bDel->isVisible());
            QCOMPARE(Ofl::ttlFil, 1u);
            TestApp::run(5000);
        }
    }
};

QTEST_MAIN(TstPkgScreens)
#include "tst_pkg_screens.moc"
