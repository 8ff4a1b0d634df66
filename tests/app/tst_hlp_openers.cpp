#include "app/App.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/kit/PopBtn.h"
#include "app/pkgLst/Ftr.h"
#include "app/pkgLst/PkgLst.h"
#include "ast/Dta.h"
#include "ast/Dwn.h"
#include "ast/Fil.h"
#include "ast/Hlp.h"
#include "ast/Ops.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "ast/Wrd.h"
#include "plat/StoragePermission.h"
#include "TestApp.h"
#include "TestHttpServer.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <QtTest>

namespace {
// Every help button of a screen's header: the shared header's and the search screens' carry
// the "tipHlp" art, the reader's its own.
QList<Btn*> helpButtons(QGraphicsItem* screen)
{
    QList<Btn*> out;
    QList<QGraphicsItem*> todo{screen};
    while (!todo.isEmpty()) {
        QGraphicsItem* it = todo.takeLast();
        todo += it->childItems();
        auto* b = dynamic_cast<Btn*>(it);
        if (b && b->isVisible() && (b->art() == QLatin1String("tipHlp") || b->art() == QLatin1String("shw_bHlp")))
            out << b;
    }
    return out;
}

// The state a screen needs to show something, as a user would have left it on the way there.
void open(const QString& id)
{
    for (const QString& label : ScreenHlp::labels())
        Hlp::add(label);
    Sel::chpNum = 2;
    Sel::verNum = 255;
    Sel::serTxtRut = QStringLiteral("اله");
    if (id == QLatin1String("wrdShw")) {
        Wrd::load();
        Sel::wrdNum = 1;
    } else if (id == QLatin1String("serShwInt")) {
        Ser::wrdNum = 1;
        Ser::resetInt();
    } else if (id == QLatin1String("serShwRut")) {
        if (!Dta::hasAny(Dta::rutRef))
            Dta::rutRef = Dta::readLines(QStringLiteral("rutRef.txt"));
        Ser::wrdTxtRut.clear();
        Ser::resetRut();
    }
    Mov::fwd(id);
    TestApp::run(3000);
}

void file(const QString& rel)
{
    const QString p = Fil::audioRoot() + rel;
    QDir().mkpath(p.left(p.lastIndexOf('/')));
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4000, 'm'));
}
}

