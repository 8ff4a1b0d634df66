/*
 * Checks file access from the bottom up: raw reads, writes, moves and deletes in Fil, then the Dta
 * lookups that choose between shipped and updated tables, then the audio paths and addresses built
 * by Url. Most tests start with a TestEnv, which supplies the data, storage and documents folders
 * that the expected paths are built from. Settings such as Stn::lng, Stn::qryNum and
 * Url::server1Failed are shared variables that the functions read directly, so within a test the
 * order of assignments and checks matters.
 */
#include "ast/Bok.h"
#include "ast/Dta.h"
#include "ast/Fav.h"
#include "ast/Hlp.h"
#include "FullDisk.h"
#include "ast/Fil.h"
#include "ast/Lng.h"
#include "ast/Ops.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "TestEnv.h"
#include "LogCapture.h"
#include "ast/Url.h"
#include <QtTest>

class TstFil : public QObject {
    Q_OBJECT
private slots:
    void readsOfMissingAndEmptyFiles()
    {
        TestEnv env;
        QCOMPARE(Fil::readAry("ZB6_0/none.txt"), QStringList());
        QVERIFY(LogCapture::has("Read ERR! "));
        LogCapture::clear();
        QCOMPARE(Fil::readTxt("ZB6_0/none.txt"), QString());
        QVERIFY(LogCapture::has("Read ERR! "));
        env.putStorage("ZB6_0/empty.txt", "");
        // An empty file gives one empty entry while a missing one gives an empty list, so a caller
        // can tell the two apart by size.
        QCOMPARE(Fil::readAry("ZB6_0/empty.txt"), QStringList({""}));
    }

    void writesReplaceWholeAndCreateFolders()
    {
        TestEnv env;
        // The entries are joined with commas, and the folders a and a/b are made on the way.
        Fil::writeAry("a/b/c.txt", {"shw", "18", "10"});
        QCOMPARE(env.storageFile("a/b/c.txt"), QByteArray("shw,18,10"));
        QVERIFY(Fil::writeTxt("a/b/c.txt", "\u0633\u0644\u0627\u0645"));
        QCOMPARE(env.storageFile("a/b/c.txt"), QString("\u0633\u0644\u0627\u0645").toUtf8()); // no BOM
        // Text without a comma comes back as a single entry, decoded as UTF-8.
        QCOMPARE(Fil::readAry("a/b/c.txt"), QStringList({"\u0633\u0644\u0627\u0645"}));
    }

    void failedWriteIsTracedAndReported()
    {
        TestEnv env;
        // A plain file takes the name the folder would need, so the folder cannot be made and the
        // write has to fail.
        env.putStorage("blocked", "a file where a folder should be");
        LogCapture::clear();
        QVERIFY(!Fil::writeTxt("blocked/x.txt", "x"));
        QVERIFY(LogCapture::has("Save ERR! "));
    }

    // On a disk that fills up, each user file keeps what it held, the save says it failed and
    // the failure is traced.
    void userFilesOnAFullDisk()
    {
        TestEnv env;
        // Each entry pairs a file with the call that saves it. The lambdas ending in a fixed false
        // pass on no result, so those saves are judged by the trace and the file content alone;
        // for setTo and writeTxt the returned bool counts as well.
        const QList<std::pair<QString, std::function<bool()>>> saves = {
            {"ZB73/fil/stn.txt", [] { Stn::save(); return false; }},
            {"ZB6_0/fav.txt", [] { Fav::lst = QStringList({"1:1", "2:255"}); Fav::save(); return false; }},
            {"ZB6_0/bok.txt", [] { return Bok::setTo(114, 6); }},
            {"ZB6_0/nte.txt", [] { return Fil::writeTxt(Fil::NTE, "a longer note than the old one"); }},
            {"ZB6_0/scrHlp.txt", [] { Hlp::add("shwDblAr_63"); return false; }},
        };
        for (const auto& [path, save] : saves) {
            env.putStorage(path, "old");
            // The callback's result is a bit set: 1 means the save claimed success, 2 means no
            // trace was found, so 3 is both and 0 is the wanted outcome. The log is cleared inside
            // the callback so that a trace from the previous entry cannot count for this one.
            const int r = FullDisk::run(4, [&] {
                LogCapture::clear();
                const bool ok = save();
                return (ok ? 1 : 0) | (LogCapture::has("Save ERR! ") ? 0 : 2);
            });
            QVERIFY2(r == 0, qPrintable(path + ": " + QString::number(r)));
            QCOMPARE(env.storageFile(path), QByteArray("old"));
            // Outside FullDisk::run the same path must be writable again, so the failed save may
            // leave nothing behind that blocks the next one.
            QVERIFY(Fil::writeAry(path, {"room", "again"}));
            QCOMPARE(env.storageFile(path), QByteArray("room,again"));
        }
    }

