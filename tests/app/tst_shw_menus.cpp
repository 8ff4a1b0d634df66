#include "ast/Bok.h"
#include "ast/Dta.h"
#include "ast/Evt.h"
#include "ast/Fnt.h"
#include "ast/Hlp.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "ast/Pkg.h"
#include "ast/Pth.h"
#include "ast/Qrn.h"
#include "app/Scr.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "OverlayWalk.h"
#include "ReaderUp.h"
#include "TestApp.h"
#include "plat/TextField.h"
#include "LogCapture.h"
#include "app/_maskInv/MaskInv.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/_toast/Toast.h"
#include "ast/PgeMnu.h"
#include "ast/WrdMnu.h"
#include "app/shw/Shw.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "app/shw/txtCpy/TxtCpy.h"
#include "app/shw/wrdMnu/WrdMnu.h"
#include <QDir>
#include <QtTest>
#include <functional>

using namespace shw;

namespace {
// What outlives a reader and a test app: the menus' choices, the flag for the package list
// and the search state.
void fresh()
{
    ::PgeMnu::sel.clear();
    ::WrdMnu::sel.clear();
    Pkg::autoPressPlus = false;
    Ser::wrdNum = 0;
    Ser::wrdMnuTtl.clear();
    Ser::wrdMnuWrd.clear();
    Ser::wrdMnuRut.clear();
    Ser::typTxtAr = Ser::typTxtFa = Ser::typTxtEn = Ser::typTxtRt = QStringLiteral("old");
    Ser::resVerIds = {7, 8};
    Ser::resVerIdsIdx = {1, 2};
    Sel::serPgeInt = 3;
    Sel::serSel = 2;
}

// Lets the screen that has just been added load and show itself.
void settle()
{
    for (int i = 0; i < 200; ++i) {
        TestApp::run(10);
        if (TestApp::cur() && TestApp::cur()->isBorn())
            return;
    }
}

// A touch-down, then the standard press to its end.
void press(Btn* b)
{
    emit b->down(QPointF());
    TestApp::run(250);
}

// The screen that was current at each "snd_Destroy".
struct Destroys {
    QObject owner;
    QStringList on;
    Destroys()
    {
        Evt::e.add(Evt::SND_EVENT, &owner, [this] {
            if (Evt::txt == Snd::SND_DESTROY)
                on << TestApp::curId();
        });
    }
};

MaskInv* mask() { return dynamic_cast<MaskInv*>(Pth::msk); }

void click(TestApp& app, QGraphicsItem* item)
{
    const QPoint at = app.main->mapFromScene(item->mapToScene(item->boundingRect().center()));
    QTest::mouseClick(app.main->viewport(), Qt::LeftButton, {}, at);
}

QString text(const QString& group, const QString& key) { return Dta::get("shw", {group, key}); }
}

class TstShwMenus : public QObject {
    Q_OBJECT
private slots:
    void init() { fresh(); }

    // Both menus open only when hidden and close only when open, with a 0.5 s pop of both
    // scales and the opacity; a closing menu counts as open until its end and takes no
    // touches, and neither a second close nor an opening changes its course.
    void opensWhenHiddenAndClosesWhenOpen()
    {
        TestApp app;
        Shw* s = readerUp(2, 2);
        QVERIFY(s);
        Ser::wrdNum = 2;
        walkOverlay(s->pgeMnu, [s] { return s->pgeMnu->bCcl->isActive() && s->pgeMnu->selector->bNgt->isActive(); });
        if (QTest::currentTestFailed())
            return;
        walkOverlay(s->wrdMnu, [s] { return s->wrdMnu->bCcl->isActive() && s->wrdMnu->selector->bInt->isActive(); });
    }

