/*
 * Presses the reader's header and footer controls and checks what follows in the shared settings
 * and on the screen. Every test builds its own TestApp, writes the statics that decide how a
 * reader opens, and then calls openAt. Presses are emitted as signals on the buttons, and
 * TestApp::run moves time on to the moment under test, so many checks depend on the exact sum of
 * the runs before them. A test that opens a second reader has to call reader() again, because the
 * page shown is looked up at each call.
 */
#include "app/App.h"
#include "ast/Evt.h"
#include "ast/Fav.h"
#include "ast/FstRun.h"
#include "ast/Hlp.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "TestApp.h"
#include "app/kit/BBck.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/shw/Shw.h"
#include "app/shw/Wait.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/player/Player.h"
#include "app/shw/ftr/Ftr.h"
#include "app/shw/hdr/Hdr.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "plat/TextField.h"
#include <QtTest>

namespace {
// Gives null when the page shown is not a Shw, so call it after openAt.
shw::Shw* reader() { return dynamic_cast<shw::Shw*>(App::thsPge()); }

// The selection is written before the move, so that the page opened finds its chapter and verse
// there.
void openAt(unsigned c, unsigned v)
{
    Sel::chpNum = c;
    Sel::verNum = v;
    Mov::fwd("shw");
    TestApp::run();
}

// Both signals go out with no time between them and without hit testing, so a press reaches a
// button wherever it lies. Tests that need the state between touch and release emit the two
// themselves.
template <typename B> void tap(B* b)
{
    emit b->down(QPointF());
    emit b->up(QPointF());
}

// Looks at direct children only, and a tip that is hidden but still a child does not count.
int tipsOn(QGraphicsItem* screen)
{
    int n = 0;
    for (QGraphicsItem* k : screen->childItems())
        if (dynamic_cast<ScreenHlp*>(k) && k->isVisible())
            ++n;
    return n;
}
}

