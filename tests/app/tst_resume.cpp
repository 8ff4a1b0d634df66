#include "app/Mov.h"
#include "app/Scr.h"
#include "ast/Sel.h"
#include "plat/FileIo.h"
#include "TestApp.h"
#include <QtTest>

// Start and resume through ordinary use: the verse read last is what the last-position file
// keeps, and the start clears the recitation cache it has.
class TstResume : public QObject {
    Q_OBJECT
private slots:
    void homeAndTheChapterListKeepTheLastVerse()
    {
        TestApp app;
        Sel::chpNum = 18;
        Sel::verNum = 11;
        Mov::fwd("shw");
        TestApp::run();
        TestApp::cur()->hardBck(); // the reader's back: home
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(app.env.storageFile("ZB6_0/ext.txt"), QByteArray("shw,18,11"));
        Mov::fwd("sel1");
        TestApp::run(1000);
        TestApp::cur()->hardBck(); // back home from the chapter list
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), QString("hme"));
        TestApp::cur()->hardBck(); // the exit notice
        TestApp::cur()->hardBck(); // quits, saving first
        QCOMPARE(app.quits, 1);
        QCOMPARE(app.env.storageFile("ZB6_0/ext.txt"), QByteArray("hme,18,11"));
    }

    // A reciter table claiming the largest total: the start clears the recitation folders that
    // are there and goes on, without walking two thousand million numbers.
    void hugeReciterTotalDoesNotHoldUpTheStart()
    {
        TestApp app("fa", false);
        QByteArray table = "<qryDta><exist>yes</exist><ttl>2147483647</ttl>";
        for (int i = 1; i <= 24; ++i)
            table += "<qry num=\"" + QByteArray::number(i) + "\"><path>http://r/</path></qry>";
        app.putData("qryDta.xml", table + "</qryDta>");
        const QString qry = app.env.documents() + "/QuranVelun/qry/";
        for (const char* d : {"1", "24", "25"})
            QVERIFY(QDir().mkpath(qry + d + "/x"));
        app.start();
        QCOMPARE(TestApp::curId(), QString("hme"));
        FileIo::waitIdle();
        QVERIFY(!QFileInfo::exists(qry + "1"));
        QVERIFY(!QFileInfo::exists(qry + "24"));
        QVERIFY(QFileInfo::exists(qry + "25")); // beyond the reciters the table lists
    }
};

QTEST_MAIN(TstResume)
#include "tst_resume.moc"
