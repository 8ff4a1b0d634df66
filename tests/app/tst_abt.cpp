/*
 * Tests the About screen from its pure functions up to whole visits. The link and class-time tests
 * call Mail and ClsTim directly; the others start a TestApp, set the clock, open the screen, press
 * its buttons and let time pass with TestApp::run before looking at the panels. What would leave
 * the app is read back from Browser and ShareSheet. Order matters throughout: the clock is set
 * before the screen or panel that counts from it opens, and checks made before a run look at what
 * a press does at once.
 */
#include "app/Mov.h"
#include "app/abt/Abt.h"
#include "app/abt/BLnk.h"
#include "app/abt/BLrg.h"
#include "app/abt/ClsTim.h"
#include "app/abt/Mail.h"
#include "app/abt/Mnu.h"
#include "app/abt/Tmr.h"
#include "app/abt/Vlt.h"
#include "ast/CountdownTimer.h"
#include "ast/Liv.h"
#include "ast/Ops.h"
#include "ast/Shr.h"
#include "ast/Url.h"
#include "plat/Browser.h"
#include "plat/Clock.h"
#include "plat/ShareSheet.h"
#include "plat/TextField.h"
#include "plat/Xml.h"
#include "TestApp.h"
#include "app/kit/BBck.h"
#include <QtTest>
#include <ctime>

using abt::ClsTim;
using abt::Mail;

