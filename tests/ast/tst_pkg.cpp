#include "ast/Dta.h"
#include "ast/Fil.h"
#include "ast/Lng.h"
#include "ast/Pkg.h"
#include "ast/PkgPanel.h"
#include "ast/Ofl.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "plat/Clock.h"
#include "plat/FileIo.h"
#include "plat/Xml.h"
#include "TestEnv.h"
#include "TestHttpServer.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <memory>

namespace {
// A verse file as the hosts serve it: it starts like an MP3.
QByteArray body(int n = 5000) { return TestEnv::mp3Like(n); }

// The download panel as the package download sees it.
struct FakePanel : PkgPanel {
    QStringList labels;
    QList<double> progress;
    int startUpdates = 0;
    int finishes = 0;
    void setLbl(const QString& t) override { labels << t; }
    void setProgress(double f) override { progress << f; }
    void updateStart() override { ++startUpdates; }
    void finished() override { ++finishes; }
};

void put(const QString& rel, const QByteArray& b)
{
    const QString p = Fil::audioRoot() + rel;
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

using Fault = TestHttpServer::Fault;
}
Q_DECLARE_METATYPE(TestHttpServer::Fault)

// The package store: its listing, its deletion and the download of a chapter, against a
// primary and a fallback host on 127.0.0.1.
class TstPkg : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    TestHttpServer* pri = nullptr;
    TestHttpServer* fb = nullptr;
    FakePanel pan;

    // A chapter's files on a host: kind folder on the host and chapter.
    void serve(TestHttpServer* s, const QString& base, unsigned chp)
    {
        for (unsigned v = 1; v <= Qrn::ttlVer(chp); ++v)
            s->put(QStringLiteral("/%1%2/%3").arg(base).arg(chp, 3, 10, QChar('0'))
                       .arg(QStringLiteral("%1_%2.mp3").arg(chp, 3, 10, QChar('0')).arg(v, 3, 10, QChar('0'))),
                   body());
    }
    void start()
    {
        Pkg::stpDwn(false);
        Pkg::tryToDownload();
    }
    bool waitEnd() { return QTest::qWaitFor([] { return !Pkg::running(); }, 10000); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        pri = new TestHttpServer(this);
        fb = new TestHttpServer(this);
        QVERIFY(pri->start());
        QVERIFY(fb->start());
        qputenv("QURANVELUN_AUDIO", pri->base().toUtf8());
        qputenv("QURANVELUN_AUDIO_TAF_FALLBACK", fb->base().toUtf8());
        qputenv("QURANVELUN_AUDIO_VER_FALLBACK", (fb->base() + "v").toUtf8());
        Dta::tmpEn = QStringList(114, QString());
        Dta::tmpEn[8] = "provisional"; // chapter 9 has no English reading
        Dta::qrnChpTtlVer = {"0"};
        Dta::qrnChpTtlSsn = {"0"};
        for (unsigned c = 1; c <= Qrn::CHAPTERS; ++c) {
            Dta::qrnChpTtlVer << QString::number(Qrn::ttlVer(c));
            Dta::qrnChpTtlSsn << QString::number(c == 2 ? 40 : 2);
        }
        Dta::pge.insert("pkgLst", Xml::parse(QString("<text><exist>yes</exist><dwnStt><STT_Err><fa>\u062e\u0637\u0627</fa>"
                                                     "<en>Connection Failed.</en></STT_Err></dwnStt></text>").toUtf8()));
        Stn::lng = Lng::EN;
        pan = FakePanel();
        Pkg::panel = [this]() -> PkgPanel* { return &pan; };
    }
    void cleanup()
    {
        Clock::setManual(false);
        Pkg::forceStop();
        FileIo::waitIdle();
        Pkg::reset();
        env.reset();
        delete pri;
        delete fb;
    }

