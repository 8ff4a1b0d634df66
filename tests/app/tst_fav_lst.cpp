/*
 * Drives the favourites screen in a running app and compares three things: the rows shown, the
 * list in memory and the file in the app's storage. The state is global: Fav::lst holds
 * "chapter:verse" strings, Fav::pge the page and Fav::sel the selected row, so a test sets them
 * after building its TestApp and before open(). Touches on rows and buttons then change that
 * state, and the run that follows gives the screen time to rebuild. Two tests put a directory
 * where the file belongs to make reading or writing fail.
 */
#include "app/App.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/favLst/FavLst.h"
#include "app/favLst/bdy/BItm.h"
#include "app/favLst/ftr/Ftr.h"
#include "app/kit/PagedList.h"
#include "app/kit/YesNo.h"
#include "app/kit/YesNoBtn.h"
#include "ast/Fav.h"
#include "ast/Fil.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "TestApp.h"
#include "app/kit/Notice.h"
#include "plat/TextField.h"
#include <QDir>
#include <QtTest>

namespace {
favLst::FavLst* screen() { return favLst::FavLst::current(); }

// entries(3) gives "2:1", "2:2", "2:3", so an entry's verse equals its place in the list.
QStringList entries(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QString("2:%1").arg(i);
    return l;
}

void open()
{
    Mov::fwd("favLst");
    TestApp::run(1100);
}

// Hidden rows are skipped, so a page holding three favourites yields three numbers. The cast is
// unchecked and relies on each row of this list being a BItm.
QStringList shownNumbers()
{
    QStringList out;
    for (PagedListRow* r : screen()->itm->rows)
        if (r->isVisible())
            out << static_cast<favLst::BItm*>(r)->txtTyp->text();
    return out;
}


}