    // The menus' title, items and buttons are made when each first opens, initialised as the
    // reader's opening initialises its parts, and then work; the other menu stays unmade.
    void menusAreMadeWhenFirstOpened()
    {
        TestApp app;
        Shw* s = readerUp(2, 2);
        QVERIFY(s);
        QVERIFY(!s->pgeMnu->selector && !s->pgeMnu->ttl && !s->wrdMnu->selector && !s->wrdMnu->ttl);
        s->pgeMnu->show();
        QVERIFY(s->pgeMnu->selector && !s->wrdMnu->selector);
        TestApp::run(500);
        QCOMPARE(s->pgeMnu->ttl->text(), text("pgeMnu", "ttl"));
        QCOMPARE(s->pgeMnu->ttl->family(), Fnt::TITR);
        QCOMPARE(s->pgeMnu->bCcl->ttl->text(), QString("انصراف"));
        QVERIFY(s->pgeMnu->bCcl->isActive() && s->pgeMnu->selector->bSer->isActive());
        emit s->pgeMnu->selector->bSer->down(QPointF());
        TestApp::run(250);
        QCOMPARE(s->pgeMnu->ttl->text(), text("pgeMnu", "bSer"));
        QVERIFY(s->pgeMnu->bOk->isShown());
        press(s->pgeMnu->bCcl);
        TestApp::run(500);
        QVERIFY(!s->pgeMnu->isVisible());

        Ser::wrdNum = 2;
        s->wrdMnu->show();
        TestApp::run(500);
        QVERIFY(s->wrdMnu->selector && s->wrdMnu->selector->bRut->isActive());
        QCOMPARE(s->wrdMnu->ttl->text(), Ser::wrdMnuTtl);
        QCOMPARE(s->wrdMnu->ttl->family(), Fnt::NASKH);
        QCOMPARE(s->wrdMnu->selector->bRut->tlfText->text(), Ser::wrdMnuRut);
        // A reader left with its menus unmade goes without fault.
        Mov::fwd(QStringLiteral("shw"));
        TestApp::run(600);
        QVERIFY(TestApp::curId() == "shw");
    }

    // Each opening shows the prompt without highlight or OK, whatever was chosen before; a
    // tap marks its item (title, highlight sliding in 0.25 s from where it stood, OK) and the
    // last tap counts; OK cannot act before a choice in this opening.
    void pageMenuMarksTheLastTap()
    {
        TestApp app("en");
        Shw* s = readerUp(1, 1);
        QVERIFY(s);
        shw::PgeMnu* m = s->pgeMnu;
        m->show();
        auto* sl = m->selector;
        TestApp::run(500);
        QCOMPARE(m->ttl->text(), QString("Please tap on one item..."));
        QVERIFY(!sl->selBg->isVisibleTo(sl) && !m->bOk->isShown());

        emit sl->bSer->down(QPointF());
        TestApp::run(125);
        QCOMPARE(sl->bSer->scaleX(), 0.8);
        QVERIFY(!m->bOk->isShown()); // only when the press ends
        TestApp::run(125);
        QCOMPARE(m->ttl->text(), QString("Navigate to the Search Page"));
        QCOMPARE(::PgeMnu::sel, QString("bSer"));
        QVERIFY(sl->selBg->isVisibleTo(sl));
        QVERIFY(m->bOk->isShown() && m->bOk->isActive());
        QCOMPARE(m->bOk->ttl->text(), QString("Ok"));
        QCOMPARE(sl->selBg->pos(), QPointF(110, 30)); // the slide starts where it stood
        TestApp::run(125);
        QVERIFY(sl->selBg->x() > 110 && sl->selBg->x() < 390);
        TestApp::run(125);
        QCOMPARE(sl->selBg->pos(), QPointF(390, 30));

        press(sl->bBok);
        QCOMPARE(m->ttl->text(), QString("Bookmark this verse"));
        QCOMPARE(::PgeMnu::sel, QString("bBok"));
        TestApp::run(250);
        QCOMPARE(sl->selBg->pos(), QPointF(110, 270));

        press(m->bCcl);
        QVERIFY(m->isClosing());
        TestApp::run(500);
        QCOMPARE(::PgeMnu::sel, QString("bBok"));

        // Reopened: nothing marked, and OK, though it listens, does not carry out the old
        // choice; the next tap slides the highlight from its last cell.
        m->show();
        TestApp::run(500);
        QCOMPARE(m->ttl->text(), QString("Please tap on one item..."));
        QVERIFY(!sl->selBg->isVisibleTo(sl) && !m->bOk->isShown());
        m->bOk->doBtn();
        TestApp::run(250);
        QCOMPARE(TestApp::curId(), QString("shw"));
        QVERIFY(!Bok::exist());
        emit sl->bStn->down(QPointF());
        TestApp::run(250);
        QCOMPARE(sl->selBg->pos(), QPointF(110, 270));
        TestApp::run(250);
        QCOMPARE(sl->selBg->pos(), QPointF(390, 150));
        QCOMPARE(m->ttl->text(), QString("Navigate to the Settings Page"));
    }