namespace {
// Takes any ISO offset, so "2027-01-14T05:00:00+03:30" becomes 01:30 UTC on the same day.
QDateTime utc(const QString& s) { return QDateTime::fromString(s, Qt::ISODate).toUTC(); }

void setDeviceZone(const QByteArray& tz)
{
    // An empty value stands for no TZ at all, so handing back what qgetenv gave restores an unset
    // variable too.
    if (tz.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", tz);
    // Makes the C library read TZ again; changing the variable alone need not reach a zone it has
    // already worked out.
    tzset();
}

// Asked for anew at each use, because leaving About and coming back makes another screen. Pointers
// taken from the earlier one must not be used after that.
abt::Abt* screen() { return abt::Abt::current(); }

void openAbout(const QDateTime& nowUtc = {})
{
    TestApp::run(800);
    // Without an argument the date is invalid and the clock stays as it is. A given moment is set
    // after the app's start and before the screen opens.
    if (nowUtc.isValid())
        Clock::setNow(nowUtc);
    Mov::fwd("abt");
    TestApp::run(1000);
}

// Shows the live-class panel at that moment, as the menu's button does at the end of its press.
void showLiveAt(const QDateTime& nowUtc)
{
    Clock::setNow(nowUtc);
    screen()->openPanel(abt::Abt::Live);
}

// Presses a menu button and lets its press end.
void pressMenu(const QString& name)
{
    // The name must be one of BTNS, since its place there picks the button.
    screen()->mnu->btns[abt::Abt::BTNS.indexOf(name)]->doBtn();
    TestApp::run(260);
}

// Days, hours, minutes and seconds as the panel shows them, without leading zeros.
QStringList boxes(abt::Tmr* t) { return {t->txtDay->text(), t->txtHur->text(), t->txtMin->text(), t->txtSec->text()}; }
}

// The About screen: the mail links, the live class's time and live window, the live-class
// panel with its countdown and notice, the product panel, and back from each panel.
class TstAbt : public QObject {
    Q_OBJECT
private slots:
    // The links are already built while the rows are made; the test itself only compares.
    void mailLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("expected");
        // Both kinds of line break come out as one %0D%0A, so the \r\n in the text is not doubled.
        QTest::newRow("tell friends, spaces and lines")
            << Mail::tellFriends("Quran Velun 7.3", "a b\nc\r\nd")
            << "mailto:?subject=Quran%20Velun%207.3&body=a%20b%0D%0Ac%0D%0Ad";
        QTest::newRow("tell friends, persian") << Mail::tellFriends("\u0633\u0644\u0627\u0645", "~")
                                               << "mailto:?subject=%D8%B3%D9%84%D8%A7%D9%85&body=~";
        // Unescaped, the & would begin a new field and the # would end the link's query.
        QTest::newRow("reserved characters") << Mail::tellFriends("a&b", "?=#%+")
                                             << "mailto:?subject=a%26b&body=%3F%3D%23%25%2B";
        QTest::newRow("contact") << Mail::contact("me@x.invalid", "Quran Velun 7.3 (Apple)")
                                 << "mailto:me@x.invalid?subject=Quran%20Velun%207.3%20%28Apple%29";
        // An address that brings its own query is dropped whole, so it cannot add a cc to the
        // mail.
        QTest::newRow("contact, address with a query") << Mail::contact("me@x.invalid?cc=y@z.invalid", "S")
                                                       << "mailto:?subject=S";
        QTest::newRow("contact, no address") << Mail::contact("", "\u0627\u067E\u0644")
                                             << "mailto:?subject=%D8%A7%D9%BE%D9%84";
    }
    void mailLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, expected);
        QCOMPARE(link, expected);
    }

    void classTime_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("live");
        // The expected next class always lies after now. At the very start, 02:00:00, live is true
        // and next is already a week on. The live window is 90 minutes, open at its start and
        // closed at its end: 03:29:59 is live, 03:30:00 is not.
        struct Row {
            const char* name;
            const char* now;
            const char* next;
            bool live;
        };
        // 2027: the US Pacific zone moves to summer time on 14 March at 10:00 UTC and back on
        // 7 November at 09:00 UTC.
        const Row rows[] = {
            {"winter wednesday noon", "2027-01-13T12:00:00Z", "2027-01-14T02:00:00Z", false},
            {"second before the class", "2027-01-14T01:59:59Z", "2027-01-14T02:00:00Z", false},
            {"class begins", "2027-01-14T02:00:00Z", "2027-01-21T02:00:00Z", true},
            {"last live second", "2027-01-14T03:29:59Z", "2027-01-21T02:00:00Z", true},
            {"class over", "2027-01-14T03:30:00Z", "2027-01-21T02:00:00Z", false},
            {"summer thursday", "2027-07-15T00:30:00Z", "2027-07-15T01:00:00Z", false},
            {"winter class before the change", "2027-03-11T01:30:00Z", "2027-03-11T02:00:00Z", false},
            {"live before the change", "2027-03-11T02:30:00Z", "2027-03-18T01:00:00Z", true},
            {"spring, before the change", "2027-03-14T09:59:00Z", "2027-03-18T01:00:00Z", false},
            {"spring, after the change", "2027-03-14T10:01:00Z", "2027-03-18T01:00:00Z", false},
            {"summer class before the change", "2027-11-04T00:59:00Z", "2027-11-04T01:00:00Z", false},
            {"live before the autumn change", "2027-11-04T01:30:00Z", "2027-11-11T02:00:00Z", true},
            {"autumn, before the change", "2027-11-07T08:59:00Z", "2027-11-11T02:00:00Z", false},
            {"autumn, after the change", "2027-11-07T09:01:00Z", "2027-11-11T02:00:00Z", false},
            {"new year", "2027-12-31T23:00:00Z", "2028-01-06T02:00:00Z", false},
        };
        // The 15 moments run in four device zones, 60 rows in all, because the answer may not
        // depend on where the device is. Weeks across a clock change are not 168 hours long: from
        // 11 March 02:00 UTC to 18 March 01:00 UTC is 167, and from 4 November 01:00 to 11
        // November 02:00 is 169.
        for (const QByteArray& device : {QByteArray("UTC"), QByteArray("Asia/Tehran"), QByteArray("Europe/Berlin"),
                                        QByteArray("America/New_York")})
            for (const Row& r : rows)
                QTest::newRow(qPrintable(device + ", " + r.name)) << device << r.now << r.next << r.live;
    }
    void classTime()
    {
        QFETCH(QByteArray, device);
        QFETCH(QString, now);
        QFETCH(QString, next);
        QFETCH(bool, live);
        const QByteArray was = qgetenv("TZ");
        setDeviceZone(device);
        const QDateTime t = utc(now);
        QCOMPARE(ClsTim::next(t), utc(next));
        QCOMPARE(ClsTim::live(t), live);
        // Strictly later, even when t is the second a class begins.
        QVERIFY(ClsTim::next(t) > t);
        // The zone belongs to the whole process, so it goes back before the next row.
        setDeviceZone(was);
    }

    void firstTickShowsTheTimeLeft_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("title");
        // The class is at 02:00 UTC, 14 hours away; one second later the boxes read 13:59:59.
        QTest::newRow("wednesday noon") << QByteArray("UTC") << "2027-01-13T12:00:00Z" << QStringList{"0", "13", "59", "59"}
                                        << "Countdown to the next class";
        QTest::newRow("tehran, 05:00 local") << QByteArray("Asia/Tehran") << "2027-01-14T05:00:00+03:30"
                                             << QStringList{"0", "0", "29", "59"} << "Countdown to the next class";
        QTest::newRow("live") << QByteArray("UTC") << "2027-01-14T02:00:00Z" << QStringList{"0", "0", "0", "0"}
                              << "Now the class is live on Air!";
        // From 03:30 on the 14th to 02:00 on the 21st is 6 days, 22 hours and 30 minutes, less the
        // first second.
        QTest::newRow("class over") << QByteArray("America/Los_Angeles") << "2027-01-14T03:30:00Z" << QStringList{"6", "22", "29", "59"}
                                   << "Countdown to the next class";
    }
    void firstTickShowsTheTimeLeft()
    {
        QFETCH(QByteArray, device);
        QFETCH(QString, now);
        QFETCH(QStringList, shown);
        QFETCH(QString, title);
        const QByteArray was = qgetenv("TZ");
        setDeviceZone(device);
        {
            // The app lives in an inner block so that it is gone before the device zone changes
            // back.
            TestApp app("en");
            openAbout();
            showLiveAt(utc(now));
            abt::Tmr* t = screen()->tmr;
            QVERIFY(t->shown());
            // The boxes stay at zero until the first tick, a second after the panel opens.
            QCOMPARE(boxes(t), (QStringList{"0", "0", "0", "0"}));
            TestApp::run(1000);
            QCOMPARE(boxes(t), shown);
            QCOMPARE(t->txtTtl2->text(), title);
            // Between the minute's refreshes only the seconds move.
            if (!t->clsLiv) {
                TestApp::run(1000);
                // The rows that count down show 59 seconds here, so one less needs no borrowing
                // from the minutes.
                QCOMPARE(t->txtSec->text(), QString::number(shown[3].toInt() - 1));
                QCOMPARE(t->txtMin->text(), shown[2]);
            }
        }
        setDeviceZone(was);
    }

    void completionShowsThePanelAgain()
    {
        TestApp app("en");
        openAbout();
        // Two seconds ahead of the class: the first tick leaves one second, the second one
        // completes the countdown.
        showLiveAt(utc("2027-01-14T01:59:58Z"));
        abt::Tmr* t = screen()->tmr;
        // Watches the first countdown object, so its deletion can be seen below.
        QPointer<CountdownTimer> first = t->cntDwn;
        TestApp::run(1000);
        QCOMPARE(boxes(t), (QStringList{"0", "0", "0", "1"}));
        TestApp::run(1000); // the class begins
        QVERIFY(t->shown());
        // The panel starts over from transparent with empty boxes, now aimed at the class a week
        // later.
        QCOMPARE(t->opacity(), 0.0);
        QCOMPARE(boxes(t), (QStringList{"0", "0", "0", "0"}));
        QCOMPARE(t->clsDte, utc("2027-01-21T02:00:00Z"));
        // Lets pending work run. Only then must the finished countdown be deleted and another
        // stand in its place.
        TestApp::run(0);
        QVERIFY(!first);
        QVERIFY(t->cntDwn);
        TestApp::run(1000);
        QCOMPARE(t->txtTtl2->text(), QString("Now the class is live on Air!"));
        QCOMPARE(t->opacity(), 1.0);
    }

    void noticeReplacesTheCountdown_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<bool>("notice");
        QTest::newRow("persian, persian notice") << "fa" << true;
        // A notice in the other language does not count: the English panel keeps its countdown and
        // its active button.
        QTest::newRow("english, persian notice only") << "en" << false;
    }
    void noticeReplacesTheCountdown()
    {
        QFETCH(QString, lng);
        QFETCH(bool, notice);
        TestApp app(lng);
        // Set before the screen opens, so that opening it does not fetch a notice over the one
        // given here.
        Liv::tried = true;
        Liv::noteFa = "<b>\u06A9\u0644\u0627\u0633</b> http://a.com/";
        openAbout(utc("2027-01-13T12:00:00Z"));
        pressMenu("bTmr");
        abt::Tmr* t = screen()->tmr;
        TestApp::run(2000);
        if (notice) {
            QCOMPARE(t->txtTtl1->text(), QString("\u0627\u0637\u0644\u0627\u0639\u06CC\u0647"));
            QCOMPARE(t->txtDet1->text(), Liv::noteFa); // as plain text
            QVERIFY(!t->cntDwn);
            QVERIFY(!t->bYt->isActive());
            QCOMPARE(boxes(t), (QStringList{"0", "0", "0", "0"}));
            QCOMPARE(t->txtTtl2->text(), QString("\u0634\u0645\u0627\u0631\u0646\u062F\u0647 \u0645\u0639\u06A9\u0648\u0633 \u062A\u0627 \u06A9\u0644\u0627\u0633 \u0628\u0639\u062F\u06CC"));
        } else {
            QCOMPARE(t->txtTtl1->text(), QString("Live Class"));
            QVERIFY(t->cntDwn);
            QVERIFY(t->bYt->isActive());
            // Just under 14 hours are left, which shows as 13.
            QCOMPARE(t->txtHur->text(), QString("13"));
        }
    }

    void boxesRunInTheLanguagesOrder()
    {
        for (const char* lng : {"fa", "en"}) {
            TestApp app(lng);
            openAbout();
            pressMenu("bTmr");
            const auto& b = screen()->tmr->boxes;
            // Persian reads from the right, so the days stand rightmost and the seconds leftmost.
            // In English this must not hold.
            const bool rightmostDays = b[0]->x() > b[1]->x() && b[1]->x() > b[2]->x() && b[2]->x() > b[3]->x();
            QCOMPARE(rightmostDays, QString(lng) == "fa");
            // The label begins 10 to the left of its box in both languages, so it has to move
            // along with the box.
            QCOMPARE(screen()->tmr->lblDay->x() + 62, b[0]->x() + 52);
        }
    }

    void countdownsEndWithThePanel()
    {
        TestApp app("en");
        openAbout(utc("2027-01-13T12:00:00Z"));
        pressMenu("bTmr");
        QPointer<CountdownTimer> c = screen()->tmr->cntDwn;
        QVERIFY(c);
        screen()->hardBck(); // hides the panel
        // The countdown must go right after the panel is told to hide, not when its fade is over.
        TestApp::run(0);
        QVERIFY(!c);
        QVERIFY(screen()->mnu->shown());
        TestApp::run(600);
        QVERIFY(!screen()->tmr->shown());
        // Shown again, then the screen goes by help: its countdown goes with it.
        pressMenu("bTmr");
        // The same watcher now follows the second countdown, which must end with the screen
        // instead of the panel.
        c = screen()->tmr->cntDwn;
        QVERIFY(c);
        Mov::hlp();
        TestApp::run(1500);
        QCOMPARE(TestApp::curId(), QString("hlp"));
        QVERIFY(!c);
        TestApp::run(3000);
        // Back from help: a new About screen, with its menu.
        Mov::bck();
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), QString("abt"));
        QVERIFY(screen()->mnu->shown() && !screen()->tmr->shown() && !screen()->vlt->shown());
        QVERIFY(!screen()->tmr->cntDwn);
    }

    void backFromEachPanel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("product panel") << "bVlt";
        QTest::newRow("live-class panel") << "bTmr";
    }
    void backFromEachPanel()
    {
        QFETCH(QString, button);
        TestApp app("en");
        openAbout();
        pressMenu(button);
        // The cast gives both arms of the choice one type; the two panel classes have no common
        // pointer type by themselves.
        abt::Panel* p = button == "bVlt" ? static_cast<abt::Panel*>(screen()->vlt) : screen()->tmr;
        TestApp::run(600);
        QVERIFY(p->shown() && !screen()->mnu->shown());
        screen()->bBck->doBtn(); // at once, no press
        QCOMPARE(TestApp::curId(), QString("abt"));
        // The menu is back at once, while the panel still has its fade to go.
        QVERIFY(screen()->mnu->shown());
        TestApp::run(200);
        // The second press comes 200 ms into the fade and must neither leave About nor hide the
        // panel early. 300 ms after it the panel is still shown, and 600 ms after it the panel is
        // gone.
        screen()->bBck->doBtn(); // while it fades out: the fade starts again
        TestApp::run(300);
        QVERIFY(p->shown());
        TestApp::run(300);
        QVERIFY(!p->shown());
        QCOMPARE(TestApp::curId(), QString("abt"));
        // With the panel hidden, back now leaves the screen itself, and the history holds only the
        // home screen.
        screen()->hardBck();
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(TestApp::history(), QStringList{"hme"});
    }

    void productPanelFaces()
    {
        {
            TestApp app("en");
            openAbout();
            pressMenu("bVlt");
            abt::Vlt* v = screen()->vlt;
            QVERIFY(v->faceEn->isVisible() && !v->faceFa->isVisible());
            QVERIFY(v->tlfTra->text().contains("Tanzil"));
            QCOMPARE(v->enFixed.value(0)->text(), QString("Quran Velun Ver 7.3"));
            QCOMPARE(v->bVid->txtLbl->text(), QString("Intro. Video"));
            v->bFb->doBtn(); // at the touch
            QCOMPARE(Browser::last(), Url::KES_FACEBOOK());
            // Unlike the button before it, this one opens its link only when the press ends: the
            // count is still 1 right after the touch and 2 after 300 ms.
            v->bVid->doBtn();
            QCOMPARE(Browser::count(), 1);
            TestApp::run(300);
            QCOMPARE(Browser::count(), 2);
            QCOMPARE(Browser::last(), Url::INTRO_EN());
            // Hidden, its links no longer listen.
            screen()->hardBck();
            v->bFb->doBtn();
            QCOMPARE(Browser::count(), 2);
        }
        {
            // The first app has ended with its block before this one starts in the other language.
            TestApp app("fa");
            openAbout();
            pressMenu("bVlt");
            abt::Vlt* v = screen()->vlt;
            QVERIFY(v->faceFa->isVisible() && !v->faceEn->isVisible());
            QCOMPARE(v->txtTtl1->text(), QString("\u0642\u0631\u0622\u0646 \u0648\u0644\u0648\u0646"));
            QCOMPARE(v->txtDet1->text(), QString("\u0646\u0631\u0645 \u0627\u0641\u0632\u0627\u0631 \u062C\u0627\u0645\u0639 \u0642\u0631\u0622\u0646\u06CC \u0648\u0631\u0698\u0646 7.3"));
            // The sources and their licences are owed in this face too: each source the English
            // credits name, under its own name.
            QVERIFY(v->txtCrd->isVisible());
            for (const char* source : {"Tanzil.info", "CC BY-ND 3.0", "Tanzil.net", "Quranic Arabic Corpus", "GNU GPL", "everyayah.com"})
                QVERIFY2(v->txtCrd->text().contains(QLatin1String(source)), source);
            // The link buttons name where they lead in Persian.
            QCOMPARE(v->bYt->txtLbl->text(), QString("\u06CC\u0648\u062A\u06CC\u0648\u0628"));
        }
    }

    void tellFriendsAndContact()
    {
        TestApp app("en");
        openAbout();
        pressMenu("bTel");
        QVERIFY(Browser::last().startsWith("mailto:?subject=Quran%20Velun%207.3&body=Hello%2C%0D%0A"));
        // %25SITE%25 is how an unfilled %SITE% placeholder would look once escaped.
        QVERIFY(!Browser::last().contains("%25SITE%25"));
        QCOMPARE(TestApp::curId(), QString("abt"));
        QVERIFY(screen()->mnu->shown());

        ShareSheet::setAvailableForTests(true);
        // Run again after each change of availability, so the sharing code takes up the new state.
        Shr::init();
        pressMenu("bTel");
        QVERIFY(ShareSheet::last().text.startsWith("Quran Velun 7.3\n\nHello,\n"));
        // Still the one link from the first press: with a share sheet the message does not go to
        // the browser as well.
        QCOMPARE(Browser::count(), 1);
        ShareSheet::setAvailableForTests(false);
        Shr::init();

        // The subject names the system, a desktop Linux as Linux.
        const struct {
            const char* name;
            QString subject;
        } systems[] = {{"iPhone OS 17", "Quran%20Velun%207.3%20%28Apple%29"},
                       {"Linux 6.1.0", "Quran%20Velun%207.3%20%28Linux%29"},
                       {"Android 14", "Quran%20Velun%207.3%20%28Android%29"},
                       {"Plan 9", "Quran%20Velun%207.3"}};
        // The screen stays open while the system name changes, so the subject has to be made at
        // each press. A system it does not know adds nothing after the version.
        for (const auto& sys : systems) {
            Ops::setOp(sys.name);
            pressMenu("bEml");
            QCOMPARE(Browser::last(), "mailto:?subject=" + sys.subject);
        }
    }

    // The tell-friends message, in both languages, against the data it describes: the number
    // of reciters the reciter table lists (Persian digits in the Persian text, no Latin digit
    // there), and each translator named once.
    void tellFriendsText_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("reciters");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("fa") << "fa" << QString::fromUtf8(" قاری") << QStringList{QString::fromUtf8("فولادوند"), QString::fromUtf8("احمد علی")};
        QTest::newRow("en") << "en" << QString(" reciters") << QStringList{"Fooladvand", "Ahmed Ali"};
    }
    void tellFriendsText()
    {
        QFETCH(QString, lng);
        QFETCH(QString, reciters);
        QFETCH(QStringList, names);
        // A file that cannot be opened gives a null element, which the check below turns into a
        // failure.
        const auto read = [](const char* name) {
            QFile f(QStringLiteral(QV_BINARY_DIR "/dta/") + QLatin1String(name));
            return f.open(QIODevice::ReadOnly) ? Xml::parse(f.readAll()) : Xml();
        };
        const Xml qry = read("qryDta.xml");
        const Xml abt = read("pge/abt/txt.xml");
        QVERIFY(!qry.isNull() && !abt.isNull());
        const int count = int(qry.children(QStringLiteral("qry")).size());
        QVERIFY(count > 1);
        const QString body = abt.at({QStringLiteral("tellFriends"), QStringLiteral("emlBdy"), lng}).text();
        QString n = QString::number(count);
        if (lng == QLatin1String("fa")) {
            // Moves each digit to its Persian form: in 27, the 2 becomes U+06F2 and the 7 becomes
            // U+06F7.
            for (QChar& c : n)
                c = QChar(0x06F0 + (c.unicode() - '0'));
            QVERIFY(!body.contains(QRegularExpression(QStringLiteral("[0-9]"))));
        }
        QVERIFY2(body.contains(n + reciters), qPrintable(n + reciters));
        for (const QString& name : names)
            QCOMPARE(body.count(name), 1);
    }

    void secondOpeningFetchesNoticeOnce()
    {
        TestApp app("en");
        openAbout();
        QVERIFY(Liv::tried);
        // A marker in place of a fetched notice. It must survive closing and reopening the screen,
        // which a second fetch could overwrite.
        Liv::noteEn = "kept";
        screen()->hardBck();
        TestApp::run(1500);
        Mov::fwd("abt");
        TestApp::run(1000);
        QCOMPARE(Liv::noteEn, QString("kept"));
    }
};

// Runs each private slot as a test, once for every row of the slot of the same name ending in
// _data.
QTEST_MAIN(TstAbt)
#include "tst_abt.moc"
