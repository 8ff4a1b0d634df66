#include "app/Mov.h"
#include "app/Scr.h"
#include "ast/Sel.h"
#include "plat/FileIo.h"
#include "TestApp.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    // The start clears only real recitation folders of the store and never deletes through a
    // link: a reciter's folder that is a link is removed as a link, and what it leads to keeps
    // its files; a recitation folder "qry" that is a link is left alone; an audio root that is
    // a link is the store itself, and its real recitation folders are cleared.
    void startNeverDeletesThroughALink_data()
    {
        QTest::addColumn<QString>("linked"); // relative to the documents folder
        QTest::newRow("a reciter's folder") << "QuranVelun/qry/1";
        QTest::newRow("the recitation folder") << "QuranVelun/qry";
        QTest::newRow("the audio root") << "QuranVelun";
    }
    void startNeverDeletesThroughALink()
    {
        QFETCH(QString, linked);
        TestApp app("fa", false);
        const QString docs = app.env.documents() + '/';
        const QString music = docs + "music/";
        for (const char* f : {"lecture.mp3", "1/kept.mp3", "qry/kept.mp3"})
            QVERIFY(FileIo::writeWhole(music + f, "mine"));
        QVERIFY(QDir().mkpath(music + "store"));
        QVERIFY(QDir().mkpath(QFileInfo(docs + linked).absolutePath()));
        QVERIFY(QFile::link(linked == "QuranVelun" ? music + "store" : music, docs + linked));
        QVERIFY(QDir().mkpath(docs + "QuranVelun/qry/2/x")); // a real one beside it
        app.start();
        QCOMPARE(TestApp::curId(), QString("hme"));
        FileIo::waitIdle();
        for (const char* f : {"lecture.mp3", "1/kept.mp3", "qry/kept.mp3"})
            QVERIFY2(QFileInfo::exists(music + f), f);
        const QFileInfo link(docs + linked);
        if (linked.endsWith("qry/1"))
            QVERIFY(!link.exists() && !link.isSymLink()); // the link is gone
        else
            QVERIFY(link.isSymLink());
        // The real folder beside it goes, unless it is reached through a linked "qry".
        QCOMPARE(QFileInfo::exists(docs + "QuranVelun/qry/2"), linked.endsWith("/qry"));
    }
};

QTEST_MAIN(TstResume)
#include "tst_resume.moc"
