/*
 * Each test starts its own TestApp, opens the notepad with open(), acts on the text field or a
 * footer button, runs the app on for a while and then compares what the field, the StgTxt statics
 * and the note file hold. The helpers look the current screen up afresh at each call, so they
 * still work after a test has left the notepad and opened it again. Text and font size pass from
 * one opening to the next through StgTxt, which is why some tests set it before open().
 */
#include "app/App.h"
#include "app/Btn.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/kit/Hdr.h"
#include "app/nte/Nte.h"
#include "app/nte/ftr/BDir.h"
#include "app/nte/ftr/BSiz.h"
#include "app/nte/ftr/Ftr.h"
#include "ast/Fil.h"
#include "ast/Shr.h"
#include "ast/StgTxt.h"
#include "ast/Stn.h"
#include "TestApp.h"
#include "app/kit/BBck.h"
#include "plat/ShareSheet.h"
#include "plat/TextField.h"
#include "plat/TextInput.h"
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTextBlock>
#include <QtTest>

namespace {
nte::Nte* screen() { return nte::Nte::current(); }
TextInput* field() { return screen()->field(); }

void open()
{
    Mov::fwd("nte");
    TestApp::run(600);
}

// Emits the button's own signal with its centre in scene coordinates, so no mouse event is needed.
// The run afterwards lets the press end before the caller checks its effect or presses again.
void press(Btn* b)
{
    emit b->down(b->sceneBoundingRect().center());
    TestApp::run(260);
}

// Masks out vertical and other alignment bits, so that the result can be compared with a single
// flag. Just the first paragraph is looked at.
constexpr Qt::Alignment SIDES = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter;
Qt::Alignment aligned() { return field()->document()->firstBlock().blockFormat().alignment() & SIDES; }

// Key presses that carry their text, as the system's keyboard layouts send them.
void type(QWidget* w, const QString& text)
{
    // For Latin letters the upper-case code is also the Qt key code: 'h' gives 0x48, Qt::Key_H.
    // The character itself travels as the event's text, which is how Persian letters get through
    // and how "H" stays a capital without Shift.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}
}

// The notepad: the field over the app, its alignment and size, share or copy, and the note
// written on back, on going to the background and before help.
class TstNte : public QObject {
    Q_OBJECT
private slots:
    void fieldOverTheApp()
    {
        TestApp app("fa");
        StgTxt::txt = "یادداشت";
        open();
        QVERIFY(field()->isVisible());
        QCOMPARE(field()->parentWidget(), app.main->viewport());
        const QSize win = app.main->viewport()->size();
        // The field is a widget laid over the viewport, so its place is a share of the window,
        // rounded to whole pixels.
        QCOMPARE(field()->geometry(), QRect(qRound(0.075 * win.width()), qRound(0.145 * win.height()),
                                            qRound(0.85 * win.width()), qRound(0.47 * win.height())));
        QCOMPARE(field()->text(), StgTxt::txt);
        QCOMPARE(field()->locale().language(), QLocale::Persian);
        QCOMPARE(field()->layoutDirection(), Qt::RightToLeft);
        // With the app at 80% of the height the field keeps to the same place in the app.
        App::i->sizSml();
        Mov::reopen();
        TestApp::run(600);
        // These numbers stand for a window of 600 by 1000. At 80% the app is 800 high and begins
        // (1000 - 800) / 2 = 100 down; within it the top is 0.145 * 800 = 116 and the height 0.47
        // * 800 = 376. The width keeps to the full 600: 0.075 * 600 = 45 and 0.85 * 600 = 510.
        QCOMPARE(field()->geometry(), QRect(45, 100 + 116, 510, 376));
        App::i->sizFul();
        Mov::reopen();
        TestApp::run(600);
        app.main->resize(1080, 1800);
        QCoreApplication::processEvents();
        // No reopening here: the open field must follow the resize by itself. 0.075 * 1080 = 81
        // and 0.145 * 1800 = 261.
        QCOMPARE(field()->geometry(), QRect(81, 261, 918, 846));
        QCOMPARE(field()->pixelSize(), int(StgTxt::fntSizDgt));
        Mov::hlp();
        TestApp::run(600);
        // The field's parent is the viewport, which outlives the screen, so leaving must remove
        // the widget and clear the pointer to it; otherwise it would lie over the help screen.
        QVERIFY(!StgTxt::txtFld);
        QVERIFY(app.main->viewport()->findChildren<TextInput*>().isEmpty());
    }

