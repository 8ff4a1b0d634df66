/*
 * Checks the user's own files, such as settings, favourites, bookmark, seen tips and last
 * position, from the text on disk to the static holders and back. UsrFil::init stands for a start
 * of the application: it creates the files that are missing and loads the others into the holders.
 * Other tests call one holder's own load and save instead. A TestEnv at the top of each test gives
 * it a storage folder, and a test needing a certain file content or a preset static value prepares
 * it before the load.
 */
#include "ast/Bck.h"
#include "ast/Bok.h"
#include "ast/Dta.h"
#include "ast/Ext.h"
#include "ast/Fav.h"
#include "ast/Fil.h"
#include "ast/FstRun.h"
#include "ast/Hlp.h"
#include "ast/Ops.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/StgTxt.h"
#include "ast/Stn.h"
#include "TestEnv.h"
#include "ast/UsrFil.h"
#include <QtTest>

class TstUsr : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesEveryUserFile()
    {
        TestEnv env;
        // Must be set before init, which writes it into the new settings as their fourth field.
        Snd::ntvPly = true; // as the start-up test found it
        UsrFil::init(600);
        // Written behind: what reads them sees them at once, and the disk has them after.
        QCOMPARE(Fil::readAry(Fil::STN).join(','), QString("fa,1,Yes,true,Off,S3,50,Taf,arfa,true,0,Yes"));
        QVERIFY(Fil::exist(Fil::NTE));
        QCOMPARE(env.storageFile("ZB73/fil/stn.txt"), QByteArray("fa,1,Yes,true,Off,S3,50,Taf,arfa,true,0,Yes"));
        for (const char* p : {"ZB6_0/fav.txt", "ZB6_0/ext.txt", "ZB6_0/nte.txt", "ZB6_0/scrHlp.txt", "ZB6_0/bok.txt"}) {
            QVERIFY2(env.storageHas(p), p);
            QCOMPARE(env.storageFile(p), QByteArray());
        }
        QVERIFY(!env.storageHas("ZB72/FstRun/ShwTtl.txt"));
        QVERIFY(!FstRun::shwTtl);
        QCOMPARE(Sel::chpNum, 0u);
        QCOMPARE(Sel::verNum, 0u);
        QCOMPARE(Bck::lst, QStringList({"hme"}));
        // Splitting an empty text at commas gives one empty string, not an empty list, so this is
        // what "no favourites" looks like after a load.
        QCOMPARE(Fav::lst, QStringList({""}));
        // The result is 39.6 and the fraction is cut, not rounded. A height of 500 gives exactly
        // 33.
        QCOMPARE(StgTxt::defSiz, 39u); // 6.6% of 600
        QCOMPARE(StgTxt::fntSizDgt, 39u);
        QVERIFY(!Bok::exist());
    }

    void secondStartReadsWhatWasSaved()
    {
        TestEnv env;
        env.putStorage("ZB73/fil/stn.txt", "en,3,No,false,On,S5,60,Qry,ar,false,2,No");
        env.putStorage("ZB6_0/fav.txt", "2:255,18:10");
        // The second and third fields become the chosen chapter and verse.
        env.putStorage("ZB6_0/ext.txt", "shw,18,10");
        env.putStorage("ZB6_0/nte.txt", "my note");
        env.putStorage("ZB6_0/scrHlp.txt", "selHlp|");
        env.putStorage("ZB72/FstRun/ShwTtl.txt", "done");
        Snd::ntvPly = true;
        UsrFil::init(500);
        QCOMPARE(Stn::getSettings(), QStringList({"en", "3", "No", "false", "On", "S5", "60", "Qry", "ar", "false", "2", "No"}));
        QCOMPARE(Fav::lst, QStringList({"2:255", "18:10"}));
        QCOMPARE(Sel::chpNum, 18u);
        QCOMPARE(Sel::verNum, 10u);
        QCOMPARE(StgTxt::txt, QString("my note"));
        QVERIFY(Hlp::isSeen("selHlp"));
        QVERIFY(FstRun::shwTtl);
        QCOMPARE(StgTxt::defSiz, 33u);
    }

    void settingsRoundTrip()
    {
        TestEnv env;
        Stn::lng = "en";
        Stn::qryNum = 7;
        Stn::fntSiz = "S2";
        Stn::fntSizDgt = 45;
        // The two switches land far apart in the file: fulSiz in the tenth field, ntvPly in the
        // fourth.
        Stn::fulSiz = false;
        Snd::ntvPly = false;
        Stn::save();
        const QByteArray saved = env.storageFile("ZB73/fil/stn.txt");
        QCOMPARE(saved, QByteArray("en,7,Yes,false,Off,S2,45,Taf,arfa,false,0,Yes"));
        // Clears the values from memory, so the second save can only repeat what setSettings took
        // from the file.
        TestEnv::resetHolders();
        Stn::setSettings(Fil::readAry(Fil::STN));
        Stn::save();
        QCOMPARE(env.storageFile("ZB73/fil/stn.txt"), saved);
    }

    void settingsFieldsAreCheckedOneByOne_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("read");
        // The fourth field is false because the test sets Snd::ntvPly so beforehand; a missing or
        // invalid field leaves that value alone. The other fields fall back to fixed defaults.
        const QString defaults = "fa,1,Yes,false,Off,S3,50,Taf,arfa,true,0,Yes";
        QTest::newRow("empty file") << "" << defaults;
        QTest::newRow("unreadable") << "<missing>" << defaults;
        QTest::newRow("short") << "en,2" << "en,2,Yes,false,Off,S3,50,Taf,arfa,true,0,Yes";
        QTest::newRow("garbage") << "xx,0,maybe,yes,1,S9,7,Zzz,de,1,5,Never"
                                 << "fa,1,Yes,false,Off,S3,50,Taf,arfa,true,0,Yes";
        QTest::newRow("reciter past the total") << "fa,23,Yes,true,Off,S3,50,Taf,arfa,true,0,Yes"
                                                << "fa,1,Yes,true,Off,S3,50,Taf,arfa,true,0,Yes";
        // The code outranks the number: S1 is kept and its size of 40 replaces the 60.
        QTest::newRow("size not of its code") << "fa,1,Yes,true,Off,S1,60,Taf,arfa,true,0,Yes"
                                              << "fa,1,Yes,true,Off,S1,40,Taf,arfa,true,0,Yes";
        QTest::newRow("earlier version's session kind") << "fa,1,Yes,true,Off,S4,55,Ssn,fa,true,1,No"
                                                        << "fa,1,Yes,true,Off,S4,55,Ssn,fa,true,1,No";
        QTest::newRow("sleep other than No") << "fa,1,Yes,true,Off,S3,50,Taf,arfa,true,0,no"
                                             << "fa,1,Yes,true,Off,S3,50,Taf,arfa,true,0,Yes";
        QTest::newRow("extra fields ignored") << "en,1,No,true,On,S3,50,Ver,en,true,0,Yes,zz,yy"
                                              << "en,1,No,true,On,S3,50,Ver,en,true,0,Yes";
    }
    void settingsFieldsAreCheckedOneByOne()
    {
        QFETCH(QString, file);
        QFETCH(QString, read);
        TestEnv env;
        Snd::ntvPly = false; // the start-up test found no native player
        // "<missing>" is a marker and never written: that row reads with no file at all, unlike
        // the empty one.
        if (file != "<missing>")
            env.putStorage("ZB73/fil/stn.txt", file.toUtf8());
        Stn::setSettings(Fil::readAry(Fil::STN));
        QCOMPARE(Stn::getSettings().join(','), read);
    }

    void iosAlwaysGetsTheNativePlayer()
    {
        TestEnv env;
        // The system name overrides the settings, whose fourth field says false here.
        Ops::setOp("iPhone OS 17");
        Stn::setSettings(QString("fa,1,Yes,false,Off,S3,50,Taf,arfa,true,0,Yes").split(','));
        QVERIFY(Snd::ntvPly);
    }

    void favourites()
    {
        TestEnv env;
        env.putStorage("ZB6_0/fav.txt", "");
        Fav::setFavLst(Fil::readAry(Fil::FAV));
        QCOMPARE(Fav::lst, QStringList({""}));
        QVERIFY(!Fav::isInLst("2:255"));
        Fav::add("2:255");
        // The first favourite takes the place of the lone empty string; otherwise the saved text
        // would start with a comma.
        QCOMPARE(Fav::lst, QStringList({"2:255"}));
        Fav::add("1:1");
        Fav::add("2:255");
        // The same verse can be in the list twice. One call removes only the first of them, so
        // "2:255", "1:1", "2:255" becomes "1:1", "2:255".
        Fav::rem("2:255");
        QCOMPARE(Fav::lst, QStringList({"1:1", "2:255"}));
        Fav::rem("9:9");
        Fav::saveAndSet();
        QCOMPARE(env.storageFile("ZB6_0/fav.txt"), QByteArray("1:1,2:255"));
        Fav::rem("1:1");
        Fav::rem("2:255");
        Fav::saveAndSet();
        QCOMPARE(env.storageFile("ZB6_0/fav.txt"), QByteArray(""));
        // Saving also reloads, so the emptied list comes back with its one empty string.
        QCOMPARE(Fav::lst, QStringList({""}));
        Sel::chpNum = 18;
        Sel::verNum = 10;
        QCOMPARE(Fav::getFavNme(), QString("18:10"));
        Fav::add("x");
        Fav::clr();
        // Unlike a save of an emptied list, clr leaves no element at all, though the file ends up
        // the same.
        QVERIFY(Fav::lst.isEmpty());
        QCOMPARE(env.storageFile("ZB6_0/fav.txt"), QByteArray(""));
    }

    void bookmark()
    {
        TestEnv env;
        Bok::init();
        QVERIFY(env.storageHas("ZB6_0/bok.txt"));
        QVERIFY(!Bok::exist());
        // Without a bookmark both numbers are 1, which is also a real place, so callers have to
        // ask exist() first.
        QCOMPARE(Bok::getChp(), 1u);
        QCOMPARE(Bok::getVer(), 1u);
        QVERIFY(Bok::setTo(36, 1));
        QCOMPARE(env.storageFile("ZB6_0/bok.txt"), QByteArray("36:1"));
        QVERIFY(Bok::exist());
        QCOMPARE(Bok::getChp(), 36u);
        QCOMPARE(Bok::getVer(), 1u);
        Bok::init(); // an existing bookmark stays
        QVERIFY(Bok::exist());
        Bok::reset();
        QVERIFY(!Bok::exist());
        env.putStorage("ZB6_0/bok.txt", "garbage");
        // Any content counts as a bookmark, even if no numbers can be read from it; they are then
        // 0 and not the 1 of an empty file.
        QVERIFY(Bok::exist());
        QCOMPARE(Bok::getChp(), 0u); // not a number
        QCOMPARE(Bok::getVer(), 0u);
    }

    void tipsCompareWholeLabels()
    {
        TestEnv env;
        // This label contains the one asked for, so a plain search for the text would wrongly
        // report it as seen.
        Hlp::txt = "selHlpX|";
        QVERIFY(!Hlp::isSeen("selHlp"));
        QVERIFY(!Hlp::isSeen(""));
        Hlp::add("selHlp");
        QVERIFY(Hlp::isSeen("selHlp"));
        QCOMPARE(env.storageFile("ZB6_0/scrHlp.txt"), QByteArray("selHlpX|selHlp|"));
        FstRun::setShwTtl();
        QCOMPARE(env.storageFile("ZB72/FstRun/ShwTtl.txt"), QByteArray("done"));
    }

    // A tips file that lost its last "|": the next label still stands alone, so the tip counts
    // as seen and does not show again.
    void tipsFileWithoutTheLastBar()
    {
        TestEnv env;
        env.putStorage("ZB6_0/scrHlp.txt", "garbage");
        UsrFil::init(600);
        QCOMPARE(Hlp::txt, QString("garbage"));
        Hlp::add("shwDblAr_63");
        QVERIFY(Hlp::isSeen("shwDblAr_63"));
        QVERIFY(Hlp::isSeen("garbage"));
        QCOMPARE(env.storageFile("ZB6_0/scrHlp.txt"), QByteArray("garbage|shwDblAr_63|"));
        UsrFil::init(600); // the next start reads it back the same
        QVERIFY(Hlp::isSeen("shwDblAr_63"));
        // Only the holder is emptied. The next add writes the whole list, so the file loses its
        // earlier labels too.
        Hlp::txt.clear();
        Hlp::add("selHlp"); // an empty list takes no leading bar
        QCOMPARE(env.storageFile("ZB6_0/scrHlp.txt"), QByteArray("selHlp|"));
    }

    void lastPosition()
    {
        TestEnv env;
        Sel::chpNum = 18;
        Sel::verNum = 10;
        QCOMPARE(Ext::getExtDta(), QStringList({"", "18", "10"}));
        Ext::lstChp = 2;
        Ext::lstVer = 255;
        Ext::save();
        QCOMPARE(env.storageFile("ZB6_0/ext.txt"), QByteArray(",2,255"));
        Bck::lst = QStringList({"hme", "sel1"});
        // With the third field absent the verse becomes 0. Loading a position also cuts the way
        // back down to "hme".
        Ext::setExtDta({"shw", "7"});
        QCOMPARE(Sel::chpNum, 7u);
        QCOMPARE(Sel::verNum, 0u);
        QCOMPARE(Bck::lst, QStringList({"hme"}));
        Ext::clr();
        QCOMPARE(env.storageFile("ZB6_0/ext.txt"), QByteArray(""));
    }

    // A save while no chapter and verse are chosen keeps the verse saved before, in the same
    // format; with none saved before it writes what there is.
    void lastPositionKeepsTheLastVerse_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("home") << QByteArray("shw,18,11") << 0u << 0u << QByteArray(",18,11");
        // A chapter without a verse is not a full position, so 18,11 stays. The first field is
        // still written empty, and "shw" is lost.
        QTest::newRow("chapter list: chapter only") << QByteArray("shw,18,11") << 2u << 0u << QByteArray(",18,11");
        QTest::newRow("a verse chosen") << QByteArray("shw,18,11") << 2u << 5u << QByteArray(",2,5");
        // A null array makes the test write no file, while the next row's empty but non-null one
        // creates an empty file.
        QTest::newRow("nothing before") << QByteArray() << 0u << 0u << QByteArray(",0,0");
        QTest::newRow("empty before") << QByteArray("") << 0u << 0u << QByteArray(",0,0");
        // A saved verse of 0 is not worth keeping, so the present zeros replace the whole pair.
        QTest::newRow("half before") << QByteArray("shw,18,0") << 0u << 0u << QByteArray(",0,0");
    }
    void lastPositionKeepsTheLastVerse()
    {
        QFETCH(QByteArray, before);
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(QByteArray, after);
        TestEnv env;
        if (!before.isNull())
            env.putStorage("ZB6_0/ext.txt", before);
        Sel::chpNum = chp;
        Sel::verNum = ver;
        Ext::save();
        QCOMPARE(env.storageFile("ZB6_0/ext.txt"), after);
        // Saved twice over, it still holds.
        Ext::save();
        // The second save reads what the first one wrote, so a position must also be recognised
        // when its first field is empty.
        QCOMPARE(env.storageFile("ZB6_0/ext.txt"), after);
    }
};

QTEST_MAIN(TstUsr)
#include "tst_usr.moc"