    // The folder and the address of a verse by kind, language, chapter and host; the English
    // reading stands for the summary when line chapter - 1 of tmpEn is empty.
    void folderAndAddress_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lng");
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("taf fa") << "Taf" << "fa" << 2u << false << "taf002" << "kestrano/MP3/ssn/002/002_005.mp3";
        QTest::newRow("taf en fb") << "Taf" << "en" << 2u << true << "taf002" << "rvm/ssn/002/002_005.mp3";
        QTest::newRow("ver fa") << "Ver" << "fa" << 2u << false << "ver002" << "kestrano/MP3/002/002_005.mp3";
        QTest::newRow("ver fa fb") << "Ver" << "fa" << 2u << true << "ver002" << "v/rvm/002/002_005.mp3";
        QTest::newRow("ver en: eng") << "Ver" << "en" << 2u << false << "eng002" << "kestrano/MP3/eng/002/002_005.mp3";
        QTest::newRow("ver en fb: eng") << "Ver" << "en" << 2u << true << "eng002" << "v/rvm/eng/002/002_005.mp3";
        QTest::newRow("ver en 9 untranslated") << "Ver" << "en" << 9u << false << "ver009" << "kestrano/MP3/009/009_005.mp3";
        QTest::newRow("ver en 10 (line 9)") << "Ver" << "en" << 10u << false << "eng010" << "kestrano/MP3/eng/010/010_005.mp3";
        QTest::newRow("ver en 114") << "Ver" << "en" << 114u << false << "eng114" << "kestrano/MP3/eng/114/114_005.mp3";
    }
    void folderAndAddress()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lng);
        QFETCH(unsigned, chp);
        QFETCH(bool, fallback);
        QFETCH(QString, folder);
        QFETCH(QString, path);
        Stn::lng = lng;
        QCOMPARE(Pkg::folderFor(kind, chp), folder);
        const QString host = fallback ? fb->base() : pri->base();
        QCOMPARE(Pkg::address(kind, chp, 5, fallback), host + path);
        // The reader's fallback flag is not the packages'.
        Url::server1Failed = !fallback;
        QCOMPARE(Pkg::address(kind, chp, 5, fallback), host + path);
        Url::server1Failed = false;
    }

    // Only package folders are listed, in chapter order with the session package first;
    // counts take valid verse files only; English folders only in English.
    void listing_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<unsigned>>("have");
        QTest::newRow("en") << "en" << QStringList{"taf001", "ssn002", "eng002", "taf002", "ver010"}
                            << QList<unsigned>{7, 2, 0, 1, 0};
        QTest::newRow("fa") << "fa" << QStringList{"taf001", "ssn002", "taf002", "ver010"} << QList<unsigned>{7, 2, 1, 0};
    }
    void listing()
    {
        QFETCH(QString, lng);
        QFETCH(QStringList, names);
        QFETCH(QList<unsigned>, have);
        Stn::lng = lng;
        for (int v = 1; v <= 7; ++v)
            put(QString("taf001/001_%1.mp3").arg(v, 3, 10, QChar('0')), body());
        put("taf001/notes.txt", "stray");
        put("taf001/001_008.mp3", body()); // past the chapter's verses
        put("taf002/002_001.mp3", body());
        put("taf002/002_002.mp3", "stub"); // too small to be a verse file
        put("taf002/002_003.mp3", TestEnv::htmlPage()); // an error page saved in its place
        put("taf002/001_003.mp3", body()); // another chapter's name
        put("ssn002/002_001_005.mp3", body());
        put("ssn002/002_006_010.mp3", body());
        put("ssn002/002_011.mp3", body()); // not the session form
        QDir().mkpath(Fil::audioRoot() + "eng002");
        QDir().mkpath(Fil::audioRoot() + "ver010");
        QDir().mkpath(Fil::audioRoot() + "qry/3");
        QDir().mkpath(Fil::audioRoot() + "taf115");
        QDir().mkpath(Fil::audioRoot() + "taf000");
        QDir().mkpath(Fil::audioRoot() + "tafabc");
        QDir().mkpath(Fil::audioRoot() + "taf0011");
        QDir().mkpath(Fil::audioRoot() + "Taf003");
        put("ver004", body()); // a file, not a folder
        QVERIFY(QFile::link(Fil::audioRoot() + "taf001", Fil::audioRoot() + "taf005"));
        put("taf001/link.mp3", "x");
        QVERIFY(QFile::link(Fil::audioRoot() + "taf002/002_001.mp3", Fil::audioRoot() + "taf002/002_004.mp3"));
        Pkg::pge = 3;
        Pkg::sel = 4;
        Pkg::setLst();
        QStringList got;
        for (const Pkg::Folder& f : std::as_const(Pkg::lst))
            got << f.name;
        QCOMPARE(got, names);
        QCOMPARE(Pkg::lstSub, have);
        QCOMPARE(Pkg::ttlFol, unsigned(names.size()));
        QCOMPARE(Pkg::lstSubTtl.first(), 7u);
        QCOMPARE(Pkg::lstSubTtl[1], 40u); // sessions of chapter 2
        QVERIFY(Pkg::complete(0));
        QVERIFY(!Pkg::complete(1));
        QVERIFY(!Pkg::complete(99));
        QCOMPARE(Pkg::sel, 0u);
        QCOMPARE(Pkg::pge, 1u);
    }

    // The kept page comes back to the last page that holds a folder.
    void pageClamp_data()
    {
        QTest::addColumn<unsigned>("was");
        QTest::addColumn<int>("folders");
        QTest::addColumn<unsigned>("now");
        QTest::newRow("4 of 25") << 4u << 25 << 3u;
        QTest::newRow("4 of 5") << 4u << 5 << 1u;
        QTest::newRow("empty") << 2u << 0 << 1u;
        QTest::newRow("0 reads 1") << 0u << 11 << 1u;
        QTest::newRow("2 of 11") << 2u << 11 << 2u;
        QTest::newRow("2 of 10") << 2u << 10 << 1u;
    }
    void pageClamp()
    {
        QFETCH(unsigned, was);
        QFETCH(int, folders);
        QFETCH(unsigned, now);
        for (int c = 1; c <= folders; ++c)
            QDir().mkpath(Fil::audioRoot() + QString("ver%1").arg(c, 3, 10, QChar('0')));
        Pkg::pge = was;
        Pkg::setLst();
        QCOMPARE(Pkg::pge, now);
    }

    // A delete removes only a package folder inside the audio root, never through a link.
    void remPkg()
    {
        put("taf001/001_001.mp3", body());
        QVERIFY(Pkg::remPkg("taf001"));
        QVERIFY(!QFileInfo::exists(Fil::audioRoot() + "taf001"));
        QVERIFY(Pkg::remPkg("taf001")); // already gone
        QVERIFY(!Pkg::remPkg(""));
        put("keep/a.mp3", body());
        QVERIFY(!Pkg::remPkg("../keep"));
        QVERIFY(!Pkg::remPkg("keep"));
        QVERIFY(QFile::link(Fil::audioRoot() + "keep", Fil::audioRoot() + "taf002"));
        QVERIFY(!Pkg::remPkg("taf002"));
        QVERIFY(QFileInfo::exists(Fil::audioRoot() + "keep/a.mp3"));
        // Nor is a file deleted through a link to a folder outside the audio root.
        const QString music = env->documents() + "/music";
        QVERIFY(FileIo::writeWhole(music + "/a.mp3", body()));
        QVERIFY(QFile::link(music, Fil::audioRoot() + "taf009"));
        QVERIFY(!Ofl::remFil(Fil::audioRoot() + "taf009/a.mp3"));
        QVERIFY(QFileInfo::exists(music + "/a.mp3"));
        put("ver003", body()); // a file of a package's name
        QVERIFY(!Pkg::remPkg("ver003"));
        QVERIFY(QFileInfo::exists(Fil::audioRoot() + "ver003"));
        // Links inside a package are removed, not followed.
        put("ver004/004_001.mp3", body());
        QVERIFY(QFile::link(Fil::audioRoot() + "keep", Fil::audioRoot() + "ver004/inner"));
        QVERIFY(Pkg::remPkg("ver004"));
        QVERIFY(QFileInfo::exists(Fil::audioRoot() + "keep/a.mp3"));
    }

    // Files present are skipped; each fetched file shows "total / current"; the end closes
    // the panel. Nothing is appended to the address.
    void downloadSkipsPresent()
    {
        Sel::pkgNum = 108; // 3 verses
        Pkg::dwnTyp = Snd::TYPE_TAF;
        serve(pri, "kestrano/MP3/ssn/", 108);
        put("taf108/108_001.mp3", TestEnv::htmlPage()); // an error page is fetched again
        put("taf108/108_002.mp3", body(800));
        put("taf108/108_003.mp3", "stub"); // and so is a stub
        start();
        QVERIFY(waitEnd());
        QCOMPARE(pan.finishes, 1);
        QCOMPARE(pri->requests(), QStringList({"/kestrano/MP3/ssn/108/108_001.mp3", "/kestrano/MP3/ssn/108/108_003.mp3"}));
        QCOMPARE(pan.labels, QStringList({"3 / 1", "3 / 3"}));
        QVERIFY(!pan.progress.isEmpty());
        QCOMPARE(pan.progress.last(), 1.0);
        QCOMPARE(QFileInfo(Fil::audioRoot() + "taf108/108_003.mp3").size(), 5000);
        QCOMPARE(QFileInfo(Fil::audioRoot() + "taf108/108_001.mp3").size(), 5000);
        QCOMPARE(Pkg::cntr(), 0u);
        Pkg::setLst();
        QVERIFY(Pkg::complete(Pkg::indexOf("taf108")));
        QCOMPARE(QDir(Fil::audioRoot() + "taf108").entryList(QDir::Files).size(), 3); // no temporary left
        QVERIFY(!Url::server1Failed);
    }

    // A bad answer on the primary host moves the run to the fallback for the same verse; on
    // the fallback any failure ends the loop with the error label. Every refused answer leaves
    // no file.
    void failures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QByteArray>("served"); // in place of the two verses that fail
        Fault f;
        f.status = 404;
        QTest::newRow("404") << f << QByteArray();
        f = Fault();
        f.status = 500;
        QTest::newRow("500") << f << QByteArray();
        QTest::newRow("small body") << Fault() << QByteArray(1000, 's');
        QTest::newRow("error page with status 200") << Fault() << TestEnv::htmlPage(3000);
        f = Fault();
        f.dropAfter = 2000;
        QTest::newRow("cut off") << f << QByteArray();
        f = Fault();
        f.extraLength = 4000; // never past 95%
        QTest::newRow("short of its size") << f << QByteArray();
    }
    void failures()
    {
        QFETCH(Fault, fault);
        QFETCH(QByteArray, served);
        Sel::pkgNum = 108;
        Pkg::dwnTyp = Snd::TYPE_VER;
        Stn::lng = Lng::FA;
        serve(pri, "kestrano/MP3/", 108);
        serve(fb, "v/rvm/", 108);
        if (!served.isEmpty()) {
            pri->put("/kestrano/MP3/108/108_002.mp3", served);
            fb->put("/v/rvm/108/108_003.mp3", served);
        } else {
            pri->setFault("/kestrano/MP3/108/108_002.mp3", fault);
            fb->setFault("/v/rvm/108/108_003.mp3", fault);
        }
        start();
        QVERIFY(waitEnd());
        QTest::qWait(100);
        FileIo::waitIdle(); // a write handed off before the failure still lands whole
        QCOMPARE(pan.finishes, 0);
        QVERIFY(Pkg::dwnURL1Failed);
        QVERIFY(!Url::server1Failed);
        QCOMPARE(pri->requests(), QStringList({"/kestrano/MP3/108/108_001.mp3", "/kestrano/MP3/108/108_002.mp3"}));
        QCOMPARE(fb->requests(), QStringList({"/v/rvm/108/108_002.mp3", "/v/rvm/108/108_003.mp3"}));
        QCOMPARE(pan.labels.last(), QString("\u062e\u0637\u0627"));
        QCOMPARE(pan.labels.mid(0, 3), QStringList({"3 / 1", "3 / 2", "3 / 2"}));
        QCOMPARE(pan.progress.last(), 0.0);
        QCOMPARE(pan.startUpdates, 1);
        QVERIFY(QFileInfo::exists(Fil::audioRoot() + "ver108/108_002.mp3"));
        QVERIFY(!QFileInfo::exists(Fil::audioRoot() + "ver108/108_003.mp3"));
        QCOMPARE(QDir(Fil::audioRoot() + "ver108").entryList(QDir::Files).size(), 2);
        Pkg::setLst();
        QVERIFY(!Pkg::complete(Pkg::indexOf("ver108")));

        // A new Start runs from verse 1, fetching only what is missing, still on the fallback.
        fb->clearFaults();
        fb->put("/v/rvm/108/108_003.mp3", body());
        pri->clearRequests();
        fb->clearRequests();
        start();
        QVERIFY(waitEnd());
        QCOMPARE(pan.finishes, 1);
        QVERIFY(pri->requests().isEmpty());
        QCOMPARE(fb->requests(), QStringList({"/v/rvm/108/108_003.mp3"}));
    }

    // A package folder that is a link to a folder outside the audio root, before the Start or
    // once the first verse is on the way: nothing is written or made there, and the loop ends
    // with the error label.
    void linkedFolder_data()
    {
        QTest::addColumn<bool>("during");
        QTest::newRow("before the start") << false;
        QTest::newRow("during the download") << true;
    }
    void linkedFolder()
    {
        QFETCH(bool, during);
        Sel::pkgNum = 108;
        Pkg::dwnTyp = Snd::TYPE_VER;
        Stn::lng = Lng::FA;
        serve(pri, "kestrano/MP3/", 108);
        Fault slow;
        slow.slowMs = 60;
        pri->setFault("/kestrano/MP3/108/108_001.mp3", slow);
        const QString outside = env->documents() + "/music";
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(Fil::audioRoot()));
        if (!during)
            QVERIFY(QFile::link(outside, Fil::audioRoot() + "ver108"));
        start();
        if (during) {
            QVERIFY(QTest::qWaitFor([&] { return !pan.labels.isEmpty(); }, 5000));
            QVERIFY(QFile::link(outside, Fil::audioRoot() + "ver108"));
        }
        QVERIFY(waitEnd());
        QTest::qWait(200);
        FileIo::waitIdle();
        QCOMPARE(pan.finishes, 0);
        QCOMPARE(pan.labels.last(), QString("\u062e\u0637\u0627"));
        QCOMPARE(pri->requests().size(), during ? 1 : 0);
        QCOMPARE(fb->requests().size(), 0);
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A host that drips its bytes fails once 30 s (of the test clock) have brought less than
    // 1 KB a second: the same verse then comes from the fallback host.
    void dripFedFileFails()
    {
        Clock::setManual(true);
        Sel::pkgNum = 108;
        Pkg::dwnTyp = Snd::TYPE_TAF;
        serve(pri, "kestrano/MP3/ssn/", 108);
        serve(fb, "rvm/ssn/", 108);
        Fault drip;
        drip.dripMs = 20;
        pri->setFault("/kestrano/MP3/ssn/108/108_001.mp3", drip);
        start();
        QVERIFY(QTest::qWaitFor([&] { return !pan.progress.isEmpty(); }, 5000));
        const qint64 from = Clock::ms();
        while (fb->requests().isEmpty() && Clock::ms() - from < 40000) {
            const qsizetype had = pan.progress.size();
            QVERIFY(QTest::qWaitFor([&] { return pan.progress.size() > had; }, 5000)); // it keeps dripping
            Clock::advance(1000);
        }
        QVERIFY2(Clock::ms() - from >= 30000, qPrintable(QString::number(Clock::ms() - from)));
        QVERIFY(Pkg::dwnURL1Failed);
        QVERIFY(waitEnd());
        Clock::setManual(false);
        QCOMPARE(pan.finishes, 1);
        QCOMPARE(pri->requests().size(), 1);
        QCOMPARE(fb->requests().first(), QString("/rvm/ssn/108/108_001.mp3"));
        Pkg::setLst();
        QVERIFY(Pkg::complete(Pkg::indexOf("taf108")));
    }

    // A response that gives no size is judged whole by its status and size.
    void noLength()
    {
        Sel::pkgNum = 108;
        Pkg::dwnTyp = Snd::TYPE_TAF;
        serve(pri, "kestrano/MP3/ssn/", 108);
        Fault f;
        f.noLength = true;
        pri->setFault("/kestrano/MP3/ssn/108/108_001.mp3", f);
        start();
        QVERIFY(waitEnd());
        QCOMPARE(pan.finishes, 1);
        QVERIFY(!Pkg::dwnURL1Failed);
    }

    // Cancel closes the transfer: nothing of it is written and no further file is asked for;
    // a new Start at once runs alone.
    void cancelAndRestart()
    {
        Sel::pkgNum = 108;
        Pkg::dwnTyp = Snd::TYPE_TAF;
        serve(pri, "kestrano/MP3/ssn/", 108);
        Fault slow;
        slow.slowMs = 30;
        pri->setFault("/kestrano/MP3/ssn/108/108_001.mp3", slow);
        start();
        QVERIFY(QTest::qWaitFor([&] { return !pan.labels.isEmpty(); }, 5000));
        Pkg::stpDwn(true);
        QVERIFY(!Pkg::running());
        QTest::qWait(600);
        FileIo::waitIdle();
        QVERIFY(!QFileInfo::exists(Fil::audioRoot() + "taf108/108_001.mp3"));
        QCOMPARE(pri->requests().size(), 1);
        QVERIFY(!Pkg::dwnURL1Failed);

        pri->clearFaults();
        pri->setFault("/kestrano/MP3/ssn/108/108_002.mp3", slow);
        start();
        QVERIFY(QTest::qWaitFor([&] { return pri->count("/kestrano/MP3/ssn/108/108_002.mp3") == 1; }, 5000));
        start(); // a second Start while a transfer runs
        QVERIFY(waitEnd());
        QTest::qWait(300);
        QCOMPARE(pan.finishes, 1);
        QCOMPARE(QDir(Fil::audioRoot() + "taf108").entryList(QDir::Files).size(), 3);
    }

    // Abandoning: the transfer closes and nothing is written.
    void forceStop()
    {
        Sel::pkgNum = 108;
        Pkg::dwnTyp = Snd::TYPE_TAF;
        serve(pri, "kestrano/MP3/ssn/", 108);
        Fault slow;
        slow.slowMs = 30;
        pri->setFault("/kestrano/MP3/ssn/108/108_001.mp3", slow);
        start();
        QVERIFY(QTest::qWaitFor([&] { return !pan.labels.isEmpty(); }, 5000));
        Pkg::forceStop();
        QTest::qWait(500);
        FileIo::waitIdle();
        QVERIFY(!QFileInfo::exists(Fil::audioRoot() + "taf108"));
        QCOMPARE(pan.finishes, 0);
        QCOMPARE(pri->requests().size(), 1);
    }

    // A write that fails fails the file with the error label; a chapter with no verse count
    // is no success.
    void writeFailureAndNoCount()
    {
        Sel::pkgNum = 108;
        Pkg::dwnTyp = Snd::TYPE_TAF;
        serve(pri, "kestrano/MP3/ssn/", 108);
        put("taf108", "a file where the folder should be");
        start();
        QVERIFY(waitEnd());
        QCOMPARE(pan.finishes, 0);
        QCOMPARE(pan.labels.last(), QString("Connection Failed."));
        QCOMPARE(pan.startUpdates, 1);

        Dta::qrnChpTtlVer = {"0"};
        pan = FakePanel();
        start();
        QVERIFY(waitEnd());
        QCOMPARE(pan.finishes, 0);
        QCOMPARE(pan.labels, QStringList({"Connection Failed."}));
    }

    // No panel on show (another screen is current): the loop reaches nothing.
    void noPanel()
    {
        Pkg::panel = [] { return static_cast<PkgPanel*>(nullptr); };
        Sel::pkgNum = 108;
        Pkg::dwnTyp = Snd::TYPE_TAF;
        serve(pri, "kestrano/MP3/ssn/", 108);
        start();
        QVERIFY(waitEnd());
        QVERIFY(QFileInfo::exists(Fil::audioRoot() + "taf108/108_003.mp3"));
    }

    // The open package's files: valid names only, by name; the page kept within the list.
    void oflList()
    {
        for (int v = 1; v <= 11; ++v)
            put(QString("taf002/002_%1.mp3").arg(v, 3, 10, QChar('0')), body());
        put("taf002/readme.mp3", body());
        put("taf002/002_001.txt", body());
        Sel::pkgFilNme = "taf002";
        Ofl::pge = 20;
        Ofl::sel = 3;
        Ofl::setLst();
        QCOMPARE(Ofl::ttlFil, 11u);
        QCOMPARE(Ofl::lst.first(), QString("002_001.mp3"));
        QCOMPARE(Ofl::lst.last(), QString("002_011.mp3"));
        QCOMPARE(Ofl::pge, 2u);
        QCOMPARE(Ofl::sel, 0u);
        Sel::pkgFilNme = "../etc";
        Ofl::setLst();
        QCOMPARE(Ofl::ttlFil, 0u);
        QCOMPARE(Ofl::pge, 1u);
        QVERIFY(Ofl::folder().isEmpty());
    }
};

QTEST_MAIN(TstPkg)
#include "tst_pkg.moc"