    void alignmentCycle_data()
    {
        // The first icon is the state at opening, and each later one follows a press. Both
        // languages go round the same ring, rtl, ltr, cen, but enter it at their own reading
        // direction; the fourth entry proves that it closes.
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QStringList>("icons");
        QTest::newRow("fa") << "fa" << QStringList{"rtl", "ltr", "cen", "rtl"};
        QTest::newRow("en") << "en" << QStringList{"ltr", "cen", "rtl", "ltr"};
    }
    void alignmentCycle()
    {
        QFETCH(QString, lng);
        QFETCH(QStringList, icons);
        TestApp app(lng);
        open();
        auto* b = screen()->ftr->bDir;
        const QHash<QString, Qt::Alignment> want{{"rtl", Qt::AlignRight}, {"ltr", Qt::AlignLeft}, {"cen", Qt::AlignHCenter}};
        for (int i = 0; i < icons.size(); ++i) {
            if (i > 0)
                press(b);
            QCOMPARE(b->currentLabel(), icons[i]);
            QCOMPARE(aligned(), want[icons[i]]);
        }
        // A new paragraph keeps the alignment.
        QTest::keyClicks(field(), "a");
        // Return starts a new text block, and alignment belongs to the block, so the last block
        // has to be checked separately from the first.
        QTest::keyClick(field(), Qt::Key_Return);
        QTest::keyClicks(field(), "b");
        QCOMPARE(field()->document()->lastBlock().blockFormat().alignment() & SIDES, want[icons.last()]);
    }

    // From S3 at a default of 71 (a window 1080 wide): up to S5, down to S1, up again; the size
    // stays for the next opening, and each opening steps upward first.
    void sizeSteps()
    {
        TestApp app("en");
        // Set after the app has started and before the screen opens, so that the expected pixels
        // don't depend on the test window's width.
        StgTxt::defSiz = 71;
        StgTxt::fntSizDgt = 71;
        open();
        // The pixels are 80, 90, 100, 110 and 120% of 71 for S1 to S5, with the fraction dropped:
        // S2 is 63.9, so 63, and S5 is 85.2, so 85.
        const QList<QPair<QString, int>> steps{{"S4", 78}, {"S5", 85}, {"S4", 78}, {"S3", 71},
                                               {"S2", 63}, {"S1", 56}, {"S2", 63}};
        for (const auto& [step, px] : steps) {
            press(screen()->ftr->bSiz);
            QCOMPARE(StgTxt::fntSiz, step);
            QCOMPARE(int(StgTxt::fntSizDgt), px);
            QCOMPARE(field()->pixelSize(), px);
            QCOMPARE(screen()->ftr->bSiz->currentLabel(), step);
        }
        press(screen()->ftr->bSiz); // S3
        press(screen()->ftr->bSiz); // S4
        press(screen()->ftr->bSiz); // S5
        press(screen()->ftr->bSiz); // S4, coming down
        Mov::fwd("hme");
        open();
        QCOMPARE(field()->pixelSize(), 78);
        // The last press before leaving was on the way down, so a direction kept across openings
        // would give S3 here instead of S5.
        press(screen()->ftr->bSiz);
        QCOMPARE(StgTxt::fntSiz, QString("S5"));
        // The same rule for another default: 80% of 39 is 31.2, so 31.
        QCOMPARE(nte::BSiz::sizeOf(39, 1), 31u);
    }

