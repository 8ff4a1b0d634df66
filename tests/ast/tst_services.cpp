/*
 * Checks the services around the reader on a desktop: sharing, the clipboard and the choice of the
 * native player. They keep their state in statics, so a test sets the inputs first, calls the
 * service's init or check, then reads the static it leaves behind. Tests that touch this state
 * open with a TestEnv.
 */
#include "ast/Clp.h"
#include "ast/Dta.h"
#include "ast/Ntv.h"
#include "ast/Ops.h"
#include "plat/ShareSheet.h"
#include "ast/Shr.h"
#include "ast/Snd.h"
#include "TestEnv.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

class TstServices : public QObject {
    Q_OBJECT
private slots:
    void desktopHasNoShareSheet()
    {
        TestEnv env;
        Shr::init();
        QVERIFY(!Shr::isSupported);
    }

    void everySheetCarriesTheSameOptions()
    {
        TestEnv env;
        // Comes before Shr::init(), which settles isSupported; on a plain desktop that gives
        // false.
        ShareSheet::setAvailableForTests(true);
        Shr::init();
        QVERIFY(Shr::isSupported);
        Shr::shareTxt("2:255 text");
        ShareSheet::Last l = ShareSheet::last();
        QCOMPARE(l.text, QString("2:255 text"));
        QCOMPARE(l.options.title, QString("share with..."));
        QCOMPARE(l.options.anchor, QRectF(447, 937, 50, 40));
        QCOMPARE(l.options.arrow, QString("up"));
        QVERIFY(l.options.autoScale);
        Shr::shareMp3("/music/taf002/002_255.mp3", "002_255.mp3");
        // l is a copy of the earlier sheet, so it is read again after the second share.
        l = ShareSheet::last();
        QCOMPARE(l.path, QString("/music/taf002/002_255.mp3"));
        QCOMPARE(l.name, QString("002_255.mp3"));
        QCOMPARE(l.type, QString("audio/*"));
        QCOMPARE(l.options.title, QString("share with..."));
    }

    void clipboardTakesPlainText()
    {
        // Old text first, so a copy that did nothing would fail.
        QGuiApplication::clipboard()->setText("old");
        Clp::copy("<b>\u0628\u0633\u0645</b>");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("<b>\u0628\u0633\u0645</b>"));
    }

    void nativePlayerSwitches_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("ios");
        QTest::addColumn<QString>("android");
        QTest::addColumn<bool>("native");
        // The phone rows give the other platform the opposite answer: reading the wrong switch
        // would flip the result. The desktop rows refuse both and still expect true.
        QTest::newRow("android allowed") << "Android 14" << "no" << "yes" << true;
        QTest::newRow("android refused") << "Android 14" << "yes" << "no" << false;
        QTest::newRow("desktop linux ignores both") << "Linux 6.1" << "no" << "no" << true;
        QTest::newRow("ios refused") << "iPhone OS" << "no" << "yes" << false;
        QTest::newRow("ios allowed") << "iPhone OS" << "yes" << "no" << true;
        QTest::newRow("windows ignores both") << "Windows 11" << "no" << "no" << true;
    }
    void nativePlayerSwitches()
    {
        QFETCH(QString, os);
        QFETCH(QString, ios);
        QFETCH(QString, android);
        QFETCH(bool, native);
        TestEnv env;
        Ops::setOp(os);
        Dta::pge["shw"] = Xml::parse(QString("<text><exist>yes</exist><player><allowNativeIOS>%1</allowNativeIOS>"
                                             "<allowNativeAndroid>%2</allowNativeAndroid></player></text>")
                                         .arg(ios, android)
                                         .toUtf8());
        // Starts on, so a false at the end can only come from check().
        Snd::ntvPly = true;
        Ntv::check();
        QCOMPARE(Snd::ntvPly, native);
    }

    void startUpPlayerTest()
    {
        TestEnv env;
        qputenv("QURANVELUN_NATIVE_PLAYER", "1");
        // Not the normal speed, to show that init() puts it back to 1.
        Snd::speed = 2;
        Snd::init();
        QVERIFY(Snd::ntvPly);
        QCOMPARE(Snd::speed, 1.0);
        qputenv("QURANVELUN_NATIVE_PLAYER", "0");
        Snd::ntvPly = false;
        Snd::init();
        QVERIFY(!Snd::ntvPly);
    }
};

// The clipboard needs a QGuiApplication, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(TstServices)
#include "tst_services.moc"
