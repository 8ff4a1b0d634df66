/*
 * Drives a YesNo dialog through its whole life on a hand-stepped clock, so each animation is
 * checked at exact milliseconds. A test builds a dialog, calls init() and then show(), and steps
 * the clock through the 500 ms opening. Answers come from emitting a button's down signal, which
 * reaches onAnswer, and closing takes another 500 ms. The clock mode and Stn::lng are shared state
 * that outlives a single test.
 */
#include "app/kit/YesNo.h"
#include "app/kit/YesNoBtn.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/Clock.h"
#include "plat/TextField.h"
#include <QtTest>

// The yes/no dialog: opening with its texts, one answer, closing, both languages.
class TstKitDialog : public QObject {
    Q_OBJECT
    static void run(int ms) { Clock::advance(ms); }

private slots:
    // Runs once before all tests; from here on time passes only through run().
    void initTestCase() { Clock::setManual(true); }

    void opensInItsLanguage_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("interface");
        // Each row pairs a language with the opposite setting, so a dialog that read Stn::lng
        // would fail both.
        QTest::newRow("persian") << "fa" << "en";
        QTest::newRow("english") << "en" << "fa";
    }
    void opensInItsLanguage()
    {
        QFETCH(QString, lng);
        QFETCH(QString, interface);
        Stn::lng = interface; // the dialog follows the language it is given, not the setting
        YesNo d;
        d.init();
        QVERIFY(!d.isVisible() && !d.bYes->isActive());
        d.show("Delete this Chapter?", "Are you sure?", "Yes", "No", lng);
        QVERIFY(d.isOpen() && d.isVisible());
        QCOMPARE(d.scaleX(), 0.0);
        run(250);
        QVERIFY(d.scaleX() > 0 && d.scaleX() < 1);
        run(250);
        QCOMPARE(d.scaleX(), 1.0);
        QCOMPARE(d.opacity(), 1.0);
        QCOMPARE(d.ttl->text(), QString("Delete this Chapter?"));
        QCOMPARE(d.det->text(), QString("Are you sure?"));
        QCOMPARE(d.bYes->ttl->text(), QString("Yes"));
        QCOMPARE(d.bNo->ttl->text(), QString("No"));
        QVERIFY(d.bYes->isActive() && d.bNo->isActive() && d.touch());
        // Yes comes first in the reading order.
        const bool fa = lng == Lng::FA;
        // Persian reads from the right, so Yes has the larger x there and the smaller one in
        // English.
        QCOMPARE(d.bYes->x() > d.bNo->x(), fa);
        QCOMPARE(d.bYes->x(), -d.bNo->x());
        const Qt::LayoutDirection dir = fa ? Qt::RightToLeft : Qt::LeftToRight;
        for (TextField* t : {d.ttl, d.det, d.bYes->ttl, d.bNo->ttl})
            QCOMPARE(t->direction(), dir);
        QCOMPARE(d.ttl->family(), fa ? QString("B Titr") : QString("Franklin Gothic Medium"));
        // Later tests would otherwise inherit the setting of the last row.
        Stn::lng = Lng::FA;
    }

    void answersOnceAndCloses_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void answersOnceAndCloses()
    {
        QFETCH(bool, yes);
        YesNo d;
        d.init();
        QList<bool> answers;
        d.onAnswer = [&](bool a) { answers << a; };
        d.show("t", "d", "Yes", "No", Lng::EN);
        run(500);
        YesNoBtn* b = yes ? d.bYes : d.bNo;
        emit b->down(QPointF()); // at the touch-down, with no press
        QCOMPARE(answers, QList<bool>{yes});
        QVERIFY(!d.isOpen() && !d.bYes->isActive() && !d.bNo->isActive() && !d.touch());
        emit d.bYes->down(QPointF());
        emit d.bNo->down(QPointF());
        // In the "no" row a late true would show up as a second, different entry.
        d.answer(true);
        QCOMPARE(answers, QList<bool>{yes}); // one answer only
        QVERIFY(d.isShown());
        // No time has passed since the answer, so 499 + 1 ms pins the end of the closing at
        // exactly 500.
        run(499);
        QVERIFY(d.isShown());
        run(1);
        QVERIFY(!d.isShown());
    }

    void backCloseAndReopen()
    {
        YesNo d;
        d.init();
        int answers = 0;
        d.onAnswer = [&](bool) { ++answers; };
        d.show("first", "d", "Yes", "No", Lng::EN);
        d.show("second", "d", "Yes", "No", Lng::EN);
        QCOMPARE(d.ttl->text(), QString("first")); // nothing while open
        run(500);
        // Closing without a choice must not reach onAnswer.
        d.hide();
        QCOMPARE(answers, 0);
        QVERIFY(!d.isOpen() && !d.bYes->isActive());
        run(200);
        // Opened again while still shrinking away: it grows back and stays.
        d.show("again", "d", "Yes", "No", Lng::FA);
        // Long enough to pass the 300 ms left of the old closing, whose end must not hide the
        // reopened dialog.
        run(1000);
        QVERIFY(d.isOpen() && d.isVisible());
        QCOMPARE(d.scaleX(), 1.0);
        QCOMPARE(d.ttl->text(), QString("again"));
        QVERIFY(d.bYes->isActive());
        // A screen that goes deaf takes the dialog's buttons with it, and gives them back.
        d.deactivate();
        emit d.bYes->down(QPointF());
        QCOMPARE(answers, 0);
        d.activate();
        // The touch ignored while deaf has not used up the one answer.
        emit d.bYes->down(QPointF());
        QCOMPARE(answers, 1);
    }
};

QTEST_MAIN(TstKitDialog)
#include "tst_kit_dialog.moc"
