#include "ast/Dta.h"
#include "ast/Dwn.h"
#include "ast/Evt.h"
#include "ast/Fil.h"
#include "ast/Lng.h"
#include "ast/Ops.h"
#include "ast/Pth.h"
#include "ast/Stn.h"
#include "ast/Url.h"
#include "plat/Clock.h"
#include "plat/FileIo.h"
#include "plat/StoragePermission.h"
#include "plat/Xml.h"
#include "TestEnv.h"
#include "TestHttpServer.h"
#include <QDirIterator>
#include <QFileInfo>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {
// What a listener reads at each payload.
struct Seen {
    QString payload;
    unsigned chp, ver;
    int percent;
    bool inProgress;
    qint64 fileSize; // -1 when the target is not there
};

// A verse file as the hosts serve it: it starts like an MP3.
QByteArray bytes(int n, char fill = 'a')
{
    QByteArray b = TestEnv::mp3Like(n, fill);
    for (int i = 97; i < n; i += 97)
        b[i] = char('0' + i % 10);
    return b;
}

using Fault = TestHttpServer::Fault;
Fault status(int code) { Fault f; f.status = code; return f; }
Fault cut(int after) { Fault f; f.dropAfter = after; return f; }
Fault longer(int extra) { Fault f; f.extraLength = extra; return f; }
Fault halved() { Fault f; f.truncate = true; return f; }
Fault slow(int ms, bool noLength = false) { Fault f; f.slowMs = ms; f.noLength = noLength; return f; }
Fault drip() { Fault f; f.dripMs = 20; return f; }
}
Q_DECLARE_METATYPE(TestHttpServer::Fault)

// The verse download against a primary and a fallback host on 127.0.0.1.
class TstDwn : public QObject {
    Q_OBJECT
    TestHttpServer* pri = nullptr; // primary audio host, and the reciters' bases
    TestHttpServer* fb = nullptr;  // both fallback hosts
    std::unique_ptr<TestEnv> env;
    QList<Seen> seen;
    QStringList toasts;
    int helpShown = 0;

    static constexpr const char* TAF_2_7 = "/kestrano/MP3/ssn/002/002_007.mp3";
    static constexpr const char* TAF_2_7_FB = "/rvm/ssn/002/002_007.mp3";
    static constexpr const char* QRY_2_7 = "/r3/002007.mp3";

