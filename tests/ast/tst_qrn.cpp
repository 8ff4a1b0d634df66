/*
 * Checks the Quran lookups: verse counts and running verse IDs, juz and page numbers, typed
 * references, session dates, provisional English readings and the reciter total. Most tests write
 * a small table straight into a Dta holder and then call the lookup that reads it, so the
 * assignment has to come before the call. Where a test has a partner ending in _data, QtTest runs
 * it once for each row of that partner. The Dta and Ref members are static and shared between
 * tests, so a new test should set the ones it depends on.
 */
#include "ast/Dta.h"
#include "ast/Qrn.h"
#include "ast/Qry.h"
#include "ast/Ref.h"
#include "ast/Ssn.h"
#include "TestEnv.h"
#include "ast/Tmp.h"
#include <QtTest>

namespace {
// The first verse of each of the 30 juz of the standard division.
const char* JUZ_STARTS = "0\n1|1\n2|142\n2|253\n3|93\n4|24\n4|148\n5|82\n6|111\n7|88\n8|41\n9|93\n11|6\n12|53\n15|1\n"
                         "17|1\n18|75\n21|1\n23|1\n25|21\n27|56\n29|46\n33|31\n36|28\n39|32\n41|47\n46|1\n51|31\n"
                         "58|1\n67|1\n78|1";
}

class TstQrn : public QObject {
    Q_OBJECT
private slots:
    void verseCounts()
    {
        QCOMPARE(Qrn::ttlVer(1), 7u);
        QCOMPARE(Qrn::ttlVer(2), 286u);
        QCOMPARE(Qrn::ttlVer(114), 6u);
        // Chapters outside 1 to 114 count as having no verses, so a caller can reject a bad
        // chapter by its zero count.
        QCOMPARE(Qrn::ttlVer(0), 0u);
        QCOMPARE(Qrn::ttlVer(115), 0u);
        unsigned sum = 0;
        for (unsigned c = 1; c <= 114; ++c)
            sum += Qrn::ttlVer(c);
        QCOMPARE(sum, 6236u);
        QCOMPARE(Qrn::getVerID(1, 1), 1u);
        QCOMPARE(Qrn::getVerID(2, 1), 8u);
        // IDs run from 1 through the whole book: chapters 1 and 2 hold 7 + 286 = 293 verses, so
        // 3:1 is 294. The last ID therefore equals the sum checked above.
        QCOMPARE(Qrn::getVerID(3, 1), 294u);
        QCOMPARE(Qrn::getVerID(114, 6), 6236u);
        QVERIFY(!Qrn::notLstVer(1, 7));
        QVERIFY(!Qrn::notLstVer(114, 6));
        QVERIFY(Qrn::notLstVer(2, 285));
        // A verse beyond the chapter's 286 is also "not last": only the exact last verse gives
        // false.
        QVERIFY(Qrn::notLstVer(2, 300));
    }

