#include "app/App.h"
#include "app/Btn.h"
#include "ast/Hlp.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "app/Scr.h"
#include "ast/Stn.h"
#include "TestApp.h"
#include "plat/Clip.h"
#include "plat/TextField.h"
#include "app/_loading/Loading.h"
#include "app/_maskInv/MaskInv.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/_toast/Toast.h"
#include <QGraphicsSceneMouseEvent>
#include <QtTest>

class TstOverlays : public QObject {
    Q_OBJECT
private slots:
    void loadingCoverFollowsTheLanguage()
    {
        TestApp app("en");
        Mov::fwd("stn");
        TestApp::run();
        Stn::lng = "fa";
        App::i->remPge(TestApp::cur());
        QCOMPARE(App::i->loading->currentLabel(), QString("fa"));
        QVERIFY(App::i->loading->isVisible());
        App::i->addPge(new Scr()); // a plain screen in the place of the one removed
    }

    void nightMask()
    {
        TestApp app;
        MaskInv* m = app.main->maskInv;
        QVERIFY(!m->isVisible());
        QVERIFY(!MaskInv::isOn);
        m->toggle();
        QVERIFY(MaskInv::isOn); // at once, not at the end of the fade
        QCOMPARE(m->opacity(), 0.0);
        TestApp::run(500);
        QVERIFY(m->opacity() > 0.3 && m->opacity() < 0.9);
        m->toggle(); // during the fade-in: hides from full opacity
        QVERIFY(!MaskInv::isOn);
        QCOMPARE(m->opacity(), 1.0);
        TestApp::run(500);
        QVERIFY(m->isVisible());
        m->toggle(); // during the fade-out, still visible: hides again
        QCOMPARE(m->opacity(), 1.0);
        QVERIFY(!MaskInv::isOn);
        TestApp::run(999);
        QVERIFY(m->isVisible());
        TestApp::run(1);
        QVERIFY(!m->isVisible());

        // In the small size it still covers the whole stage, and touches pass through it.
        App::i->sizSml();
        m->toggle();
        TestApp::run(1000);
        QCOMPARE(m->sceneBoundingRect(), QRectF(0, 0, 600, 1000));
        QVERIFY(m->isVisible());
        // Home's first button lies at (300, 250) of the root, which now starts 100 lower, at 80%.
        const QPoint at = app.main->mapFromScene(App::i->mapToScene(QPointF(300, 250)));
        QTest::mouseClick(app.main->viewport(), Qt::LeftButton, {}, at);
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), QString("sel1"));
    }

    void toastTimings()
    {
        TestApp app("en");
        Scr* s = TestApp::cur();
        auto* a = new Toast();
        a->show(s, "Copied to Clipboard", 2);
        QCOMPARE(a->currentLabel(), QString("en"));
        QCOMPARE(a->pos(), QPointF(300, 850));
        QCOMPARE(a->opacity(), 0.0);
        TestApp::run(1000);
        QCOMPARE(a->opacity(), 1.0);
        auto* b = new Toast();
        b->show(s, "\u062e\u0637\u0627 \u062f\u0631 \u0627\u062a\u0635\u0627\u0644"); // another language, same frame
        QCOMPARE(b->currentLabel(), QString("en"));
        QCOMPARE(TestApp::toasts(s).size(), 2);
        QVERIFY(b->zValue() >= a->zValue());
        QCOMPARE(s->childItems().indexOf(b) > s->childItems().indexOf(a), true); // the newest on top
        TestApp::run(2999); // 3.999 s after the first
        QCOMPARE(TestApp::toasts(s).size(), 2);
        TestApp::run(1);
        QCOMPARE(TestApp::toasts(s).size(), 1); // gone 4 s after show with a hold of 2
        TestApp::run(1499);
        QCOMPARE(TestApp::toasts(s).size(), 1);
        TestApp::run(1);
        QCOMPARE(TestApp::toasts(s).size(), 0); // 4.5 s with the default hold

        // A toast leaves with its screen and never shows on the next one.
        auto* c = new Toast();
        c->show(s, "x");
        QPointer<Toast> gone(c);
        Mov::fwd("stn");
        TestApp::run(100);
        QVERIFY(!gone);
        QCOMPARE(TestApp::toasts(TestApp::cur()).size(), 0);
    }

    void tipIsRecordedOnceByItsOkButton()
    {
        TestApp app;
        Scr* s = TestApp::cur();
        QVERIFY(!Hlp::isSeen(ScreenHlp::SEL_HLP));
        auto* tip = new ScreenHlp();
        tip->show(s, ScreenHlp::SEL_HLP);
        QCOMPARE(tip->currentLabel(), QString("selHlp_fa"));
        QCOMPARE(tip->pos(), QPointF(0, 0));
        TestApp::run(1000);
        QCOMPARE(tip->opacity(), 1.0);
        QPointer<ScreenHlp> alive(tip);
        emit tip->bOk()->down(QPointF());
        emit tip->bOk()->down(QPointF()); // a second press does nothing
        QVERIFY(!Hlp::isSeen(ScreenHlp::SEL_HLP)); // recorded when the press ends
        TestApp::run(250);
        QVERIFY(Hlp::isSeen(ScreenHlp::SEL_HLP));
        QCOMPARE(app.env.storageFile("ZB6_0/scrHlp.txt"), QByteArray("selHlp|"));
        TestApp::run(500);
        QVERIFY(!alive || !alive->isVisible());
    }

    void tipLeftWithItsScreenStaysUnseen()
    {
        TestApp app("en");
        auto* tip = new ScreenHlp();
        tip->show(TestApp::cur(), ScreenHlp::SHW_DblTap_Tr);
        QCOMPARE(tip->currentLabel(), QString("shwDblTr_63_en"));
        Mov::fwd("stn");
        TestApp::run(2000);
        QVERIFY(!Hlp::isSeen(ScreenHlp::SHW_DblTap_Tr));
        QVERIFY(app.env.storageFile("ZB6_0/scrHlp.txt").isEmpty());
    }

    // The help tip of the chapter list says where the help button is "on every page": the side
    // it names must be the side of every screen's help button, in each language.
    void helpTipNamesTheHelpButtonsSide_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::newRow("fa") << QString("fa");
        QTest::newRow("en") << QString("en");
    }
    void helpTipNamesTheHelpButtonsSide()
    {
        QFETCH(QString, lng);
        TestApp app(lng);
        for (const QString& label : ScreenHlp::labels())
            Hlp::add(label);
        bool left = false, right = false;
        for (const char* id : {"sel1", "jozNum", "pgeNum", "verNum", "serWrd", "wrdLst", "favLst", "pkgLst", "stn", "nws",
                               "nte", "abt", "shw"}) {
            Mov::fwd(QString::fromLatin1(id));
            TestApp::run(1000);
            QCOMPARE(TestApp::curId(), QString::fromLatin1(id));
            int found = 0;
            QList<QGraphicsItem*> todo{TestApp::cur()};
            while (!todo.isEmpty()) {
                QGraphicsItem* it = todo.takeFirst();
                todo += it->childItems();
                auto* c = dynamic_cast<Clip*>(it);
                if (!c || !c->isVisible() || (c->art() != "tipHlp" && c->art() != "shw_bHlp"))
                    continue;
                ++found;
                (c->sceneBoundingRect().center().x() < 300 ? left : right) = true;
            }
            QVERIFY2(found == 1, id);
        }
        ScreenHlp tip;
        const QString text = tip.text(ScreenHlp::SEL_HLP, lng);
        const bool saysRight = text.contains(lng == "fa" ? QString("راست") : QString("right"));
        const bool saysLeft = text.contains(lng == "fa" ? QString("چپ") : QString("left"));
        QVERIFY(!saysRight || !left);
        QVERIFY(!saysLeft || !right);
    }

    void tipTextsAndHighlights()
    {
        ScreenHlp tip;
        const QString fa = tip.text(ScreenHlp::SHW_DblTap_Tr, "fa");
        QVERIFY(fa.startsWith(QString("\u062f\u0648\u0628\u0627\u0631 \u062a\u067e") + " "));
        QVERIFY(fa.contains("(2:12)"));
        for (const QString& l : ScreenHlp::labels())
            for (const char* lng : {"fa", "en"})
                QVERIFY2(tip.text(l, lng).count('\n') >= 2, qPrintable(l));
    }
};

QTEST_MAIN(TstOverlays)
#include "tst_overlays.moc"