    QStringList payloads() const
    {
        QStringList out;
        for (const Seen& s : seen)
            if (out.isEmpty() || s.payload != Dwn::DWN_PROGRESS || out.last() != Dwn::DWN_PROGRESS)
                out << s.payload; // a run of progress reports counts once
        return out;
    }
    int countOf(const QString& payload) const
    {
        int n = 0;
        for (const Seen& s : seen)
            n += s.payload == payload;
        return n;
    }
    bool ended() const
    {
        return !seen.isEmpty() && (seen.last().payload == Dwn::DWN_SAVED || seen.last().payload == Dwn::DWN_ERROR);
    }
    bool waitEnd() { return QTest::qWaitFor([&] { return ended(); }, 10000); }
    // Every file in the audio store, temporary ones included, relative to its root.
    QStringList storeFiles() const
    {
        QStringList out;
        QDirIterator it(Fil::audioRoot(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next().mid(Fil::audioRoot().size());
        out.sort();
        return out;
    }
    int allRequests() const { return int(pri->requests().size() + fb->requests().size()); }
    // Lets a slow answer run out, so that anything it could still cause has come.
    void settle(int ms = 400) { QTest::qWait(ms); }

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
        seen.clear();
        toasts.clear();
        helpShown = 0;
        Dta::tmpEn = QStringList(114, QString());
        Dta::tmpEn[8] = "provisional"; // chapter 9 has no English reading
        Dta::qryDta = Xml::parse(("<qryDta><exist>yes</exist><ttl>3</ttl>"
                                  "<qry num=\"3\"><path>" + pri->base() + "r3/</path></qry>"
                                  "<qry num=\"4\"><path>file:///etc/</path></qry>"
                                  "<qry num=\"5\"><path>ftp://127.0.0.1/r5/</path></qry>"
                                  "<qry num=\"6\"><path>r6/</path></qry></qryDta>").toUtf8());
        Dta::pge.insert("shw", Xml::parse(QString("<text><exist>yes</exist><toast><error><fa>\u062e\u0637\u0627</fa>"
                                                  "<en>Connection Error</en></error></toast></text>").toUtf8()));
        Stn::qryNum = 3;
        Evt::e.add(Evt::DWN_EVENT, this, [this] {
            const QFileInfo f(Dwn::fil);
            seen.append({Evt::txt, Dwn::chp, Dwn::ver, Dwn::percent, Dwn::inProgress, f.isFile() ? f.size() : -1});
        });
        Pth::toast = [this](const QString& text, double hold) {
            QCOMPARE(hold, 2.0);
            toasts << text;
        };
        Pth::showHlp = [this] { ++helpShown; };
    }
    void cleanup()
    {
        Clock::setManual(false);
        Dwn::close();
        FileIo::waitIdle();
        env.reset();
        delete pri;
        delete fb;
        pri = fb = nullptr;
    }

    // Where each kind is fetched from and stored, by language and chapter; what the listeners
    // read at each step.
    void pathsAndAddresses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lng");
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("commentary") << "Taf" << "fa" << 2u << 7u << TAF_2_7 << "taf002/002_007.mp3";
        QTest::newRow("commentary, last chapter") << "Taf" << "en" << 114u << 6u << "/kestrano/MP3/ssn/114/114_006.mp3"
                                                  << "taf114/114_006.mp3";
        QTest::newRow("summary") << "Ver" << "fa" << 2u << 7u << "/kestrano/MP3/002/002_007.mp3" << "ver002/002_007.mp3";
        QTest::newRow("English reading") << "Ver" << "en" << 2u << 7u << "/kestrano/MP3/eng/002/002_007.mp3"
                                         << "eng002/002_007.mp3";
        QTest::newRow("English, chapter not read") << "Ver" << "en" << 9u << 255u << "/kestrano/MP3/009/009_255.mp3"
                                                   << "ver009/009_255.mp3";
        QTest::newRow("recitation") << "Qry" << "fa" << 2u << 7u << QRY_2_7 << "qry/3/002007.mp3";
    }
    void pathsAndAddresses()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lng);
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(QString, asked);
        QFETCH(QString, stored);
        Stn::shwTyp = kind;
        Stn::lng = lng;
        const QByteArray body = bytes(3000);
        pri->put(asked, body);
        Dwn::percent = 42; // of an earlier transfer
        Dwn::download(chp, ver);
        QCOMPARE(Dwn::fil, Fil::audioRoot() + stored);
        QVERIFY(waitEnd());
        QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Connected", "dwn_Progress", "dwn_Saved"}));
        const Seen& load = seen.first();
        QCOMPARE(load.chp, chp);
        QCOMPARE(load.ver, ver);
        QCOMPARE(load.percent, 42);
        QVERIFY(!load.inProgress);
        QVERIFY(seen.at(1).inProgress);
        QCOMPARE(seen.last().percent, 100);
        QVERIFY(!seen.last().inProgress);
        QCOMPARE(seen.last().fileSize, qint64(body.size()));
        QFile f(Dwn::fil);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), body);
        QCOMPARE(storeFiles(), QStringList({stored}));
        QCOMPARE(pri->requests().size(), 1);
        const QString target = pri->requests().first();
        QCOMPARE(target.section('?', 0, 0), asked);
        const int n = target.section('?', 1).toInt();
        QVERIFY2(n >= 101 && n <= 999, qPrintable(target));
        QCOMPARE(Dwn::address, pri->base() + asked.mid(1) + '?' + QString::number(n));
        QVERIFY(toasts.isEmpty());
    }

    // The size rules: a body of 1000 bytes or less is no verse file; a stored file of 700 or
    // less, or one that is no MP3, is not one to play.
    void bodySize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("saved");
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("1000 bytes") << 1000 << false;
        QTest::newRow("1001 bytes") << 1001 << true;
    }
    void bodySize()
    {
        QFETCH(int, size);
        QFETCH(bool, saved);
        Stn::shwTyp = "Qry";
        pri->put(QRY_2_7, bytes(size));
        Dwn::download(2, 7);
        QVERIFY(waitEnd());
        QCOMPARE(seen.last().payload, saved ? Dwn::DWN_SAVED : Dwn::DWN_ERROR);
        QCOMPARE(QFileInfo::exists(Dwn::fil), saved);
    }
    void storedSize()
    {
        const QString f = env->documents() + "/stored.mp3";
        QVERIFY(!Dwn::usable(f));
        QVERIFY(FileIo::writeWhole(f, bytes(700)));
        QVERIFY(!Dwn::usable(f));
        QVERIFY(FileIo::writeWhole(f, bytes(701)));
        QVERIFY(Dwn::usable(f));
        QVERIFY(!Dwn::usable(env->documents()));
        QVERIFY(FileIo::writeWhole(f, TestEnv::htmlPage(3000))); // an error page saved earlier
        QVERIFY(!Dwn::usable(f));
        QVERIFY(FileIo::writeWhole(f, TestEnv::mediaFixture("tone1s.mp3"))); // no tag, a frame first
        QVERIFY(Dwn::usable(f));
    }
    // What starts like an MP3: an ID3v2 tag, or an MPEG audio frame header with no reserved
    // or bad field; the first bytes alone decide.
    void mp3Start_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("mp3");
        QTest::newRow("ID3v2.4 tag") << QByteArray("ID3\x04\x00\x00\x00\x00\x1f\x76", 10) << true;
        QTest::newRow("ID3v2.3 tag") << QByteArray("ID3\x03\x00\x40\x00\x00\x00\x7f", 10) << true;
        QTest::newRow("tag size not in 7-bit bytes") << QByteArray("ID3\x04\x00\x00\x00\x00\x80\x00", 10) << false;
        QTest::newRow("tag version 0xFF") << QByteArray("ID3\xff\x00\x00\x00\x00\x00\x00", 10) << false;
        QTest::newRow("MPEG-1 layer III frame") << QByteArray("\xff\xfb\x90\x64\x00\x00\x00\x00\x00\x00", 10) << true;
        QTest::newRow("MPEG-2 layer III (the test tones)") << TestEnv::mediaFixture("tone1s.mp3").left(10) << true;
        QTest::newRow("MPEG-2.5 layer III") << QByteArray("\xff\xe3\x18\xc4\x00\x00\x00\x00\x00\x00", 10) << true;
        QTest::newRow("reserved version") << QByteArray("\xff\xeb\x90\x64\x00\x00\x00\x00\x00\x00", 10) << false;
        QTest::newRow("reserved layer") << QByteArray("\xff\xf9\x90\x64\x00\x00\x00\x00\x00\x00", 10) << false;
        QTest::newRow("bad bitrate") << QByteArray("\xff\xfb\xf0\x64\x00\x00\x00\x00\x00\x00", 10) << false;
        QTest::newRow("reserved sample rate") << QByteArray("\xff\xfb\x9c\x64\x00\x00\x00\x00\x00\x00", 10) << false;
        QTest::newRow("sync bits short of 11") << QByteArray("\xff\xdb\x90\x64\x00\x00\x00\x00\x00\x00", 10) << false;
        QTest::newRow("error page") << TestEnv::htmlPage(3000) << false;
        QTest::newRow("random bytes") << TestEnv::mediaFixture("corrupt.mp3") << false;
        QTest::newRow("a tag cut short") << QByteArray("ID3\x04\x00") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }
    void mp3Start()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, mp3);
        QCOMPARE(Dwn::isMp3(head), mp3);
        if (head.size() >= 10) // what follows the first bytes does not count
            QCOMPARE(Dwn::isMp3(head.left(10) + TestEnv::htmlPage(2000)), mp3);
    }
    void percentage_data()
    {
        QTest::addColumn<qint64>("arrived");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent"); // -1: no report
        QTest::newRow("first byte") << qint64(1) << qint64(4096) << 0;
        QTest::newRow("1024 bytes") << qint64(1024) << qint64(2048) << 50;
        QTest::newRow("1025 bytes") << qint64(1025) << qint64(2050) << 50;
        QTest::newRow("no total, 1024 bytes") << qint64(1024) << qint64(0) << -1;
        QTest::newRow("no total, 1025 bytes") << qint64(1025) << qint64(0) << 0;
        QTest::newRow("cut down") << qint64(4095) << qint64(4096) << 99;
        QTest::newRow("all") << qint64(4096) << qint64(4096) << 100;
        QTest::newRow("more than announced") << qint64(5000) << qint64(4096) << 100;
        QTest::newRow("no total") << qint64(5000) << qint64(0) << 0;
        QTest::newRow("unknown total") << qint64(5000) << qint64(-1) << 0;
        QTest::newRow("large") << qint64(30'000'000) << qint64(40'000'000) << 75;
    }
    void percentage()
    {
        QFETCH(qint64, arrived);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        const auto p = Dwn::percentOf(arrived, total);
        QCOMPARE(p.has_value(), percent >= 0);
        if (p)
            QCOMPARE(*p, percent);
    }
    // A body that comes in pieces: with its length announced, reports from the first piece,
    // rising; with no length announced, only past 1024 bytes and at 0 %.
    void progressReports_data()
    {
        QTest::addColumn<bool>("noLength");
        QTest::newRow("length announced") << false;
        QTest::newRow("no length") << true;
    }
    void progressReports()
    {
        QFETCH(bool, noLength);
        Stn::shwTyp = "Qry";
        pri->put(QRY_2_7, bytes(4096)); // four pieces of 1024
        pri->setFault(QRY_2_7, slow(40, noLength));
        Dwn::download(2, 7);
        QVERIFY(waitEnd());
        QCOMPARE(seen.last().payload, Dwn::DWN_SAVED);
        QList<int> percents;
        for (const Seen& s : seen)
            if (s.payload == Dwn::DWN_PROGRESS)
                percents << s.percent;
        QVERIFY(percents.size() >= 2);
        for (int i = 0; i < percents.size(); ++i) {
            if (noLength) {
                // The total is known only once the body has ended.
                const bool last = i == percents.size() - 1;
                QVERIFY(percents.at(i) == 0 || (last && percents.at(i) == 100));
                QVERIFY(last || percents.at(i) == 0);
            } else {
                QVERIFY(i == 0 || percents.at(i) >= percents.at(i - 1));
            }
        }
        if (!noLength)
            QCOMPARE(percents.last(), 100);
    }

    // Every failure of the host or of the store saves nothing and leaves no temporary file. A
    // recitation fails at once; a commentary is tried once more on the fallback host, which
    // then serves the rest of the run.
    void failures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("blockStore"); // a file where the chapter's folder should be
        QTest::addColumn<QByteArray>("served"); // empty: a verse file of 2000 bytes
        QTest::newRow("not found") << status(404) << false << QByteArray();
        QTest::newRow("error page over 1000 bytes") << status(500) << false << QByteArray();
        QTest::newRow("error page with status 200") << Fault() << false << TestEnv::htmlPage(3000);
        QTest::newRow("another 2xx status saves") << status(203) << false << QByteArray();
        QTest::newRow("redirect not followed") << status(302) << false << QByteArray();
        QTest::newRow("connection dropped mid-body") << cut(1500) << false << QByteArray();
        QTest::newRow("body short of its length") << longer(500) << false << QByteArray();
        QTest::newRow("body halved to 1000 bytes") << halved() << false << QByteArray();
        QTest::newRow("announced past the bound") << longer(int(Dwn::MAX_BODY)) << false << QByteArray();
        QTest::newRow("store cannot take the file") << Fault() << true << QByteArray();
    }
    void failures()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, blockStore);
        QFETCH(QByteArray, served);
        const bool saves = fault.status == 203;
        for (const QString kind : {"Qry", "Taf"}) {
            cleanup();
            init();
            Stn::shwTyp = kind;
            const QString primary = kind == "Qry" ? QRY_2_7 : TAF_2_7;
            for (TestHttpServer* s : {pri, fb}) {
                s->put(kind == "Qry" ? QRY_2_7 : s == pri ? TAF_2_7 : TAF_2_7_FB, served.isEmpty() ? bytes(2000) : served);
                s->setFault(kind == "Qry" ? QRY_2_7 : s == pri ? TAF_2_7 : TAF_2_7_FB, fault);
            }
            if (blockStore)
                QVERIFY(FileIo::writeWhole(Fil::audioRoot() + (kind == "Qry" ? "qry/3" : "taf002"), "x"));
            const QStringList before = storeFiles();
            Dwn::download(2, 7);
            QVERIFY(waitEnd());
            settle(100);
            if (saves) {
                QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Connected", "dwn_Progress", "dwn_Saved"}));
                continue;
            }
            const bool retry = kind != "Qry";
            QCOMPARE(countOf(Dwn::DWN_LOAD), retry ? 2 : 1);
            QCOMPARE(countOf(Dwn::DWN_ERROR), 1);
            QCOMPARE(countOf(Dwn::DWN_SAVED), 0);
            if (fault.status >= 300)
                QCOMPARE(countOf(Dwn::DWN_PROGRESS), 0);
            QCOMPARE(seen.last().payload, Dwn::DWN_ERROR);
            QVERIFY(!seen.last().inProgress);
            QCOMPARE(seen.last().ver, 7u);
            QCOMPARE(toasts, QStringList({"\u062e\u0637\u0627"}));
            QCOMPARE(pri->count(primary), 1);
            QCOMPARE(fb->requests().size(), retry ? 1 : 0);
            if (retry)
                QCOMPARE(fb->requests().first().section('?', 0, 0), QString(TAF_2_7_FB));
            QCOMPARE(Url::server1Failed, retry);
            QCOMPARE(storeFiles(), before);
        }
    }
    // A file already at the target (a short one, or an outdated one that could not be deleted)
    // stays as it was when the download fails, and gives way only to a whole new file.
    void earlierFileReplacedOnlyWhole()
    {
        Stn::shwTyp = "Qry";
        const QString target = Fil::audioRoot() + "qry/3/002007.mp3";
        QVERIFY(FileIo::writeWhole(target, bytes(800, 'e')));
        pri->put(QRY_2_7, bytes(3000, 'n'));
        pri->setFault(QRY_2_7, cut(2000));
        Dwn::download(2, 7);
        QVERIFY(waitEnd());
        QCOMPARE(seen.last().payload, Dwn::DWN_ERROR);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes(800, 'e'));
        f.close();
        QCOMPARE(storeFiles(), QStringList({"qry/3/002007.mp3"}));
        seen.clear();
        pri->clearFaults();
        Dwn::download(2, 7);
        QVERIFY(waitEnd());
        QCOMPARE(seen.last().payload, Dwn::DWN_SAVED);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes(3000, 'n'));
        QCOMPARE(storeFiles(), QStringList({"qry/3/002007.mp3"}));
    }
    // The first commentary failure moves commentary, summary and English to the fallback host
    // for the rest of the run: the retry there succeeds; later downloads go there at once and,
    // failing there, are not tried again.
    void fallbackKeptForRun()
    {
        Stn::shwTyp = "Taf";
        pri->setFault(TAF_2_7, status(404));
        fb->put(TAF_2_7_FB, bytes(2000, 'f'));
        Dwn::download(2, 7);
        QVERIFY(waitEnd());
        QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Connected", "dwn_Load", "dwn_Connected", "dwn_Progress",
                                          "dwn_Saved"}));
        QVERIFY(toasts.isEmpty());
        QVERIFY(Url::server1Failed);
        const QString first = pri->requests().value(0).section('?', 1), second = fb->requests().value(0).section('?', 1);
        QVERIFY(first.toInt() >= 101 && second.toInt() >= 101 && first.toInt() <= 999 && second.toInt() <= 999);

        for (const QString lng : {"fa", "en"}) {
            seen.clear();
            pri->clearRequests();
            fb->clearRequests();
            Stn::shwTyp = "Ver";
            Stn::lng = lng;
            Dwn::download(3, 1); // not on the fallback host
            QVERIFY(waitEnd());
            QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Connected", "dwn_Error"}));
            QCOMPARE(pri->requests().size(), 0);
            QCOMPARE(fb->requests().size(), 1);
            QCOMPARE(fb->requests().first().section('?', 0, 0),
                     QString(lng == "fa" ? "/v/rvm/003/003_001.mp3" : "/v/rvm/eng/003/003_001.mp3"));
        }
        QCOMPARE(toasts.size(), 2);
    }
    // A recitation that fails first in the run leaves the switch alone: a later commentary
    // failure still gets its retry.
    void recitationLeavesTheSwitch()
    {
        Stn::shwTyp = "Qry";
        Dwn::download(2, 7); // not on the host
        QVERIFY(waitEnd());
        QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Connected", "dwn_Error"}));
        QVERIFY(!Url::server1Failed);
        seen.clear();
        Stn::shwTyp = "Taf";
        fb->put(TAF_2_7_FB, bytes(2000));
        Dwn::download(2, 7);
        QVERIFY(waitEnd());
        QCOMPARE(countOf(Dwn::DWN_LOAD), 2);
        QCOMPARE(seen.last().payload, Dwn::DWN_SAVED);
        QCOMPARE(toasts.size(), 1);
    }

    // Requests that have no address or no place in the store: a clean error with the message,
    // no request anywhere, nothing written, and no switch to the fallback host.
    void noAddress_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<unsigned>("reciter");
        QTest::newRow("reciter base is a file address") << "Qry" << 4u;
        QTest::newRow("reciter base is ftp") << "Qry" << 5u;
        QTest::newRow("reciter base is relative") << "Qry" << 6u;
        QTest::newRow("reciter not in the table") << "Qry" << 99u;
        QTest::newRow("session kind has no path") << "Ssn" << 3u;
        QTest::newRow("unknown kind") << "../x" << 3u;
    }
    void noAddress()
    {
        QFETCH(QString, kind);
        QFETCH(unsigned, reciter);
        Stn::shwTyp = kind;
        Stn::qryNum = reciter;
        Dwn::download(2, 7);
        QCOMPARE(payloads(), QStringList({"dwn_Load"})); // the error comes from the event loop
        QVERIFY(waitEnd());
        settle(100);
        QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Error"}));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(allRequests(), 0);
        QVERIFY(!Url::server1Failed);
        QCOMPARE(storeFiles(), QStringList());
        QVERIFY(!QFileInfo::exists(Fil::getNull()));
    }

    // A link in the store that leads out of it: nothing is written or made outside the audio
    // root, and the download fails at once, with no request and no switch to the fallback
    // host. A linked audio root is the store itself: its real folder takes the file.
    void linkedFolders_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("link"); // relative to the audio root; empty for the root itself
        QTest::newRow("commentary folder") << "Taf" << "taf002";
        QTest::newRow("recitation folder") << "Qry" << "qry";
        QTest::newRow("reciter's folder") << "Qry" << "qry/3";
        QTest::newRow("the verse file") << "Taf" << "taf002/002_007.mp3";
        QTest::newRow("the audio root") << "Taf" << "";
    }
    void linkedFolders()
    {
        QFETCH(QString, kind);
        QFETCH(QString, link);
        Stn::shwTyp = kind;
        pri->put(TAF_2_7, bytes(2000));
        pri->put(QRY_2_7, bytes(2000));
        fb->put(TAF_2_7_FB, bytes(2000));
        const QString outside = env->documents() + "/music";
        QVERIFY(FileIo::writeWhole(outside + "/lecture.mp3", "mine"));
        const QString root = Fil::audioRoot();
        if (link.isEmpty()) {
            QVERIFY(QFile::link(outside, root.chopped(1)));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(root + link).absolutePath()));
            QVERIFY(QFile::link(link.endsWith(".mp3") ? outside + "/lecture.mp3" : outside, root + link));
        }
        Dwn::download(2, 7);
        QVERIFY(waitEnd());
        settle(100);
        QStringList there;
        QDirIterator it(outside, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            there << it.next().mid(outside.size() + 1);
        there.sort();
        if (link.isEmpty()) {
            QCOMPARE(seen.last().payload, Dwn::DWN_SAVED);
            QCOMPARE(there, QStringList({"lecture.mp3", "taf002", "taf002/002_007.mp3"}));
            return;
        }
        QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Error"}));
        QCOMPARE(allRequests(), 0);
        QVERIFY(!Url::server1Failed);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(there, QStringList({"lecture.mp3"}));
        QFile f(outside + "/lecture.mp3");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("mine"));
    }
    // A folder that becomes a link while its verse is on the way: the write finds it and
    // writes nothing outside the root; the retry then has no place in the store.
    void folderLinkedDuringTheTransfer()
    {
        Stn::shwTyp = "Taf";
        pri->put(TAF_2_7, bytes(4000));
        pri->setFault(TAF_2_7, slow(60));
        const QString outside = env->documents() + "/music";
        QVERIFY(QDir().mkpath(outside));
        Dwn::download(2, 7);
        QVERIFY(QTest::qWaitFor([&] { return countOf(Dwn::DWN_CONNECTED) == 1; }, 5000));
        QVERIFY(QDir().mkpath(Fil::audioRoot()));
        QVERIFY(QFile::link(outside, Fil::audioRoot() + "taf002"));
        QVERIFY(waitEnd());
        settle(100);
        QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Connected", "dwn_Progress", "dwn_Load", "dwn_Error"}));
        QCOMPARE(fb->requests().size(), 0);
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A host that drips its bytes (one every 20 ms here, while the test clock runs a second at
    // a time) fails once 30 s have brought less than 1 KB a second: a commentary is tried on
    // the fallback host, which drips too, and the error comes. The cover has its percentage
    // from the first byte, the length being known.
    void dripFedDownloadFails()
    {
        Clock::setManual(true);
        Stn::shwTyp = "Taf";
        pri->put(TAF_2_7, bytes(5000));
        fb->put(TAF_2_7_FB, bytes(5000));
        pri->setFault(TAF_2_7, drip());
        fb->setFault(TAF_2_7_FB, drip());
        Dwn::download(2, 7);
        qint64 lasted[2] = {-1, -1};
        for (int host = 0; host < 2; ++host) {
            const qsizetype mark = seen.size() - 1; // this host's "dwn_Load"
            const auto reports = [&] {
                return int(std::count_if(seen.begin() + mark, seen.end(),
                                         [](const Seen& x) { return x.payload == Dwn::DWN_PROGRESS; }));
            };
            QVERIFY(QTest::qWaitFor([&] { return reports() > 0; }, 5000));
            // Long before 1024 bytes (20 %) have come.
            QVERIFY(std::find_if(seen.begin() + mark, seen.end(),
                                 [](const Seen& x) { return x.payload == Dwn::DWN_PROGRESS; })->percent < 20);
            const qint64 from = Clock::ms();
            const int loads = countOf(Dwn::DWN_LOAD);
            while (countOf(Dwn::DWN_LOAD) == loads && !ended() && Clock::ms() - from < 40000) {
                const int had = reports();
                QVERIFY(QTest::qWaitFor([&] { return reports() > had; }, 5000)); // it keeps dripping
                Clock::advance(1000);
            }
            lasted[host] = Clock::ms() - from;
        }
        QVERIFY(ended());
        QCOMPARE(seen.last().payload, Dwn::DWN_ERROR);
        QCOMPARE(countOf(Dwn::DWN_LOAD), 2); // primary, then fallback
        for (const qint64 t : lasted)
            QVERIFY2(t >= 30000 && t <= 32000, qPrintable(QString::number(t)));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(pri->requests().size(), 1);
        QCOMPARE(fb->requests().size(), 1);
        QCOMPARE(storeFiles(), QStringList());
    }

    // A missing storage permission is found before anything is written, is reported once and
    // is no host failure; the help page comes once with one permission request, on whatever
    // system refused it.
    void noPermission_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("windows") << Ops::WINDOWS;
        QTest::newRow("desktop linux") << Ops::LINUX;
        QTest::newRow("android") << Ops::ANDROID;
    }
    void noPermission()
    {
        QFETCH(QString, op);
        Ops::op = op;
        Stn::shwTyp = "Taf";
        pri->put(TAF_2_7, bytes(2000));
        StoragePermission::setGrantedForTests(false);
        const int asked = StoragePermission::requests();
        Dwn::download(2, 7);
        QVERIFY(waitEnd());
        settle(100);
        QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Connected", "dwn_Progress", "dwn_Error"}));
        QCOMPARE(toasts.size(), 1);
        QVERIFY(!Url::server1Failed);
        QCOMPARE(allRequests(), 1);
        QCOMPARE(storeFiles(), QStringList());
        QCOMPARE(helpShown, 1);
        QCOMPARE(StoragePermission::requests() - asked, 1);
    }

    // A new request while a transfer runs: nothing of the old one reaches the new one.
    void newRequestDropsTheOld()
    {
        Stn::shwTyp = "Taf";
        pri->put(TAF_2_7, bytes(4000, 'o'));
        pri->setFault(TAF_2_7, slow(60));
        const QString next = "/kestrano/MP3/ssn/002/002_008.mp3";
        pri->put(next, bytes(3000, 'n'));
        Dwn::download(2, 7);
        QVERIFY(QTest::qWaitFor([&] { return countOf(Dwn::DWN_CONNECTED) == 1; }, 5000));
        const QString oldFile = Dwn::fil;
        seen.clear();
        Dwn::download(2, 8);
        QVERIFY(waitEnd());
        settle(500); // the old answer has run out meanwhile
        QCOMPARE(payloads(), QStringList({"dwn_Load", "dwn_Connected", "dwn_Progress", "dwn_Saved"}));
        for (const Seen& s : seen)
            QCOMPARE(s.ver, 8u);
        QVERIFY(!QFileInfo::exists(oldFile));
        QFile f(Dwn::fil);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes(3000, 'n'));
        QCOMPARE(storeFiles(), QStringList({"taf002/002_008.mp3"}));
        QVERIFY(!Url::server1Failed);
    }

    // close ends the download silently at any step: no payload, no message, no file.
    void closeLeavesNothing_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("before connecting") << "dwn_Load";
        QTest::newRow("connected") << "dwn_Connected";
        QTest::newRow("receiving") << "dwn_Progress";
        QTest::newRow("before the error is reported") << "error";
    }
    void closeLeavesNothing()
    {
        QFETCH(QString, when);
        Stn::shwTyp = when == "error" ? "Ssn" : "Taf";
        pri->put(TAF_2_7, bytes(4000));
        pri->setFault(TAF_2_7, slow(60));
        if (when == "error" || when == "dwn_Load") {
            Dwn::download(2, 7);
            Dwn::close();
        } else {
            Dwn::download(2, 7);
            QVERIFY(QTest::qWaitFor([&] { return countOf(when) > 0; }, 5000));
            Dwn::close();
        }
        QVERIFY(!Dwn::inProgress);
        const qsizetype at = seen.size();
        settle(500);
        QCOMPARE(seen.size(), at);
        QVERIFY(toasts.isEmpty());
        QCOMPARE(storeFiles(), QStringList());
        QVERIFY(!Url::server1Failed);
    }
    // A listener that asks for another verse inside "dwn_Load" replaces the request at once.
    void requestFromAListener()
    {
        Stn::shwTyp = "Taf";
        const QString next = "/kestrano/MP3/ssn/002/002_009.mp3";
        pri->put(next, bytes(2000));
        Evt::e.add(Evt::DWN_EVENT, &pri, [] {
            if (Evt::txt == Dwn::DWN_LOAD && Dwn::ver == 7)
                Dwn::download(2, 9);
        });
        Dwn::download(2, 7);
        QVERIFY(waitEnd());
        settle(100);
        QCOMPARE(seen.last().payload, Dwn::DWN_SAVED);
        QCOMPARE(pri->requests().size(), 1);
        QCOMPARE(pri->requests().first().section('?', 0, 0), next);
        QCOMPARE(storeFiles(), QStringList({"taf002/002_009.mp3"}));
    }
};

QTEST_MAIN(TstDwn)
#include "tst_dwn.moc"