// The reader's header and its display controls.
class TstShwControls : public QObject {
    Q_OBJECT
private slots:
    void modeCycles_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("modes");
        QTest::addColumn<QList<int>>("frames");
        // After press i the mode is modes[i] and the button shows frames[i], so both lists need
        // the same length. The frame depends on the language too: "fa" is frame 1 in Persian but 3
        // in English.
        QTest::newRow("persian") << "fa" << "arfa" << QStringList{"fa", "ar", "arfa", "fa"} << QList<int>{1, 5, 2, 1};
        // "en" is not a stop in the Persian cycle; from there the first press leads to "ar".
        QTest::newRow("persian from a stored en") << "fa" << "en" << QStringList{"ar", "arfa"} << QList<int>{5, 2};
        QTest::newRow("english") << "en" << "ar" << QStringList{"fa", "ar", "fa"} << QList<int>{3, 4, 3};
    }
    void modeCycles()
    {
        QFETCH(QString, lng);
        QFETCH(QString, start);
        QFETCH(QStringList, modes);
        QFETCH(QList<int>, frames);
        TestApp app(lng);
        // Both double-tap tips are entered beforehand. The next test enters just the first, and
        // there a press in "ar" brings up a tip.
        Hlp::add(ScreenHlp::SHW_DblTap_Ar);
        Hlp::add(ScreenHlp::SHW_DblTap_Tr);
        Stn::shwLng = start;
        openAt(2, 2);
        shw::BLng* b = reader()->ftr->bLng;
        QCOMPARE(b->currentFrame(), shw::BLng::frameOf(start, lng));
        for (int i = 0; i < modes.size(); ++i) {
            emit b->down(QPointF());
            QVERIFY(reader()->bdy->wait->isVisible());
            emit b->up(QPointF()); // the press plays from the release
            // One millisecond short of the change the old mode must still stand: the starting one
            // at the first press, later the result of the press before. The next millisecond
            // brings the new mode and hides the wait sign.
            TestApp::run(249);
            QCOMPARE(Stn::shwLng, i == 0 ? start : modes[i - 1]);
            TestApp::run(1);
            QCOMPARE(Stn::shwLng, modes[i]);
            QCOMPARE(b->currentFrame(), frames[i]);
            QVERIFY(!reader()->bdy->wait->isVisible());
        }
    }

    void translationTipAtTheFirstPressInArabic()
    {
        TestApp app;
        Hlp::add(ScreenHlp::SHW_DblTap_Ar);
        Stn::shwLng = "ar";
        openAt(2, 2);
        tap(reader()->ftr->bLng);
        QCOMPARE(tipsOn(reader()), 1);
        TestApp::run(300);
        QCOMPARE(Stn::shwLng, QString("arfa"));
        tap(reader()->ftr->bLng); // not in "ar": no tip
        // Still the tip of the first press; a second one would make the count 2.
        QCOMPARE(tipsOn(reader()), 1);
    }

    void sizePingPong()
    {
        TestApp app;
        openAt(1, 1);
        shw::BSiz* b = reader()->ftr->bSiz;
        QStringList seen;
        for (int i = 0; i < 7; ++i) {
            emit b->down(QPointF()); // steps at the touch
            seen << Stn::fntSiz;
            TestApp::run(250);
            QCOMPARE(b->currentLabel(), Stn::fntSiz);
        }
        // Seven presses show both turns, at S5 and at S1, with neither end repeated. S4 leads to
        // S5 the first time and to S3 the second, so the size alone does not decide the next step;
        // the direction counts as well.
        QCOMPARE(seen, QStringList({"S4", "S5", "S4", "S3", "S2", "S1", "S2"}));
        QCOMPARE(Stn::fntSizDgt, 45u);
    }

    void carModeLocksForASecond()
    {
        TestApp app;
        openAt(1, 1);
        shw::Shw* r = reader();
        shw::BCar* car = r->hdr->bCar;
        QCOMPARE(car->opacity(), 0.35);
        emit car->down(QPointF());
        QCOMPARE(Stn::carMod, QString("On"));
        emit car->down(QPointF()); // within the second: ignored
        QCOMPARE(Stn::carMod, QString("On"));
        TestApp::run(600);
        QVERIFY(!r->ftr->bLng->isVisible() && !r->ftr->bSiz->isVisible() && !r->ftr->bMax->isVisible());
        QVERIFY(r->ftr->bNxt->isVisible() && r->ftr->bBck->isVisible());
        // Together with the 600 ms above this makes the full second, after which the next press
        // counts again.
        TestApp::run(400);
        QCOMPARE(car->opacity(), 1.0);
        emit car->down(QPointF());
        QCOMPARE(Stn::carMod, QString("Off"));
        TestApp::run(1100);
        QVERIFY(r->ftr->bLng->isVisible() && r->ftr->bSiz->isVisible() && r->ftr->bMax->isVisible());
    }

    void maximiseAndItsRestore()
    {
        TestApp app;
        openAt(1, 1);
        shw::Shw* r = reader();
        tap(r->ftr->bMax);
        TestApp::run(250);
        // Were this press taken, it would switch maximising off again and the checks below would
        // fail.
        tap(r->ftr->bMax); // locked until the body's animation ends
        TestApp::run(2000);
        QVERIFY(Stn::shwMax);
        QVERIFY(!r->hdr->isVisible());
        QCOMPARE(r->bdy->y(), shw::Bdy::Y_MAX);
        QCOMPARE(r->bdy->player->opacity(), 0.0);
        QVERIFY(r->ftr->bMax->isActive());

        // Another reader opens maximised, without animation, 100 ms after it activates.
        openAt(2, 1);
        // The pointer from before still names the first reader. Stn::shwMax outlives that page,
        // which is why the new one maximises without a press.
        r = reader();
        QVERIFY(r->hdr->isVisible());
        TestApp::run(100);
        QVERIFY(!r->hdr->isVisible());
        QCOMPARE(r->bdy->y(), shw::Bdy::Y_MAX);

        tap(r->ftr->bMax);
        TestApp::run(2000);
        QVERIFY(!Stn::shwMax);
        QVERIFY(r->hdr->isVisible());
        QCOMPARE(r->bdy->y(), shw::Bdy::Y_MIN);
        QCOMPARE(r->bdy->player->opacity(), 1.0);
    }

    void titlePulsesUntilTheInfoMenuWasOpened()
    {
        TestApp app;
        openAt(1, 1);
        shw::Ttl* t = reader()->hdr->ttl;
        TestApp::run(2999);
        QCOMPARE(t->pulses(), 0);
        TestApp::run(1);
        QCOMPARE(t->pulses(), 1);
        TestApp::run(3000);
        QCOMPARE(t->pulses(), 2);
        // By now 16 s have passed in these runs; a third pulse at the same pace would have come at
        // 9 s.
        TestApp::run(10000);
        QCOMPARE(t->pulses(), 2);

        // Set before the next reader opens, so that its title starts with the flag in place.
        FstRun::shwTtl = true;
        openAt(1, 2);
        TestApp::run(10000);
        QCOMPARE(reader()->hdr->ttl->pulses(), 0);
    }

    // Every title stands on one line inside its pill, in both languages: each chapter with its
    // largest verse number. One that fits at the full size keeps it, and a smaller one keeps
    // the middle of its line where the full size has it.
    void titleFitsItsPill_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("fits");   // a title at the full size
        QTest::newRow("fa") << "fa" << QString::fromUtf8("فاتحه:7");
        QTest::newRow("en") << "en" << "Al-Fatiha:7";
    }
    void titleFitsItsPill()
    {
        QFETCH(QString, lng);
        QFETCH(QString, fits);
        TestApp app(lng);
        openAt(1, 7);
        shw::Ttl* t = reader()->hdr->ttl;
        TextField* f = t->tlfText;
        const qreal full = lng == "fa" ? 55 : 40;
        QCOMPARE(f->text(), fits);
        QCOMPARE(f->fontSize(), full);
        QCOMPARE(f->y(), -34.0);
        // Measures the glyphs rather than the label's box, in the title's coordinates. Uniting
        // with the empty starting rectangle simply gives the first glyph's box.
        auto inkOf = [&] {
            QRectF ink;
            for (const QRectF& b : f->glyphBoxes(0))
                ink |= b;
            return t->mapRectFromItem(f, ink);
        };
        // The pill's inner frame is 250 wide and 56 high with round ends; the label keeps off
        // them and clear of the pill's edges.
        const qreal room = 120;
        // The same label at the full size, where the title starts it.
        TextField fullSize;
        // Wrapping and width match the real label, so the text is laid out in the same space.
        fullSize.setWordWrap(false);
        fullSize.setWidth(f->width());
        int smaller = 0;
        for (unsigned c = 1; c <= 114; ++c) {
            Sel::chpNum = c;
            Sel::verNum = Qrn::ttlVer(c);
            // The header rewrites the same label for the new selection, so t and f stay valid
            // through the loop.
            reader()->hdr->update();
            const QString where = f->text();
            QCOMPARE(where, Qrn::title(c, Sel::verNum));
            QCOMPARE(f->lineCount(), 1);
            const QRectF ink = inkOf();
            // With 120 to each side of the middle, 5 units remain to the frame's half width of
            // 125.
            QVERIFY2(ink.left() >= -room && ink.right() <= room, qPrintable(QString("%1: %2,%3 %4x%5").arg(where).arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
            QVERIFY2(ink.height() <= shw::Ttl::ROOM_H + 0.5, qPrintable(where));
            // The smallest size allowed is 33 in Persian (0.6 of 55) and 24 in English (0.6 of
            // 40).
            QVERIFY2(f->fontSize() <= full && f->fontSize() >= full * 0.6, qPrintable(where));
            if (f->fontSize() < full) {
                // Smaller, the label stands where it stands at the full size.
                ++smaller;
                fullSize.setText(where);
                Fnt::setFont(&fullSize, lng == "fa" ? Fnt::TITR : Fnt::FRANKLIN, unsigned(full), lng == "fa" ? 18 : -3,
                             Col::Zersh_M, Aln::C);
                QRectF fullInk;
                for (const QRectF& b : fullSize.glyphBoxes(0))
                    fullInk |= b;
                // fullSize has its top at 0, while the real label's top was checked above to be at
                // -34. A middle of 30 in fullSize is thus -4 in the title.
                const qreal fullMiddle = fullInk.center().y() - 34; // the label's top for the full size
                QVERIFY2(qAbs(ink.center().y() - fullMiddle) <= 1,
                         qPrintable(QString("%1: %2 against %3").arg(where).arg(ink.center().y()).arg(fullMiddle)));
            }
        }
        // If no title had been shrunk, the comparison of middles would never have run and the test
        // would prove nothing about it.
        QVERIFY(smaller > 0);
    }

    void favouriteMark()
    {
        TestApp app;
        openAt(2, 255);
        shw::BFav* f = reader()->hdr->bFav;
        QCOMPARE(f->opacity(), 0.35);
        emit f->down(QPointF());
        // The list changes at the touch, before any time has passed; the opacity follows later.
        QVERIFY(Fav::isInLst("2:255"));
        TestApp::run(250);
        emit f->down(QPointF()); // during the fade: removed again, fading back
        QVERIFY(!Fav::isInLst("2:255"));
        TestApp::run(500);
        QCOMPARE(f->opacity(), 0.35);
        emit f->down(QPointF());
        TestApp::run(500);
        QCOMPARE(f->opacity(), 1.0);
        // Added, removed and added again, the verse stands in the list once.
        QCOMPARE(Fav::lst, QStringList({"2:255"}));
    }

    void helpStopsPlaybackAtTheTouch()
    {
        TestApp app;
        openAt(18, 10);
        QStringList heard;
        // The handler writes to a local list, so it is removed again below, under the same key.
        Evt::e.add(Evt::SND_EVENT, this, [&] { heard << Evt::txt; });
        emit reader()->hdr->bHlp->down(QPointF());
        // No time has run since the touch, so the report must come from within the press itself,
        // ahead of the page change.
        QVERIFY(heard.contains(Snd::SND_DESTROY));
        Evt::e.remove(Evt::SND_EVENT, this);
        TestApp::run(250);
        QCOMPARE(TestApp::curId(), QString("hlp"));
        QCOMPARE(Hlp::thsPge, QString("shw"));
        Mov::bck();
        TestApp::run();
        QCOMPARE(TestApp::curId(), QString("shw"));
        // Going through the help page and back must leave the selection as it was.
        QCOMPARE(QString("%1:%2").arg(Sel::chpNum).arg(Sel::verNum), QString("18:10"));
    }
};

QTEST_MAIN(TstShwControls)
#include "tst_shw_controls.moc"