    void deletesAndMoves()
    {
        TestEnv env;
        LogCapture::clear();
        // Deleting something that is not there returns false but is no error, hence the empty log.
        QVERIFY(!Fil::delFil("nothing.txt"));
        QVERIFY(!Fil::delFol("nothing"));
        QVERIFY(LogCapture::lines().isEmpty());
        env.putStorage("f.txt", "x");
        QVERIFY(Fil::delFil("f.txt"));
        QVERIFY(!Fil::exist("f.txt"));

        env.putStorage("from/a.txt", "new");
        env.putStorage("to/old.txt", "old");
        // The move replaces the target folder instead of merging into it, so old.txt disappears
        // along with the former content.
        QVERIFY(Fil::movFol("from", "to"));
        QVERIFY(!Fil::exist("from"));
        QVERIFY(Fil::exist("to/a.txt"));
        QVERIFY(!Fil::exist("to/old.txt"));
        QVERIFY(Fil::delFol("to"));
        QVERIFY(!Fil::exist("to"));
    }

    void lookupPrefersTheInstalledUpdatePerFile()
    {
        TestEnv env;
        env.putData("qrnChp.xml", "shipped");
        env.putData("qrnSsn.xml", "shipped");
        QCOMPARE(Fil::dta("qrnChp.xml"), env.data() + "/dta/qrnChp.xml");
        // The update folder now exists but holds another file, which must not divert the lookup of
        // qrnChp.xml.
        env.putStorage("ZB73/dta/other.txt", "x");
        QCOMPARE(Fil::dta("qrnChp.xml"), env.data() + "/dta/qrnChp.xml");
        env.putStorage("ZB73/dta/qrnChp.xml", "updated");
        QCOMPARE(Fil::dta("qrnChp.xml"), env.storage() + "/ZB73/dta/qrnChp.xml");
        QCOMPARE(Fil::dta("qrnSsn.xml"), env.data() + "/dta/qrnSsn.xml");
        QCOMPARE(Dta::readTxt("qrnChp.xml"), QString("updated"));
    }

    void presenceTests()
    {
        TestEnv env;
        // A null document, an exist element other than "yes" and a missing exist element all count
        // as absent.
        QVERIFY(!Dta::has(Xml()));
        QVERIFY(Dta::has(Xml::parse("<text><exist>yes</exist></text>")));
        QVERIFY(!Dta::has(Xml::parse("<text><exist>no</exist></text>")));
        QVERIFY(!Dta::has(Xml::parse("<text><ttl/></text>")));
        QVERIFY(!Dta::hasZero({}));
        QVERIFY(Dta::hasZero({"0", "x"}));
        QVERIFY(!Dta::hasAny({}));
        // hasAny goes by the number of entries, not their content, so one empty string is enough.
        QVERIFY(Dta::hasAny({""}));
        QVERIFY(Dta::hasChp({"2", "a"}, 2));
        QVERIFY(!Dta::hasChp({"2", "a"}, 20)); // whole numbers, not a prefix
        QVERIFY(!Dta::hasChp({"20", "a"}, 2));
        QVERIFY(!Dta::hasChp({}, 2));

        // A leading byte-order mark does not defeat the "0" test.
        env.putData("qrnFul.txt", "\xEF\xBB\xBF" "0\nfirst\nsecond");
        // The literal above is split after the mark because a hex escape takes every hex digit
        // that follows, and the "0" would become part of it.
        const QStringList l = Dta::readLines("qrnFul.txt");
        QVERIFY(Dta::hasZero(l));
        QCOMPARE(l.size(), 3);
        env.putData("pge/hme/txt.xml", "\xEF\xBB\xBF<text>\n <exist> yes </exist>\n</text>");
        QVERIFY(Dta::has(Dta::readXml("pge/hme/txt.xml")));
    }

    void brokenUpdatedTableFallsBackToTheShippedOne()
    {
        TestEnv env;
        env.putData("qrnChp.xml", "<quran><exist>yes</exist></quran>");
        // Cut off in the middle of a closing tag, so it cannot be parsed and the shipped table is
        // used even though the updated file exists.
        env.putStorage("ZB73/dta/qrnChp.xml", "<quran><exist>yes</exi");
        QVERIFY(Dta::has(Dta::readXml("qrnChp.xml")));
        QVERIFY(Dta::readXml("missing.xml").isNull());
        QCOMPARE(Dta::readLines("missing.txt"), QStringList());
        // An installed table nested far too deep (as an earlier update could leave it).
        env.putData("qryDta.xml", "<qryDta><exist>yes</exist><ttl>24</ttl></qryDta>");
        // This document is well formed, 150000 levels in about a million bytes, so depth alone
        // must make the reader turn it down. Code that recursed once per level could run out of
        // stack here.
        env.putStorage("ZB73/dta/qryDta.xml", QByteArray("<a>").repeated(150000) + QByteArray("</a>").repeated(150000));
        QCOMPARE(Dta::readXml("qryDta.xml").child("ttl").text(), QString("24"));
    }