    void share_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QString>("shared");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QStringList>("message");
        // An empty "shared" means that no sheet may open. The spaces row shows that the text isn't
        // trimmed before it is judged empty.
        QTest::newRow("empty") << "" << true << "" << "before" << QStringList{"No text to share"};
        QTest::newRow("sheet") << "typed" << true << "typed" << "before" << QStringList{};
        QTest::newRow("spaces only") << " \n " << true << " \n " << "before" << QStringList{};
        QTest::newRow("no sheet") << "typed" << false << "" << "typed" << QStringList{"Copied to Clipboard"};
    }
    void share()
    {
        QFETCH(QString, text);
        QFETCH(bool, sheet);
        QFETCH(QString, shared);
        QFETCH(QString, copied);
        QFETCH(QStringList, message);
        TestApp app("en");
        // Differs from what is put in the field below, so the test can tell that the field's
        // present text is shared and not the saved note.
        StgTxt::txt = "saved";
        open();
        Shr::isSupported = sheet;
        QGuiApplication::clipboard()->setText("before");
        // The count is compared as a difference, so sheets opened earlier don't matter.
        const int sheets = ShareSheet::last().count;
        const QByteArray before = app.env.storageFile(Fil::NTE);
        field()->setText(text);
        press(screen()->ftr->bCpy);
        QCOMPARE(ShareSheet::last().count, sheets + (shared.isEmpty() ? 0 : 1));
        if (!shared.isEmpty())
            QCOMPARE(ShareSheet::last().text, shared);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(TestApp::toastTexts(), message);
        QCOMPARE(app.env.storageFile(Fil::NTE), before);
        // isSupported is static, so the value set above would otherwise reach later tests.
        Shr::reset();
    }

    // Real key presses, Persian and English, reach the note; back writes it and goes home.
    void typingThenBack()
    {
        TestApp app("fa");
        open();
        field()->setFocus();
        type(field(), QString::fromUtf8("سلام"));
        QTest::keyClick(field(), Qt::Key_Return);
        type(field(), "Hello ");
        // What an input method commits arrives as one piece.
        QInputMethodEvent ime;
        ime.setCommitString("world");
        QCoreApplication::sendEvent(field(), &ime);
        QTest::keyClick(field(), Qt::Key_Backspace); // typing, not the back key
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("nte"));
        // Return reads back as a line feed, and the backspace has taken the "d" off the committed
        // "world".
        const QString typed = QString::fromUtf8("سلام\nHello worl");
        QCOMPARE(field()->text(), typed);
        screen()->hardBck();
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(QString::fromUtf8(app.env.storageFile(Fil::NTE)), typed);
        QCOMPARE(StgTxt::txt, typed);
        open();
        QCOMPARE(field()->text(), typed);
    }

    // Typing is kept when the app goes to the background and when help opens.
    void savedOnBackgroundAndBeforeHelp()
    {
        TestApp app("en");
        open();
        QTest::keyClicks(field(), "first");
        app.minimise(true);
        // Checked with no run in between: the note must be on disk by the time minimise() returns.
        QCOMPARE(app.env.storageFile(Fil::NTE), QByteArray("first"));
        app.minimise(false);
        QTest::keyClicks(field(), " second");
        Mov::hlp();
        TestApp::run(600);
        QCOMPARE(app.env.storageFile(Fil::NTE), QByteArray("first second"));
        Mov::bck();
        TestApp::run(600);
        QCOMPARE(TestApp::curId(), QString("nte"));
        QCOMPARE(field()->text(), QString("first second"));
        // Away from the notepad the background leaves the note file alone.
        Mov::fwd("hme");
        TestApp::run(600);
        // With the file gone, a write of even the same text would show, because it would create
        // the file again.
        QFile::remove(app.env.storage() + "/" + Fil::NTE);
        app.minimise(true);
        QVERIFY(!app.env.storageHas(Fil::NTE));
    }

    void failedSaveIsTold()
    {
        TestApp app("en");
        open();
        QTest::keyClicks(field(), "typed");
        QFile::remove(app.env.storage() + "/" + Fil::NTE);
        // A directory at the note's path makes opening it for writing fail. The file has to be
        // removed first, since mkpath can't make a directory where a file of that name stands.
        QVERIFY(QDir().mkpath(app.env.storage() + "/" + Fil::NTE));
        screen()->hardBck();
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("hme"));
        QCOMPARE(TestApp::toastTexts(), QStringList{"The note could not be saved"});
        // The failure doesn't hold the user on the screen, and the typed text survives in memory.
        QCOMPARE(StgTxt::txt, QString("typed"));
    }
};

QTEST_MAIN(TstNte)
#include "tst_nte.moc"