    void juz_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<unsigned>("juz");
        // A line's index is its juz number, and the leading "0" fills index 0 so that juz 1 sits
        // at index 1.
        const QString part = "0\n1|1\n2|142\n2|253\n3|92";
        QTest::newRow("before juz 2") << part << 2u << 141u << 1u;
        QTest::newRow("start of juz 2") << part << 2u << 142u << 2u;
        // The chapter is compared before the verse: 3:10 lies after 2:253 although 10 is less than
        // 253, and before 3:92, hence juz 3.
        QTest::newRow("later chapter, smaller verse") << part << 3u << 10u << 3u;
        QTest::newRow("start of juz 4") << part << 3u << 92u << 4u;
        QTest::newRow("2:255 on the real table") << QString(JUZ_STARTS) << 2u << 255u << 3u;
        QTest::newRow("last verse") << QString(JUZ_STARTS) << 114u << 6u << 30u;
        QTest::newRow("first verse") << QString(JUZ_STARTS) << 1u << 1u << 1u;
        // With no table at all the answer is the last juz, 30, whereas a short table gives the
        // last entry that has started.
        QTest::newRow("missing table") << QString() << 2u << 255u << 30u;
        // The bad line is passed over but keeps its index, so 2|253 still stands for juz 3, not 2.
        QTest::newRow("garbled lines skipped") << "0\n1|1\nxx\n2|253" << 2u << 255u << 3u;
    }
    void juz()
    {
        QFETCH(QString, table);
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(unsigned, juz);
        // Splitting an empty string would give a list with one empty line, so the missing table is
        // made as an empty list explicitly.
        Dta::qrnSadJoz = table.isEmpty() ? QStringList() : table.split('\n');
        QCOMPARE(Qrn::jozNum(chp, ver), juz);
    }

    void page_data()
    {
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<unsigned>("page");
        QTest::newRow("end of chapter 1") << 1u << 7u << 1u;
        QTest::newRow("page starts at the verse") << 2u << 1u << 2u;
        QTest::newRow("middle of page 2") << 2u << 5u << 2u;
        QTest::newRow("start of page 3") << 2u << 6u << 3u;
        QTest::newRow("after the last page start") << 114u << 6u << 604u;
    }
    void page()
    {
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(unsigned, page);
        // The index is the page number here too, and the third field on page 3 must not disturb
        // the lookup.
        QStringList t{"0", "1|1", "2|1", "2|6|extra"};
        // Fills pages 4 to 603 with rising starts, 2|14 to 2|613, all later than the verses of
        // chapter 2 under test. The line added afterwards lands on index 604, so 114:6 falls on
        // the last page.
        while (t.size() < 604)
            t << "2|" + QString::number(t.size() + 10);
        t << "112|1";
        Dta::qrnSadPge = t;
        QCOMPARE(Qrn::pgeNum(chp, ver), page);
    }

    void references_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::newRow("parenthesised") << "(2:255)" << true << 2u << 255u;
        // An en dash range is accepted and yields its first verse, while the same range with a
        // hyphen is refused below.
        QTest::newRow("range with en dash") << "[2:10\u201312]" << true << 2u << 10u;
        QTest::newRow("trailing comma") << "2:10," << true << 2u << 10u;
        QTest::newRow("last verse") << "114:6" << true << 114u << 6u;
        QTest::newRow("line feed inside") << "(2:\n255)." << true << 2u << 255u;
        QTest::newRow("spaces") << " 3 : 7 " << true << 3u << 7u;
        QTest::newRow("verse past the count") << "2:287" << false << 0u << 0u;
        QTest::newRow("chapter past 114") << "115:1" << false << 0u << 0u;
        QTest::newRow("chapter 0") << "0:5" << false << 0u << 0u;
        QTest::newRow("no chapter") << ":5" << false << 0u << 0u;
        QTest::newRow("no verse") << "2:" << false << 0u << 0u;
        QTest::newRow("no colon") << "2-10" << false << 0u << 0u;
        QTest::newRow("hyphen range") << "2:10-12" << false << 0u << 0u;
        QTest::newRow("two colons") << "2:3:4" << false << 0u << 0u;
        QTest::newRow("words") << "see:this" << false << 0u << 0u;
        QTest::newRow("empty") << "" << false << 0u << 0u;
    }
    void references()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        // Cleared first, so the zeros expected for refused texts prove that nothing was written to
        // either member.
        Ref::chp = 0;
        Ref::ver = 0;
        QCOMPARE(Ref::isValid(text), valid);
        QCOMPARE(Ref::chp, chp);
        QCOMPARE(Ref::ver, ver);
    }

    void aRejectedReferenceKeepsTheLastOne()
    {
        QVERIFY(Ref::isValid("(18:10)"));
        // Both numbers parse here and only the verse count, 286, refuses them, so the members may
        // be set only after that check.
        QVERIFY(!Ref::isValid("2:287"));
        QCOMPARE(Ref::chp, 18u);
        QCOMPARE(Ref::ver, 10u);
    }

    void sessionDates_data()
    {
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<QDate>("date");
        QTest::newRow("covered") << 2u << 5u << QDate(2016, 4, 13);
        QTest::newRow("range ends") << 2u << 10u << QDate(2016, 4, 13);
        QTest::newRow("next session") << 2u << 11u << QDate(2017, 2, 1);
        // 1 January 1950 is the fallback both for a verse no session covers and for a date that
        // can't be used.
        QTest::newRow("not covered") << 3u << 1u << QDate(1950, 1, 1);
        // Days past the month's end carry over: 2016 is a leap year with 29 days in February, so
        // 2016-2-30 becomes 1 March.
        QTest::newRow("day rolls over") << 4u << 1u << QDate(2016, 3, 1);
        QTest::newRow("not numbers") << 5u << 1u << QDate(1950, 1, 1);
        QTest::newRow("missing part") << 6u << 1u << QDate(1950, 1, 1);
        QTest::newRow("year 0") << 7u << 1u << QDate(1950, 1, 1);
        // Month 13 of year 0 would carry into January of year 1, yet the fallback is still
        // expected, so the year has to be judged as written, before any carrying.
        QTest::newRow("year 0, month rolls into year 1") << 8u << 1u << QDate(1950, 1, 1);
    }
    void sessionDates()
    {
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(QDate, date);
        Dta::qrnSsn = Xml::parse(
            "<quran><exist>yes</exist>"
            "<ssn><num>1</num><chp>2</chp><verAz>1</verAz><verTa>10</verTa><date>2016-4-13</date></ssn>"
            "<ssn><num>2</num><chp>2</chp><verAz>11</verAz><verTa>20</verTa><date>2017-02-01</date></ssn>"
            "<ssn><num>1</num><chp>4</chp><verAz>1</verAz><verTa>9</verTa><date>2016-2-30</date></ssn>"
            "<ssn><num>1</num><chp>5</chp><verAz>1</verAz><verTa>9</verTa><date>2016-x-1</date></ssn>"
            "<ssn><num>1</num><chp>6</chp><verAz>1</verAz><verTa>9</verTa><date>2016-4</date></ssn>"
            "<ssn><num>1</num><chp>7</chp><verAz>1</verAz><verTa>9</verTa><date>0-1-1</date></ssn>"
            "<ssn><num>1</num><chp>8</chp><verAz>1</verAz><verTa>9</verTa><date>0-13-1</date></ssn></quran>");
        const QDateTime d = Ssn::ssnDte(chp, ver);
        QCOMPARE(d.date(), date);
        QCOMPARE(d.time(), QTime(0, 0));
        QCOMPARE(d.timeSpec(), Qt::LocalTime);
    }

    void englishReadingAndReciters()
    {
        TestEnv env;
        QVERIFY(Tmp::notTranslated(1)); // no table: provisional
        // Entry n - 1 answers for number n, so "draft" belongs to 2; numbers 0 and 4 have no entry
        // and count as provisional.
        Dta::tmpEn = {"", "draft", ""};
        QVERIFY(!Tmp::notTranslated(1));
        QVERIFY(Tmp::notTranslated(2));
        QVERIFY(!Tmp::notTranslated(3));
        QVERIFY(Tmp::notTranslated(4)); // no line
        QVERIFY(Tmp::notTranslated(0));
        QCOMPARE(Qry::ttl(), 22);
        // Takes the stated total as text, apart from the number of entries, so the two can
        // disagree and the total can be something other than a number.
        const auto table = [](const QByteArray& ttl, int entries) {
            QByteArray x = "<qryDta><exist>yes</exist><ttl>" + ttl + "</ttl>";
            for (int i = 1; i <= entries; ++i)
                x += "<qry num=\"" + QByteArray::number(i) + "\"><path>http://r/</path></qry>";
            return Xml::parse(x + "</qryDta>");
        };
        Dta::qryDta = table("24", 24);
        QCOMPARE(Qry::ttl(), 24);
        Dta::qryDta = table("none", 24);
        // 22 is the fallback for an unusable total, even though 24 reciters are listed.
        QCOMPARE(Qry::ttl(), 22);
        // The total never exceeds the reciters the table lists.
        Dta::qryDta = table("2147483647", 24);
        QCOMPARE(Qry::ttl(), 24);
        Dta::qryDta = table("99999999999", 3); // beyond an int: no total
        QCOMPARE(Qry::ttl(), 22);
        Dta::qryDta = table("30", 3);
        QCOMPARE(Qry::ttl(), 3);
        // With no reciters listed, the cap would give 0; the fallback applies instead.
        Dta::qryDta = table("5", 0);
        QCOMPARE(Qry::ttl(), 22);
        // A stated total below the number of listed entries is kept, so the list only limits the
        // total and never raises it.
        Dta::qryDta = table("2", 24);
        QCOMPARE(Qry::ttl(), 2);
    }
};

QTEST_MAIN(TstQrn)
#include "tst_qrn.moc"