// The favourites: paging and numbering, selection, a row's delete, Delete all, Select into the
// reader, and a favourites file that cannot be read or written.
class TstFavLst : public QObject {
    Q_OBJECT
private slots:
    void pages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<unsigned>("kept");
        QTest::addColumn<unsigned>("page");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("previous");
        QTest::newRow("none, first opening") << 0 << 0u << 1u << QStringList{} << false << false;
        QTest::newRow("ten") << 10 << 0u << 1u << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"} << false << false;
        QTest::newRow("eleven, page 2") << 11 << 2u << 2u << QStringList{"11"} << false << true;
        QTest::newRow("thirteen, page 2") << 13 << 2u << 2u << QStringList{"11", "12", "13"} << false << true;
        // Stripping "2:" from the ten entries leaves "1" to "10", the numbers expected on a full
        // first page.
        QTest::newRow("thirteen, page 1") << 13 << 1u << 1u << entries(10).replaceInStrings("2:", "") << true << false;
        // Thirteen entries at ten to a page make two pages, so a kept page 5 comes back as 2. A
        // kept page of 0, or an emptied list, comes back as page 1, and numbering on page 2 goes
        // on from 11.
        QTest::newRow("kept page past the end") << 13 << 5u << 2u << QStringList{"11", "12", "13"} << false << true;
        QTest::newRow("kept page, list emptied") << 0 << 4u << 1u << QStringList{} << false << false;
    }
    void pages()
    {
        QFETCH(int, count);
        QFETCH(unsigned, kept);
        QFETCH(unsigned, page);
        QFETCH(QStringList, numbers);
        QFETCH(bool, next);
        QFETCH(bool, previous);
        TestApp app("en");
        // Having no favourites is given here as a list with one empty string, not as an empty
        // list. The screen must show its message for it and no row.
        Fav::lst = count ? entries(count) : QStringList{""};
        Fav::pge = kept;
        // A leftover selection, so that the 0 expected after opening shows that opening clears it.
        Fav::sel = 3;
        open();
        QCOMPARE(Fav::pge, page);
        QCOMPARE(Fav::sel, 0u);
        QCOMPARE(shownNumbers(), numbers);
        QCOMPARE(screen()->itm->bNxt->isVisible(), next);
        QCOMPARE(screen()->itm->bPrv->isVisible(), previous);
        QCOMPARE(screen()->bdyMsg->isVisible(), count == 0);
        QCOMPARE(screen()->ftr->bDel->isVisible(), count > 0);
        QVERIFY(!screen()->ftr->bSel->isVisible());
        // The first row of a page shows entry (page - 1) * 10: on page 2 that is index 10, the
        // eleventh favourite.
        if (count == 0)
            QCOMPARE(screen()->bdyMsg->ttl->text(), QString("No Favourites were found"));
        else
            QCOMPARE(screen()->row(1)->txtDet->text(), favLst::BItm::label(Fav::lst[(page - 1) * 10], "en"));
    }

    void labelsAndPrevious()
    {
        TestApp app("en");
        Fav::lst = entries(13);
        // Index 10 is the eleventh entry and therefore the first row of page 2, where its chapter
        // must appear by name.
        Fav::lst[10] = "2:255";
        Fav::pge = 2;
        open();
        QCOMPARE(screen()->row(1)->txtDet->text(), QString("Al-Baqara: 255"));
        screen()->itm->bPrv->doBtn();
        TestApp::run(300);
        QCOMPARE(Fav::pge, 1u);
        QCOMPARE(shownNumbers().size(), 10);
        TestApp::touch(screen()->row(10));
        QCOMPARE(Fav::sel, 10u);
    }

    // Touching a row selects it at once; the selected row again changes nothing; Select opens
    // the verse of the row selected last, and the reader's back leads here.
    void selectIntoTheReader()
    {
        TestApp app("en");
        Fav::lst = {"1:7", "2:255", "36:1"};
        open();
        TestApp::touch(screen()->row(2));
        QCOMPARE(Fav::sel, 2u);
        QVERIFY(screen()->row(2)->bDel->isActive());
        TestApp::touch(screen()->row(2));
        QCOMPARE(Fav::sel, 2u);
        TestApp::touch(screen()->row(3));
        QCOMPARE(Fav::sel, 3u);
        QVERIFY(!screen()->row(2)->bDel->isActive());
        // Select is checked for visibility after this wait, not straight after the touch that
        // selected the row.
        TestApp::run(1100);
        QVERIFY(screen()->ftr->bSel->isVisible());
        TestApp::touch(screen()->ftr->bSel);
        QCOMPARE(Sel::chpNum, 36u);
        QCOMPARE(Sel::verNum, 1u);
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "favLst", "shw"}));
        TestApp::run(2000);
        TestApp::cur()->hardBck();
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), QString("favLst"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "favLst"}));
        // The selection does not survive the trip: coming back to the list opens it with no row
        // selected.
        QCOMPARE(Fav::sel, 0u);
    }

    // A row's delete writes the whole list at once, the reader's unsaved additions with it, and
    // rebuilds the screen; a doubled entry loses its first copy.
    void rowDelete_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<unsigned>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("file");
        QTest::addColumn<unsigned>("pageAfter");
        QTest::newRow("middle") << QStringList{"1:1", "1:2", "1:3"} << 1u << 2 << "1:1,1:3,9:9" << 1u;
        // Row 3 is the second "1:1", yet the copy removed is the one at the front, which leaves
        // "1:2,1:1" before the added "9:9".
        QTest::newRow("doubled") << QStringList{"1:1", "1:2", "1:1"} << 1u << 3 << "1:2,1:1,9:9" << 1u;
        // The added "9:9" makes 22 entries, so 21 remain after the deletion. Page 3 still has one
        // to show and stays the current page.
        QTest::newRow("only one of page 3") << entries(21) << 3u << 1 << entries(20).join(',') + ",9:9" << 3u;
    }
    void rowDelete()
    {
        QFETCH(QStringList, list);
        QFETCH(unsigned, page);
        QFETCH(int, row);
        QFETCH(QString, file);
        QFETCH(unsigned, pageAfter);
        TestApp app("en");
        Fav::lst = list;
        QVERIFY(Fav::save());
        Fav::pge = page;
        open();
        Fav::add("9:9"); // marked in the reader, not saved yet
        screen()->update();
        TestApp::touch(screen()->row(row));
        TestApp::touch(screen()->row(row)->bDel);
        // No time passes before the file is read, so the write must have happened as part of the
        // deletion and not with the later rebuild of the screen.
        TestApp::run(0);
        QCOMPARE(QString::fromUtf8(app.env.storageFile(Fil::FAV)), file);
        QCOMPARE(Fav::lst.join(','), file);
        QCOMPARE(TestApp::history(), QStringList({"hme", "favLst"}));
        TestApp::run(1100);
        QCOMPARE(Fav::pge, pageAfter);
        QCOMPARE(Fav::sel, 0u);
        QVERIFY(TestApp::toastTexts().isEmpty());
    }

    // Here nothing is added before the deletion: 21 entries become 20, page 3 no longer exists,
    // and the screen falls back to a full page 2.
    void deleteTheOnlyEntryOfAPage()
    {
        TestApp app("en");
        Fav::lst = entries(21);
        Fav::pge = 3;
        open();
        TestApp::touch(screen()->row(1));
        TestApp::touch(screen()->row(1)->bDel);
        TestApp::run(1100);
        QCOMPARE(Fav::pge, 2u);
        QCOMPARE(shownNumbers().size(), 10);
        QCOMPARE(Fav::sel, 0u);
    }

    void deleteAll()
    {
        TestApp app("en");
        Fav::lst = entries(25);
        Fav::pge = 3;
        open();
        TestApp::touch(screen()->ftr->bDel);
        TestApp::run(600);
        QVERIFY(screen()->msg->isOpen());
        QCOMPARE(screen()->msg->ttl->text(), QString("Delete all favourites"));
        screen()->hardBck(); // closes the dialog alone
        QVERIFY(!screen()->msg->isOpen());
        QCOMPARE(TestApp::curId(), QString("favLst"));
        // Gives the dismissed dialog time to finish before Delete all is touched again.
        TestApp::run(600);
        TestApp::touch(screen()->ftr->bDel);
        TestApp::run(600);
        screen()->msg->answer(true);
        TestApp::run(1100);
        // Delete all leaves no content in storage and a truly empty list, and the page goes from 3
        // back to 1.
        QCOMPARE(app.env.storageFile(Fil::FAV), QByteArray());
        QVERIFY(Fav::lst.isEmpty());
        QCOMPARE(Fav::pge, 1u);
        QVERIFY(screen()->bdyMsg->isVisible());
        QVERIFY(!screen()->itm->bPrv->isVisible());
        QCOMPARE(TestApp::history(), QStringList({"hme", "favLst"}));
        screen()->hardBck();
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("hme"));
    }

    // A file that is there but cannot be read is never overwritten by the empty list this run
    // holds: not by going to the background, not by a deletion.
    void unreadableFileIsKept()
    {
        // The second argument holds back the start until app.start(), so the obstacle below is in
        // place when the app first reads its favourites.
        TestApp app("en", false);
        // A directory at the file's path exists but cannot be read as a file, which tells this
        // case apart from having no favourites file yet. If it is still a directory afterwards,
        // nothing has replaced it.
        QVERIFY(QDir().mkpath(app.env.storage() + "/" + Fil::FAV));
        app.start();
        QVERIFY(Fav::unreadable);
        QVERIFY(Fav::lst.isEmpty());
        Fav::add("1:1");
        App::saveAll();
        QVERIFY(QFileInfo(app.env.storage() + "/" + Fil::FAV).isDir());
        QVERIFY(!Fav::save());
        QVERIFY(!Fav::clr());
        QVERIFY(QFileInfo(app.env.storage() + "/" + Fil::FAV).isDir());
    }

    // A write that fails keeps the list in memory as it is after the deletion, and says so.
    void failedWriteKeepsTheList()
    {
        TestApp app("en");
        Fav::lst = {"1:1", "1:2", "1:3"};
        open();
        // Done after the screen is open, so that loading works and only writing fails. Any
        // existing file has to go first, because mkpath cannot create a directory where a file
        // stands.
        QFile::remove(app.env.storage() + "/" + Fil::FAV);
        QVERIFY(QDir().mkpath(app.env.storage() + "/" + Fil::FAV));
        Fav::add("9:9");
        TestApp::touch(screen()->row(1));
        TestApp::touch(screen()->row(1)->bDel);
        TestApp::run(0);
        // Row 1 was "1:1". The list keeps the deletion and the addition although neither reached
        // storage.
        QCOMPARE(Fav::lst, QStringList({"1:2", "1:3", "9:9"}));
        TestApp::run(1100);
        QCOMPARE(TestApp::toastTexts(), QStringList{"The favourites could not be saved"});
        QCOMPARE(shownNumbers().size(), 3);
        TestApp::touch(screen()->ftr->bDel);
        TestApp::run(600);
        screen()->msg->answer(true);
        TestApp::run(1100);
        // Delete all follows the same rule: memory is emptied although the write fails, and one
        // notice reports it.
        QVERIFY(Fav::lst.isEmpty());
        QCOMPARE(TestApp::toastTexts(), QStringList{"The favourites could not be saved"});
    }

    void helpWritesNothing()
    {
        TestApp app("fa");
        // This entry is set in memory and not saved by the test, so a write made while help opens
        // would change the stored bytes compared below.
        Fav::lst = {"1:1"};
        open();
        const QByteArray before = app.env.storageFile(Fil::FAV);
        Mov::hlp();
        TestApp::run(600);
        QCOMPARE(TestApp::history(), QStringList({"hme", "favLst", "hlp"}));
        QCOMPARE(app.env.storageFile(Fil::FAV), before);
    }
};

QTEST_MAIN(TstFavLst)
#include "tst_fav_lst.moc"
