#include "app/Mov.h"
#include "app/Scr.h"
#include "ast/Sel.h"
#include "TestApp.h"
#include <QtTest>

// The last position through ordinary use: the verse read last is what the file keeps.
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
};

QTEST_MAIN(TstResume)
#include "tst_resume.moc"
