#include "app/Scr.h"
#include "app/kit/Item.h"
#include "app/kit/Selector.h"
#include "TestApp.h"
#include <QtTest>

namespace {
// A selector of three items on the current screen, recording its picks.
struct Three {
    kit::Selector* sel;
    kit::Item *a, *b, *c;
    QStringList picks;
    Three()
    {
        sel = new kit::Selector(TestApp::cur(), QStringLiteral("shw_wrdMnuSelBg"));
        a = new kit::Item(sel, QStringLiteral("a"));
        b = new kit::Item(sel, QStringLiteral("b"));
        c = new kit::Item(sel, QStringLiteral("c"));
        for (kit::Item* i : {a, b, c})
            i->setArt(QStringLiteral("shw_wrdMnuItm"));
        sel->add(a, {110, 30});
        sel->add(b, {110, 140});
        sel->add(c, {390, 250});
        sel->onPick = [this](const QString& id) { picks << id + (sel->selBg->isVisibleTo(sel) ? "+" : "-"); };
        sel->init();
        sel->activate();
    }
};

void press(kit::Item* i)
{
    emit i->down(QPointF());
    TestApp::run(250);
}
}

class TstKitSelector : public QObject {
    Q_OBJECT
private slots:
    // Items stand at their cells and the hidden highlight on the first; a press marks its item
    // when it ends: the highlight shows, the owner hears (highlight already shown), and it
    // slides in 0.25 s from where it stood; the last press counts.
    void pressMarksItsItem()
    {
        TestApp app;
        Three t;
        QCOMPARE(t.b->pos(), QPointF(110, 140));
        QCOMPARE(t.sel->selBg->pos(), QPointF(110, 30));
        QVERIFY(!t.sel->selBg->isVisibleTo(t.sel));
        QCOMPARE(t.sel->all(), (QList<kit::Item*>{t.a, t.b, t.c}));

        emit t.c->down(QPointF());
        TestApp::run(249);
        QVERIFY(t.picks.isEmpty());
        TestApp::run(1);
        QCOMPARE(t.picks, QStringList{"c+"});
        QCOMPARE(t.sel->selBg->pos(), QPointF(110, 30));
        TestApp::run(125);
        QVERIFY(t.sel->selBg->x() > 110 && t.sel->selBg->x() < 390);
        // A new pick during the slide starts from where the highlight stands.
        press(t.b);
        QCOMPARE(t.picks, (QStringList{"c+", "b+"}));
        TestApp::run(250);
        QCOMPARE(t.sel->selBg->pos(), QPointF(110, 140));

        // init hides the highlight again, where it stands.
        t.sel->init();
        QVERIFY(!t.sel->selBg->isVisibleTo(t.sel));
        QCOMPARE(t.sel->selBg->pos(), QPointF(110, 140));
    }

    // An id of no item changes nothing; deaf items and items off the current screen are not
    // picked.
    void unknownDeafAndOffScreen()
    {
        TestApp app;
        Three t;
        QVERIFY(!t.sel->setSelection("x"));
        QVERIFY(!t.sel->cellOf("x"));
        QCOMPARE(*t.sel->cellOf("c"), QPointF(390, 250));
        QVERIFY(!t.sel->selBg->isVisibleTo(t.sel));

        t.sel->deactivate();
        press(t.a);
        QVERIFY(t.picks.isEmpty());

        t.sel->activate();
        t.a->doBtn();
        t.sel->setParentItem(nullptr); // its screen left during the press
        TestApp::run(250);
        QVERIFY(t.picks.isEmpty());
        QVERIFY(t.sel->setSelection("a")); // the owner can still mark one
        QCOMPARE(t.picks, QStringList{"a+"});
        delete t.sel;
    }
};

QTEST_MAIN(TstKitSelector)
#include "tst_kit_selector.moc"