    // OK on each item: what it hands over, whether playback stops before the screen
    // changes, the history it leaves, and that back from the screen opened returns to the
    // reader on the same verse.
    void pageMenuOkOnEachItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<bool>("backToReader");
        QTest::newRow("save") << "bSav" << "pkgLst" << QStringList{"hme", "shw", "pkgLst"} << true << true;
        QTest::newRow("settings") << "bStn" << "stn" << QStringList{"hme", "shw", "stn"} << true << true;
        QTest::newRow("search") << "bSer" << "serWrd" << QStringList{"hme", "shw", "serWrd"} << true << true;
        QTest::newRow("bookmark") << "bBok" << "hme" << QStringList{"hme"} << true << false;
        QTest::newRow("share") << "bCpy" << "shw" << QStringList{"hme", "shw"} << false << false;
        QTest::newRow("night") << "bNgt" << "shw" << QStringList{"hme", "shw"} << false << false;
    }
    void pageMenuOkOnEachItem()
    {
        QFETCH(QString, item);
        QFETCH(QString, screen);
        QFETCH(QStringList, history);
        QFETCH(bool, stops);
        QFETCH(bool, backToReader);
        TestApp app;
        Shw* s = readerUp(2, 3);
        QVERIFY(s);
        QPointer<shw::PgeMnu> m = s->pgeMnu;
        const QPointer<Shw> old = s;
        m->show();
        TestApp::run(500);
        pgemnu::Itm* itm = nullptr;
        for (pgemnu::Itm* i : m->selector->items())
            if (i->id == item)
                itm = i;
        QVERIFY(itm);
        press(itm);
        const unsigned pkgNum = Sel::pkgNum;
        Destroys destroys;
        Snd::playSession = true;
        emit m->bOk->down(QPointF());
        TestApp::run(249);
        QCOMPARE(TestApp::curId(), QString("shw"));
        TestApp::run(501);

        QCOMPARE(TestApp::curId(), screen);
        QCOMPARE(TestApp::history(), history);
        QCOMPARE(destroys.on, stops ? QStringList{"shw"} : QStringList{});
        QCOMPARE(Snd::playSession, !stops);
        // The saved-package list has taken the save item's request to open its download panel.
        QVERIFY(!Pkg::autoPressPlus);
        QCOMPARE(Sel::pkgNum, item == "bSav" ? 2u : pkgNum);
        QCOMPARE(QString::fromUtf8(app.env.storageFile("ZB6_0/bok.txt")), QString(item == "bBok" ? "2:3" : ""));
        QCOMPARE(MaskInv::isOn, item == "bNgt");
        if (screen == "shw") {
            // The menu has closed; share opened the dialog over the reader.
            QVERIFY(m && !m->isVisible());
            QCOMPARE(s->txtCpy->isVisible(), item == "bCpy");
        }
        if (backToReader) {
            if (item == "bSav") {
                // The download panel that the list opened takes the first back key.
                TestApp::run(1500);
                TestApp::cur()->hardBck();
                TestApp::run(700);
                QCOMPARE(TestApp::curId(), screen);
            }
            TestApp::cur()->hardBck();
            TestApp::run(250);
            settle();
            auto* back = dynamic_cast<Shw*>(TestApp::cur());
            // A new reader: the old one is gone (its address may well be reused).
            QVERIFY(back && !old);
            QCOMPARE(TestApp::history(), (QStringList{"hme", "shw"}));
            QCOMPARE(Sel::chpNum, 2u);
            QCOMPARE(Sel::verNum, 3u);
        }
    }

    // The night item switches the mask at the tap; icon, label and title follow each
    // switch. Cancel, OK and the back key leave the mask as switched, and the next opening
    // shows the item for the mask's state.
    void nightItemSwitchesAtTheTap_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("night");
        QTest::addColumn<QString>("day");
        QTest::newRow("fa") << "fa" << "شب نما" << "حالت عادی";
        QTest::newRow("en") << "en" << "Dark Mode" << "Nrml. Mode";
    }
    void nightItemSwitchesAtTheTap()
    {
        QFETCH(QString, lng);
        QFETCH(QString, night);
        QFETCH(QString, day);
        TestApp app(lng);
        Shw* s = readerUp(1, 1);
        QVERIFY(s && mask());
        shw::PgeMnu* m = s->pgeMnu;
        m->build();
        pgemnu::BNgt* n = m->selector->bNgt;
        const auto shown = [n] {
            QString t;
            for (QGraphicsItem* k : n->lblMc->childItems())
                if (auto* f = dynamic_cast<TextField*>(k); f && f->isVisibleTo(n->lblMc))
                    t = f->text();
            return t;
        };
        const auto looks = [&](bool on) {
            const QString id = on ? "bDay" : "bNgt";
            QCOMPARE(n->icnMc->currentLabel(), id);
            QCOMPARE(n->lblMc->currentLabel(), id + lng);
            QCOMPARE(shown(), on ? day : night);
        };
        m->show();
        looks(false);
        press(n);
        QVERIFY(MaskInv::isOn && mask()->isVisible());
        looks(true);
        QCOMPARE(m->ttl->text(), text("pgeMnu", "bDay"));
        QCOMPARE(::PgeMnu::sel, QString("bNgt"));
        QVERIFY(m->bOk->isShown());
        TestApp::run(1000);
        press(n);
        QVERIFY(!MaskInv::isOn);
        looks(false);
        QCOMPARE(m->ttl->text(), text("pgeMnu", "bNgt"));
        TestApp::run(1000);
        QVERIFY(!mask()->isVisible());
        press(n);
        QVERIFY(MaskInv::isOn);

        press(m->bCcl);
        TestApp::run(500);
        QVERIFY(MaskInv::isOn && !m->isVisible());
        m->show();
        looks(true);
        s->hardBck(); // Cancel's press, then closing
        TestApp::run(750);
        QVERIFY(MaskInv::isOn && !m->isVisible());

        // A new reader's menu shows the item for the mask as it stands.
        Shw* next = readerUp(1, 2);
        QVERIFY(next && next != s);
        next->pgeMnu->show();
        QCOMPARE(next->pgeMnu->selector->bNgt->icnMc->currentLabel(), QString("bDay"));
        press(next->pgeMnu->selector->bNgt);
        press(next->pgeMnu->bOk);
        TestApp::run(500);
        QVERIFY(!MaskInv::isOn && !next->pgeMnu->isVisible());
        QCOMPARE(TestApp::curId(), QString("shw"));
    }

    // The bookmark is the verse on screen when OK acts (continuous play may have moved on).
    // A bookmark that cannot be written is told with a toast; the reader stays with its
    // playback. The toast's text is the table's bookmark notice where it has one.
    void bookmarkTakesTheVerseOfTheMomentAndTellsAFailure()
    {
        {
            TestApp app;
            Shw* s = readerUp(2, 3);
            QVERIFY(s);
            s->pgeMnu->show();
            press(s->pgeMnu->selector->bBok);
            Sel::verNum = 4;
            press(s->pgeMnu->bOk);
            QCOMPARE(app.env.storageFile("ZB6_0/bok.txt"), QByteArray("2:4"));
            TestApp::run(300);
            QCOMPARE(TestApp::curId(), QString("hme"));
        }
        for (const bool ownText : {false, true}) {
            TestApp app("en", false);
            // A folder where the bookmark file should be.
            QVERIFY(QDir().mkpath(app.env.storage() + "/ZB6_0/bok.txt/in-the-way"));
            if (ownText) {
                QFile shipped(QV_BINARY_DIR "/dta/pge/shw/txt.xml");
                QVERIFY(shipped.open(QIODevice::ReadOnly));
                QByteArray table = shipped.readAll();
                table.replace("<toast>", "<toast><bookmark><fa>-</fa><en>No bookmark</en></bookmark>");
                app.putData("pge/shw/txt.xml", table);
            }
            app.start();
            Shw* s = readerUp(1, 5);
            QVERIFY(s);
            s->pgeMnu->show();
            TestApp::run(500);
            press(s->pgeMnu->selector->bBok);
            Destroys destroys;
            Snd::playSession = true;
            press(s->pgeMnu->bOk);
            QVERIFY(LogCapture::has("Save ERR! "));
            QVERIFY(s->pgeMnu->isClosing());
            const QList<Toast*> toasts = TestApp::toasts(s);
            QCOMPARE(toasts.size(), 1);
            QCOMPARE(toasts[0]->field("en")->text(), QString(ownText ? "No bookmark" : "The bookmark could not be saved"));
            TestApp::run(500);
            QCOMPARE(TestApp::curId(), QString("shw"));
            QCOMPARE(TestApp::cur(), s);
            QVERIFY(destroys.on.isEmpty() && Snd::playSession);
        }
    }

    // The texts and places by interface language: icon right of the label in Persian, left
    // of it in English; the prompt, the labels and the buttons' fonts. The word menu is
    // Persian only.
    void pageMenuLooksFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<qreal>>("places"); // icon x, label x
        QTest::addColumn<QList<qreal>>("sizes");  // title, OK, label of bBok
        QTest::newRow("fa") << "fa"
                            << QStringList{"ذخیره ها", "اشتراک", "خط نگهدار", "جستجو", "تنظیمات", "شب نما",
                                           "لطفا یک گزینه را انتخاب کنید ...", "تائید", "انصراف"}
                            << QList<qreal>{75, -110} << QList<qreal>{34, 42, 35};
        QTest::newRow("en") << "en"
                            << QStringList{"Saved", "Share", "Bookmark", "Search", "Settings", "Dark Mode",
                                           "Please tap on one item...", "Ok", "Cancel"}
                            << QList<qreal>{-110, -47} << QList<qreal>{30, 34, 34}; // "Bookmark" is too long at 36
    }
    void pageMenuLooksFollowTheLanguage()
    {
        QFETCH(QString, lng);
        QFETCH(QStringList, labels);
        QFETCH(QList<qreal>, places);
        QFETCH(QList<qreal>, sizes);
        TestApp app(lng);
        Shw* s = readerUp(1, 1);
        QVERIFY(s);
        shw::PgeMnu* m = s->pgeMnu;
        m->show();
        QStringList seen;
        TextField* bokLabel = nullptr;
        for (pgemnu::Itm* i : m->selector->items()) {
            QCOMPARE(i->icnMc->x(), places[0]);
            QCOMPARE(i->lblMc->x(), places[1]);
            QCOMPARE(i->lblMc->currentLabel(), i->id + lng);
            for (QGraphicsItem* k : i->lblMc->childItems())
                if (auto* f = dynamic_cast<TextField*>(k); f && f->isVisibleTo(i->lblMc)) {
                    seen << f->text();
                    QCOMPARE(f->direction(), lng == "fa" ? Qt::RightToLeft : Qt::LeftToRight);
                    if (i->id == "bBok")
                        bokLabel = f;
                }
        }
        seen << m->ttl->text() << m->bOk->ttl->text() << m->bCcl->ttl->text();
        QCOMPARE(seen, labels);
        QVERIFY(bokLabel);
        QCOMPARE((QList<qreal>{m->ttl->fontSize(), m->bOk->ttl->fontSize(), bokLabel->fontSize()}), sizes);
        // Every label takes the largest size up to its own that fits its cell's label room.
        for (pgemnu::Itm* i : m->selector->items())
            for (QGraphicsItem* k : i->lblMc->childItems())
                if (auto* f = dynamic_cast<TextField*>(k))
                    QVERIFY2(f->textWidth() <= 168 + 0.01, qPrintable(f->text()));

        // The word menu opens in the Persian interface only.
        Ser::wrdNum = 1;
        s->wrdMnu->show();
        QCOMPARE(s->wrdMnu->isVisible(), lng == "fa");
    }

    // The word's three forms, each the same word of its line: the search-form line's leading
    // space moves its index by one. First and last words, a one-word verse, positions past
    // the end and position 0.
    void wordMenuTakesTheTappedWord_data()
    {
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<unsigned>("wrd");
        QTest::addColumn<QStringList>("forms"); // title, search form, root
        QTest::newRow("2:2 first") << 2u << 2u << 1u << QStringList{"ذٰلِكَ", "ذلک", "ذلک"};
        QTest::newRow("2:2 second") << 2u << 2u << 2u << QStringList{"الكِتابُ", "الکتاب", "کتب"};
        QTest::newRow("2:2 last") << 2u << 2u << 7u << QStringList{QString::fromUtf16(u"\u0644\u0650\u0644\u0645\u064F\u062A\u0651\u064E\u0642\u064A\u0646\u064E"), "للمتقین", "وقی"};
        QTest::newRow("2:2 past the end") << 2u << 2u << 8u << QStringList{"", "", ""};
        QTest::newRow("2:2 word 0") << 2u << 2u << 0u << QStringList{"", "", ""};
        QTest::newRow("36:1 one word") << 36u << 1u << 1u << QStringList{"يس", "یس", "یس"};
        QTest::newRow("1:1 first") << 1u << 1u << 1u << QStringList{"بِسمِ", "بسم", "سمو"};
        QTest::newRow("114:6 last") << 114u << 6u << 3u << QStringList{"وَالنّاسِ", "والناس", "نوس"};
        QTest::newRow("114:6 far past") << 114u << 6u << 40u << QStringList{"", "", ""};
    }
    void wordMenuTakesTheTappedWord()
    {
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(unsigned, wrd);
        QFETCH(QStringList, forms);
        TestApp app;
        Shw* s = readerUp(chp, ver);
        QVERIFY(s);
        Ser::wrdNum = wrd;
        shw::WrdMnu* m = s->wrdMnu;
        m->show();
        QCOMPARE((QStringList{Ser::wrdMnuTtl, Ser::wrdMnuWrd, Ser::wrdMnuRut}), forms);
        QCOMPARE(m->ttl->text(), forms[0]);
        QCOMPARE(m->selector->bWrd->tlfText->text(), forms[1]);
        QCOMPARE(m->selector->bRut->tlfText->text(), forms[2]);
        QVERIFY(!m->selector->bInt->tlfText);
    }

    // OK hands the word to the screen of the item chosen last, with all four query fields
    // set, after stopping playback on the reader; back returns to the reader on the verse.
    void wordMenuOkHandsTheWordOver_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("fields"); // Ar, Fa, En, root
        QTest::newRow("root") << QStringList{"bRut"} << "serWrd" << QStringList{"", "", "", "کتب"};
        QTest::newRow("word") << QStringList{"bWrd"} << "serWrd" << QStringList{"الکتاب", "", "", ""};
        QTest::newRow("root, then word") << QStringList{"bRut", "bWrd"} << "serWrd"
                                         << QStringList{"الکتاب", "", "", ""};
        QTest::newRow("smart") << QStringList{"bInt"} << "serShwInt" << QStringList{"old", "old", "old", "old"};
    }
    void wordMenuOkHandsTheWordOver()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, screen);
        QFETCH(QStringList, fields);
        TestApp app;
        fresh();
        Shw* s = readerUp(2, 2);
        QVERIFY(s);
        Ser::wrdNum = 2;
        shw::WrdMnu* m = s->wrdMnu;
        m->show();
        TestApp::run(500);
        const auto item = [m](const QString& id) -> Btn* {
            for (wrdmnu::Itm* i : m->selector->items())
                if (i->id == id)
                    return i;
            return nullptr;
        };
        for (const QString& c : choices)
            press(item(c));
        QCOMPARE(::WrdMnu::sel, choices.last());
        Destroys destroys;
        press(m->bOk);
        TestApp::run(300);
        QCOMPARE(TestApp::curId(), screen);
        QCOMPARE(TestApp::history(), (QStringList{"hme", "shw", screen}));
        QCOMPARE(destroys.on, QStringList{"shw"});
        QCOMPARE((QStringList{Ser::typTxtAr, Ser::typTxtFa, Ser::typTxtEn, Ser::typTxtRt}), fields);
        const bool smart = screen == "serShwInt";
        // The smart list was emptied and made afresh for the tapped word of 2:2 (verse id 9).
        QCOMPARE(Ser::resVerIds.contains(9u), smart);
        QCOMPARE(Ser::resVerIds.size() == Ser::resVerIdsIdx.size(), true);
        QCOMPARE(Ser::resVerIds == QList<unsigned>({7, 8}), !smart);
        QCOMPARE(Sel::serPgeInt, smart ? 1u : 3u);
        QCOMPARE(Sel::serSel, smart ? 0u : 2u);
        QCOMPARE(Ser::wrdNum, 2u);

        TestApp::cur()->hardBck();
        TestApp::run(250);
        settle();
        QVERIFY(dynamic_cast<Shw*>(TestApp::cur()));
        QCOMPARE(Sel::chpNum, 2u);
        QCOMPARE(Sel::verNum, 2u);
    }

    // Each opening takes the word afresh and shows no highlight and no OK until a choice;
    // while open (closing too) the menu keeps the word it opened with. Cancel and the back
    // key close it and change nothing else; OK before a choice in this opening does nothing.
    void wordMenuOpensBlankAndKeepsItsWord()
    {
        TestApp app;
        Shw* s = readerUp(2, 2);
        QVERIFY(s);
        shw::WrdMnu* m = s->wrdMnu;
        Ser::wrdNum = 2;
        m->show();
        auto* sl = m->selector;
        TestApp::run(500);
        QVERIFY(!sl->selBg->isVisibleTo(sl) && !m->bOk->isShown());
        QCOMPARE(m->bOk->ttl->text(), QString("تائید"));
        QCOMPARE(m->bCcl->ttl->text(), QString("انصراف"));
        QCOMPARE(m->ttl->fontSize(), 66.0);
        QCOMPARE(m->ttl->text(), QString("الكِتابُ"));

        press(sl->bInt);
        QVERIFY(sl->selBg->isVisibleTo(sl) && m->bOk->isShown() && m->bOk->isActive());
        QCOMPARE(sl->selBg->pos(), QPointF(110, 30));
        TestApp::run(250);
        QCOMPARE(sl->selBg->pos(), QPointF(110, 250));
        press(sl->bInt); // the same again changes nothing
        QCOMPARE(sl->selBg->pos(), QPointF(110, 250));
        QCOMPARE(::WrdMnu::sel, QString("bInt"));

        // A double tap on another word while open leaves the menu's word.
        Ser::wrdNum = 3;
        m->show();
        QCOMPARE(m->ttl->text(), QString("الكِتابُ"));
        QCOMPARE(Ser::wrdMnuWrd, QString("الکتاب"));

        Destroys destroys;
        s->hardBck();
        QVERIFY(m->bCcl->isPressing());
        TestApp::run(250);
        QVERIFY(m->isClosing());
        m->show();
        QCOMPARE(m->ttl->text(), QString("الكِتابُ"));
        TestApp::run(500);
        QVERIFY(!m->isVisible());
        QCOMPARE(TestApp::cur(), s);
        QCOMPARE(Sel::verNum, 2u);
        QVERIFY(destroys.on.isEmpty());
        QCOMPARE(::WrdMnu::sel, QString("bInt"));

        m->show();
        TestApp::run(500);
        QCOMPARE(m->ttl->text(), QString("لا"));
        QCOMPARE(sl->bWrd->tlfText->text(), QString("لا"));
        QVERIFY(!sl->selBg->isVisibleTo(sl) && !m->bOk->isShown());
        m->bOk->doBtn();
        TestApp::run(500);
        QCOMPARE(TestApp::cur(), s);
        press(sl->bWrd); // the highlight comes back where it was left
        QCOMPARE(sl->selBg->pos(), QPointF(110, 250));
    }

    // Real touches reach the items and OK of both menus through their icons and texts.
    void touchesReachTheItems()
    {
        TestApp app;
        Shw* s = readerUp(2, 2);
        QVERIFY(s);
        s->pgeMnu->show();
        TestApp::run(500);
        click(app, s->pgeMnu->selector->bStn->lblMc);
        TestApp::run(250);
        QCOMPARE(::PgeMnu::sel, QString("bStn"));
        click(app, s->pgeMnu->bCcl);
        TestApp::run(750);
        QVERIFY(!s->pgeMnu->isVisible());

        Ser::wrdNum = 2;
        s->wrdMnu->show();
        TestApp::run(500);
        click(app, s->wrdMnu->selector->bRut->tlfText);
        TestApp::run(250);
        QCOMPARE(::WrdMnu::sel, QString("bRut"));
        click(app, s->wrdMnu->bOk);
        TestApp::run(250);
        QCOMPARE(TestApp::curId(), QString("serWrd"));
        QCOMPARE(Ser::typTxtRt, QString("کتب"));
    }
};

QTEST_MAIN(TstShwMenus)
#include "tst_shw_menus.moc"