class TstHlpOpeners : public QObject {
    Q_OBJECT
private slots:
    // The one help button in each screen's header, tapped through the window, opens help on
    // that screen's own page, over the screen, in each language the screen is shown in.
    void headerHelp_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("lng");
        const QStringList both{"abt",  "favLst", "jozNum", "nte",       "nws",    "pgeNum", "pkgLst",
                               "pkgShw", "sel1", "serShw", "serShwFa", "serShwInt", "serWrd", "shw",
                               "stn",  "verNum", "wrdLst", "wrdShw"};
        for (const QString& id : both)
            for (const char* l : {"fa", "en"})
                QTest::newRow(qPrintable(id + '_' + l)) << id << QString(l);
        QTest::newRow("serShwEn_en") << "serShwEn" << "en";
        QTest::newRow("rutShw_fa") << "rutShw" << "fa";
        QTest::newRow("serShwRut_fa") << "serShwRut" << "fa";
    }
    void headerHelp()
    {
        QFETCH(QString, id);
        QFETCH(QString, lng);
        TestApp app(lng);
        open(id);
        QCOMPARE(TestApp::curId(), id);
        const QList<Btn*> help = helpButtons(TestApp::cur());
        QCOMPARE(help.size(), 1);
        app.tap(help.first());
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("hlp"));
        QCOMPARE(Hlp::thsPge, id);
        QCOMPARE(Stn::lng, lng);
        const QStringList h = TestApp::history();
        QVERIFY2(h.size() >= 2, qPrintable(h.join(',')));
        QCOMPARE(h.mid(h.size() - 2), QStringList({id, "hlp"}));
    }

    // With a session package selected the footer's warning takes Add's place: it opens the page
    // on session packages, while the header's help still opens the list's own page.
    void packageListWarning()
    {
        for (const char* l : {"fa", "en"}) {
            TestApp app(l);
            file("ssn002/002_001_005.mp3");
            open("pkgLst");
            auto* lst = pkgLst::PkgLst::current();
            QVERIFY(lst);
            lst->tapRow(1);
            TestApp::run(600);
            QVERIFY(Sel::pkgIsSsn);
            QVERIFY(lst->ftr->bWrn->isVisible());
            const QList<Btn*> help = helpButtons(lst);
            QCOMPARE(help.size(), 1);
            app.tap(help.first());
            TestApp::run(1500);
            QCOMPARE(TestApp::curId(), QString("hlp"));
            QCOMPARE(Hlp::thsPge, QString("pkgLst"));

            Mov::bck();
            TestApp::run(1500);
            lst = pkgLst::PkgLst::current();
            QVERIFY(lst);
            lst->tapRow(1);
            TestApp::run(600);
            QVERIFY(lst->ftr->bWrn->isVisible());
            app.tap(lst->ftr->bWrn);
            TestApp::run(1500);
            QCOMPARE(TestApp::curId(), QString("hlp"));
            QCOMPARE(Hlp::thsPge, QString("pkgLstSsn"));
            QCOMPARE(TestApp::history().mid(TestApp::history().size() - 2), QStringList({"pkgLst", "hlp"}));
        }
    }

    // The reader plays a verse while the next one is fetched ahead, on a desktop Linux whose
    // storage permission the configuration's switch refuses: the page on the storage error
    // comes up over the reader and the permission is asked for, while the verse plays on.
    void storageErrorOverTheReader()
    {
        TestHttpServer srv;
        QVERIFY(srv.start());
        qputenv("QURANVELUN_AUDIO", srv.base().toUtf8());
        qputenv("QURANVELUN_STORAGE_DENIED", "1");
        const auto restore = qScopeGuard([] {
            Snd::destroy();
            TestApp::run(300);
            qputenv("QURANVELUN_AUDIO", "http://127.0.0.1:9/");
            qunsetenv("QURANVELUN_STORAGE_DENIED");
        });
        QVERIFY(!StoragePermission::granted());
        QFile tone(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/media/tone20s.mp3"));
        QVERIFY(tone.open(QIODevice::ReadOnly));
        const QByteArray mp3 = tone.readAll();
        srv.put(QUrl(Url::getDwnUrl(Snd::TYPE_TAF, 2, 8)).path(), mp3);

        TestApp app("fa");
        QCOMPARE(Ops::op, Ops::LINUX);
        const QString here = Fil::find(2, 7, Snd::TYPE_TAF);
        QDir().mkpath(QFileInfo(here).absolutePath());
        QFile f(here);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(mp3);
        f.close();
        TestApp::openReader(2, 7);
        Stn::plyCon = QStringLiteral("No");
        Sel::shwTypSet = true;
        const int asked = StoragePermission::requests();
        Snd::load(2, 7);
        QVERIFY(QTest::qWaitFor([] { TestApp::run(50); return Snd::playSession && !Snd::isPause; }, 10000));
        QCOMPARE(TestApp::curId(), QString("shw"));
        Dwn::download(2, 8); // the next verse, fetched ahead
        QVERIFY(QTest::qWaitFor([] { TestApp::run(50); return TestApp::curId() == QLatin1String("hlp"); }, 10000));
        QCOMPARE(srv.count(QUrl(Url::getDwnUrl(Snd::TYPE_TAF, 2, 8)).path()), 1);
        QCOMPARE(Hlp::thsPge, QString("errStorage"));
        const QStringList h = TestApp::history();
        QCOMPARE(h.mid(h.size() - 2), QStringList({"shw", "hlp"}));
        QCOMPARE(StoragePermission::requests() - asked, 1);
        QVERIFY(Snd::playSession);
        QVERIFY(!Snd::isPause);
        QCOMPARE(Snd::ver, 7u);
    }
};

QTEST_MAIN(TstHlpOpeners)
#include "tst_hlp_openers.moc"