    void textOfAScreenTable()
    {
        TestEnv env;
        Dta::pge["shw"] = Xml::parse("<text><exist>yes</exist><toast><copy><fa>\u0630\u062e\u06cc\u0631\u0647</fa>"
                                     "<en> Copied to Clipboard </en></copy></toast><player><allowNativeIOS>no"
                                     "</allowNativeIOS></player></text>");
        // get appends the current language to the path and trims the text, so toast/copy reads the
        // en element here and the fa element below. value, in the last check, reads the element at
        // the path itself.
        Stn::lng = Lng::EN;
        QCOMPARE(Dta::get("shw", {"toast", "copy"}), QString("Copied to Clipboard"));
        Stn::lng = Lng::FA;
        QCOMPARE(Dta::get("shw", {"toast", "copy"}), QString("\u0630\u062e\u06cc\u0631\u0647"));
        // An unknown element and a page that was not loaded both give an empty string.
        QCOMPARE(Dta::get("shw", {"toast", "none"}), QString());
        QCOMPARE(Dta::get("nte", {"toast"}), QString());
        QCOMPARE(Dta::value("shw", {"player", "allowNativeIOS"}), QString("no"));
    }

    void operatingSystem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("root");
        QTest::newRow("android") << "Android 14" << "Android" << "QuranVelun/";
        // The name begins with Linux, so the android part has to be looked for before the plain
        // Linux case is accepted.
        QTest::newRow("android by its kernel") << "Linux 5.10.43-android12" << "Android" << "QuranVelun/";
        QTest::newRow("desktop linux") << "Linux 6.1.0" << "Linux" << "QuranVelun/";
        QTest::newRow("windows") << "Windows 10" << "Windows" << "QuranVelun/";
        QTest::newRow("mac") << "Mac OS 14.1" << "Mac" << "QuranVelun/";
        QTest::newRow("iphone") << "iPhone OS 17.2" << "Ios" << "";
        QTest::newRow("unknown") << "Plan 9" << "" << "QuranVelun/";
    }
    void operatingSystem()
    {
        QFETCH(QString, name);
        QFETCH(QString, op);
        QFETCH(QString, root);
        Ops::setOp(name);
        QCOMPARE(Ops::op, op);
        QCOMPARE(Ops::RutDir, root);
    }

    void audioLookups()
    {
        TestEnv env;
        // Without a third argument find and notExist take the kind from Stn::shwTyp; the explicit
        // TYPE_TAF further down overrides it and looks for a different file.
        Stn::shwTyp = Snd::TYPE_VER;
        QCOMPARE(Fil::find(5, 7), env.documents() + "/QuranVelun/ver005/005_007.mp3");
        QVERIFY(Fil::notExist(5, 7));
        QDir().mkpath(env.documents() + "/QuranVelun/ver005");
        QFile f(env.documents() + "/QuranVelun/ver005/005_007.mp3");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Nothing was written, so existence alone decides, not size.
        f.close();
        QVERIFY(!Fil::notExist(5, 7));
        QVERIFY(Fil::notExist(5, 7, Snd::TYPE_TAF));
        QCOMPARE(Fil::find(1, 1, "Ssn"), Fil::getNull()); // a kind with no path finds nothing
        QVERIFY(Fil::notExist(1, 1, "Ssn"));
        QCOMPARE(Fil::getNull(), env.documents() + "/null.mp3");
        QCOMPARE(Fil::getDate(Fil::getNull()).date(), QDate::currentDate());
    }

    void recitationFoldersAreDeletedInTheBackground()
    {
        TestEnv env;
        const QString qry = env.documents() + "/QuranVelun/qry/";
        QDir().mkpath(qry + "3/sub");
        QFile direct(qry + "001001.mp3");
        QVERIFY(direct.open(QIODevice::WriteOnly));
        direct.close();
        Fil::delQryFolder(3);
        Fil::delQryFolder(4); // missing: skipped
        // The deletion has not necessarily finished when delQryFolder returns, so the check is
        // repeated until the folder is gone. Folder 3 contains a subfolder, so it must be removed
        // with its content.
        QTRY_VERIFY(!QFileInfo::exists(qry + "3"));
        QVERIFY(QFileInfo::exists(qry + "001001.mp3"));
    }

    // Start-up clears only the numbered recitation folders that are there, however large the
    // reciter total claims to be.
    void recitationFoldersThatExist()
    {
        TestEnv env;
        const QString qry = env.documents() + "/QuranVelun/qry/";
        // The qry folder does not exist yet. With a total of four billion, counting up and testing
        // each number would take far too long; the folder has to be listed instead.
        QCOMPARE(Fil::qryFolders(4000000000u), QList<unsigned>());
        for (const char* d : {"3", "12", "1", "25", "07", "x", "0"})
            QVERIFY(QDir().mkpath(qry + d));
        QFile file(qry + "5");
        QVERIFY(file.open(QIODevice::WriteOnly)); // a file, not a folder
        file.close();
        // With a total of 24, folder 25 is out of range; "07" is not the plain form of a number,
        // "x" is none, "0" lies below the first and "5" is a file. The result is in numeric order,
        // where sorting as text would put 12 before 3.
        QCOMPARE(Fil::qryFolders(24), QList<unsigned>({1, 3, 12}));
        QCOMPARE(Fil::qryFolders(4000000000u), QList<unsigned>({1, 3, 12, 25}));
    }

    void audioPaths()
    {
        TestEnv env;
        // One entry per chapter, counted from zero. A filled entry makes the chapter use the ver
        // audio even in English, as the checks for chapter 9 show, while chapter 2 with its empty
        // entry gets the eng folder.
        Dta::tmpEn = QStringList(114, QString());
        Dta::tmpEn[8] = "provisional"; // chapter 9
        QCOMPARE(Url::getOfflineMp3Path("Taf", 114, 6), QString("taf114/114_006.mp3"));
        QCOMPARE(Url::getOnlineMp3Path("Taf", 114, 6), QString("114/114_006.mp3"));
        QCOMPARE(Url::getOnlineMp3Path("Qry", 2, 7), QString("002007.mp3"));
        QCOMPARE(Url::getOfflineMp3Path("Ssn", 2, 7), QString());
        Stn::qryNum = 12;
        QCOMPARE(Url::getOfflineMp3Path("Qry", 2, 7), QString("qry/12/002007.mp3"));
        QCOMPARE(Url::getOfflineQryFolder("12"), QString("qry/12"));
        // Once the file lies directly in qry, that path is returned in place of the one in the
        // numbered folder.
        QDir().mkpath(env.documents() + "/QuranVelun/qry");
        QFile direct(env.documents() + "/QuranVelun/qry/002007.mp3");
        QVERIFY(direct.open(QIODevice::WriteOnly));
        direct.close();
        QCOMPARE(Url::getOfflineMp3Path("Qry", 2, 7), QString("qry/002007.mp3"));

        Stn::lng = Lng::EN;
        QCOMPARE(Url::getOfflineMp3Path("Ver", 2, 7), QString("eng002/002_007.mp3"));
        QCOMPARE(Url::getBseUrl("Ver", 2), Url::MP3_ENG_1());
        QCOMPARE(Url::getOfflineMp3Path("Ver", 9, 7), QString("ver009/009_007.mp3"));
        QCOMPARE(Url::getBseUrl("Ver", 9), Url::MP3_VER_1());
        Stn::lng = Lng::FA;
        QCOMPARE(Url::getOfflineMp3Path("Ver", 2, 7), QString("ver002/002_007.mp3"));

        // From here on taf and ver addresses come from the second server.
        Url::server1Failed = true;
        QCOMPARE(Url::getBseUrl("Taf", 1), Url::MP3_TAF_2());
        QCOMPARE(Url::getBseUrl("Ver", 3), Url::MP3_VER_2());
        QVERIFY(Url::MP3_TAF_2().endsWith("rvm/ssn/"));

        Dta::qryDta = Xml::parse("<qryDta><exist>yes</exist><ttl>2</ttl><qry num=\"1\"><path>http://r/a/</path></qry>"
                                 "<qry num=\"12\"><path>http://r/b/</path></qry></qryDta>");
        // The entry is picked by its num attribute, 12 as set in Stn::qryNum above, not by its
        // position or the ttl count.
        QCOMPARE(Url::getBseUrl("Qry", 2), QString("http://r/b/")); // recitation has no fallback
        const QString addr = Url::getDwnUrl("Qry", 2, 7);
        QVERIFY(addr.startsWith("http://r/b/002007.mp3?"));
        // The address ends in a number after the question mark. If it were missing, toInt would
        // give 0 and fail the range check.
        const int n = addr.section('?', 1).toInt();
        QVERIFY(n >= 101 && n <= 999);
        // No entry has num 5, so the base is empty, and getDwnUrl must then return nothing at all
        // and not a bare "002007.mp3".
        Stn::qryNum = 5;
        QCOMPARE(Url::getBseUrl("Qry", 2), QString());
        QCOMPARE(Url::getDwnUrl("Qry", 2, 7), QString()); // no address relative to anything
        QCOMPARE(Url::getDwnUrl("Ssn", 2, 7), QString());
    }
};

QTEST_MAIN(TstFil)
#include "tst_fil.moc"
