#include "ast/Dta.h"
#include "ast/FstRun.h"
#include "ast/Hlp.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "ast/Qrn.h"
#include "app/Scr.h"
#include "ast/Sel.h"
#include "plat/ShareSheet.h"
#include "ast/Shr.h"
#include "ast/Stn.h"
#include "OverlayWalk.h"
#include "ReaderUp.h"
#include "TestApp.h"
#include "plat/TextField.h"
#include "LogCapture.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/_toast/Toast.h"
#include "app/shw/Shw.h"
#include "app/shw/infMnu/InfMnu.h"
#include "app/shw/txtCpy/TxtCpy.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <functional>

using namespace shw;

namespace {
const QString CRLF = QStringLiteral("\r\n");
const QString RULE = QStringLiteral("______________");
const QString MISSING = QStringLiteral("<missing>");

QString lines(const QStringList& parts) { return parts.join(CRLF); }

// A chapter 2 file whose third verse has footnotes and which stops after verse 5.
QByteArray chapter2(const QString& tag)
{
    QStringList f{"2"};
    for (int v = 1; v <= 5; ++v)
        f << (v == 3 ? tag + " three.\n" + RULE + "\n1- " + tag + " note." : tag + QString(" %1.").arg(v));
    return f.join('@').toUtf8();
}

void click(TestApp& app, QGraphicsItem* item)
{
    const QPoint at = app.main->mapFromScene(item->mapToScene(item->boundingRect().center()));
    QTest::mouseClick(app.main->viewport(), Qt::LeftButton, {}, at);
}
}

class TstShwOverlays : public QObject {
    Q_OBJECT
private slots:
    // The text for each choice of the three rows, with an entry that has footnotes and one
    // that has none, and entries whose parts come out empty.
    void composedText_data()
    {
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("ar");
        QTest::addColumn<bool>("tr");
        QTest::addColumn<bool>("fn");
        QTest::addColumn<QString>("text");
        const QString r = "Al-Baqara:3", a = "ذٰلِكَ الْكِتَابُ", t = "This is the Book.";
        const QString f = RULE + "\n1- The Quran.";
        const QString withFn = t + "\n" + f;
        const QString a_ = a + " ";
        QTest::newRow("none") << a << withFn << false << false << false << r;
        QTest::newRow("ar") << a << withFn << true << false << false << lines({r, a_});
        QTest::newRow("tr") << a << withFn << false << true << false << lines({r, t});
        QTest::newRow("fn") << a << withFn << false << false << true << lines({r, f});
        QTest::newRow("ar tr") << a << withFn << true << true << false << lines({r, a_, t});
        QTest::newRow("ar fn") << a << withFn << true << false << true << lines({r, a_, f});
        QTest::newRow("tr fn") << a << withFn << false << true << true << lines({r, t, f});
        QTest::newRow("ar tr fn") << a << withFn << true << true << true << lines({r, a_, t, f});
        QTest::newRow("no footnotes: ar") << a << t << true << false << false << lines({r, a_});
        QTest::newRow("no footnotes: tr") << a << t << false << true << false << lines({r, t});
        QTest::newRow("no footnotes: fn") << a << t << false << false << true << r;
        QTest::newRow("no footnotes: ar tr") << a << t << true << true << false << lines({r, a_, t});
        QTest::newRow("no footnotes: ar fn") << a << t << true << false << true << lines({r, a_});
        QTest::newRow("no footnotes: tr fn") << a << t << false << true << true << lines({r, t});
        QTest::newRow("no footnotes: ar tr fn") << a << t << true << true << true << lines({r, a_, t});
        // The footnotes run from the first underscore to the end, later ones included.
        QTest::newRow("underscore in a note") << a << t + "\n" + RULE + "\n1- a_b" << false << true << true
                                              << lines({r, t, RULE + "\n1- a_b"});
        // An entry that starts with the rule has an empty translation, not the whole entry.
        QTest::newRow("rule first") << a << f << false << true << true << lines({r, "", f});
        QTest::newRow("rule first, fn") << a << f << false << false << true << lines({r, f});
        // A part missing from the data adds nothing.
        QTest::newRow("missing entry") << a << MISSING << true << true << true << lines({r, a_});
        QTest::newRow("missing line") << MISSING << withFn << true << true << false << lines({r, t});
    }
    void composedText()
    {
        QFETCH(QString, arabic);
        QFETCH(QString, entry);
        QFETCH(bool, ar);
        QFETCH(bool, tr);
        QFETCH(bool, fn);
        QFETCH(QString, text);
        const auto part = [](const QString& p) { return p == MISSING ? std::nullopt : std::optional<QString>(p); };
        QCOMPARE(TxtCpy::compose("Al-Baqara:3", part(arabic), part(entry), ar, tr, fn), text);
    }

    // The parts come from the verse on screen: the chapter's name and the translation in the
    // interface language, the Arabic line of the full text, whatever the display mode.
    void shareTextOfTheVerseOnScreen_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tag");
        QTest::newRow("fa") << "fa" << "بقره" << "fa";
        QTest::newRow("en") << "en" << "Al-Baqara" << "en";
    }
    void shareTextOfTheVerseOnScreen()
    {
        QFETCH(QString, lng);
        QFETCH(QString, name);
        QFETCH(QString, tag);
        TestApp app(lng);
        app.putData("qrn/2.txt", chapter2("fa"));
        app.putData("qrn/en/2.txt", chapter2("en"));
        Stn::shwLng = "ar";
        Shw* s = readerUp(2, 3);
        QVERIFY(s);
        const QString arabic = Dta::qrnFul.value(Qrn::getVerID(2, 3));
        QVERIFY(arabic.contains(QChar(0x0644))); // an Arabic line
        Stn::cpyTypAr = Stn::cpyTypTr = Stn::cpyTypFn = true;
        QCOMPARE(TxtCpy::shareText(),
                 lines({name + ":3", arabic + " ", tag + " three.", RULE + "\n1- " + tag + " note."}));

        // Verse 4 has no footnotes: with footnotes alone the reference stands alone.
        Sel::verNum = 4;
        Stn::cpyTypAr = Stn::cpyTypTr = false;
        QCOMPARE(TxtCpy::shareText(), name + ":4");

        // Verse 6 is missing from the file: the translation adds nothing, and it is traced.
        Sel::verNum = 6;
        Stn::cpyTypAr = Stn::cpyTypTr = true;
        QCOMPARE(TxtCpy::shareText(), lines({name + ":6", Dta::qrnFul.value(Qrn::getVerID(2, 6)) + " "}));
        QVERIFY(LogCapture::has("Share: no translation of 2:6"));
    }

    // Without a share sheet the text replaces the clipboard's and the notice shows for 2.5 s;
    // Share still reads "Share". The dialog closes at once.
    void shareCopiesWhereTheDeviceCannotShare_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("notice");
        QTest::newRow("fa") << "fa" << "اشتراک" << "در کلیپبورد ذخیره شد";
        QTest::newRow("en") << "en" << "Share" << "Copied to Clipboard";
    }
    void shareCopiesWhereTheDeviceCannotShare()
    {
        QFETCH(QString, lng);
        QFETCH(QString, label);
        QFETCH(QString, notice);
        TestApp app(lng);
        Shw* s = readerUp(1, 2);
        QVERIFY(s);
        QVERIFY(!Shr::isSupported);
        TxtCpy* d = s->txtCpy;
        d->show();
        TestApp::run(500);
        QCOMPARE(d->bCpy->ttl->text(), label);
        QGuiApplication::clipboard()->setText("before");
        const int sheets = ShareSheet::last().count;
        const QString text = TxtCpy::shareText();
        QVERIFY(text.startsWith(TxtCpy::reference(1, 2) + CRLF));
        emit d->bCpy->down(QPointF());
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(ShareSheet::last().count, sheets);
        const QList<Toast*> toasts = TestApp::toasts(s);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts[0]->field(lng)->text(), notice);
        QCOMPARE(toasts[0]->hold(), 2.5);
        QVERIFY(d->isClosing());
        QVERIFY(!d->bCpy->isActive());
        TestApp::run(500);
        QVERIFY(!d->isVisible());
    }

    void shareGoesToTheShareSheetWhereThereIsOne()
    {
        TestApp app("en");
        Shw* s = readerUp(1, 1);
        QVERIFY(s);
        Shr::isSupported = true;
        s->txtCpy->show();
        TestApp::run(500);
        QGuiApplication::clipboard()->setText("before");
        const int sheets = ShareSheet::last().count;
        emit s->txtCpy->bCpy->down(QPointF());
        QCOMPARE(ShareSheet::last().count, sheets + 1);
        QCOMPARE(ShareSheet::last().text, TxtCpy::shareText());
        QCOMPARE(ShareSheet::last().options.title, QString("share with..."));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
        QVERIFY(TestApp::toasts(s).isEmpty());
        QVERIFY(s->txtCpy->isClosing());
    }

    // The rows flip their choice at touch-down and flash; Share shows only while something is
    // chosen; the choice holds for later openings on other verses and other readers.
    void ticksAndShareFollowTheChoice()
    {
        TestApp app;
        Shw* s = readerUp(1, 1);
        QVERIFY(s);
        TxtCpy* d = s->txtCpy;
        d->show();
        QVERIFY(!d->bAr->tick->isVisibleTo(d->bAr));
        QVERIFY(d->bTr->tick->isVisibleTo(d->bTr));
        QVERIFY(d->bFn->tick->isVisibleTo(d->bFn));
        QVERIFY(d->bCpy->isShown() && d->bCpy->isActive());

        emit d->bTr->down(QPointF());
        QVERIFY(!Stn::cpyTypTr);
        QVERIFY(!d->bTr->tick->isVisibleTo(d->bTr)); // at once, not after the flash
        QCOMPARE(d->bTr->scaleX(), 1.0);             // no press
        TestApp::run(125);
        QCOMPARE(d->bTr->tintAmount(), 0.8);
        TestApp::run(250);
        QCOMPARE(d->bTr->tintAmount(), 0.0);

        emit d->bFn->down(QPointF());
        QVERIFY(!Stn::cpyTypFn);
        QVERIFY(!d->bCpy->isShown());
        QVERIFY(!d->bCpy->isActive());
        QVERIFY(d->isVisible()); // the dialog stays open
        emit d->bAr->down(QPointF());
        QVERIFY(Stn::cpyTypAr);
        QVERIFY(d->bCpy->isShown() && d->bCpy->isActive());
        emit d->bAr->down(QPointF());
        QVERIFY(!d->bCpy->isShown());

        // With nothing chosen Cancel still closes, at once and without a press.
        emit d->bCcl->down(QPointF());
        QVERIFY(d->isClosing());
        QCOMPARE(d->bCcl->scaleX(), 1.0);
        emit d->bAr->down(QPointF()); // the closing dialog's rows no longer listen
        QVERIFY(!Stn::cpyTypAr);
        TestApp::run(500);
        QVERIFY(!d->isVisible());

        Stn::cpyTypFn = true;
        Shw* next = readerUp(2, 7);
        QVERIFY(next && next != s);
        next->txtCpy->show();
        QVERIFY(!next->txtCpy->bAr->tick->isVisibleTo(next->txtCpy->bAr));
        QVERIFY(!next->txtCpy->bTr->tick->isVisibleTo(next->txtCpy->bTr));
        QVERIFY(next->txtCpy->bFn->tick->isVisibleTo(next->txtCpy->bFn));
        QVERIFY(next->txtCpy->bCpy->isShown() && next->txtCpy->bCpy->isActive());
    }

    // Both overlays: they open only when hidden and close only when open, with a 0.5 s
    // pop; a closing overlay counts as open until its end, and neither a second close nor an
    // opening changes its course.
    void opensWhenHiddenAndClosesWhenOpen()
    {
        TestApp app;
        Shw* s = readerUp(1, 1);
        QVERIFY(s);
        walkOverlay(s->infMnu, [s] { return s->infMnu->bOk->isActive(); });
        if (QTest::currentTestFailed())
            return;
        walkOverlay(s->txtCpy, [s] { return s->txtCpy->bCcl->isActive() && s->txtCpy->bAr->isActive(); });
    }

    void infoMenuValues_data()
    {
        QTest::addColumn<unsigned>("chp");
        QTest::addColumn<unsigned>("ver");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<qreal>>("fractions");
        QTest::newRow("1:1") << 1u << 1u << QStringList{"(1/7)", "(1/114)", "(1/30)", "(1/604)"}
                             << QList<qreal>{1 / 7.0, 1 / 114.0, 1 / 30.0, 1 / 604.0};
        QTest::newRow("1:5") << 1u << 5u << QStringList{"(5/7)", "(1/114)", "(1/30)", "(1/604)"}
                             << QList<qreal>{5 / 7.0, 1 / 114.0, 1 / 30.0, 1 / 604.0};
        QTest::newRow("2:142, first of juz 2") << 2u << 142u << QStringList{"(142/286)", "(2/114)", "(2/30)", "(22/604)"}
                                               << QList<qreal>{142 / 286.0, 2 / 114.0, 2 / 30.0, 22 / 604.0};
        QTest::newRow("2:255") << 2u << 255u << QStringList{"(255/286)", "(2/114)", "(3/30)", "(42/604)"}
                               << QList<qreal>{255 / 286.0, 2 / 114.0, 3 / 30.0, 42 / 604.0};
        QTest::newRow("114:6, the last") << 114u << 6u << QStringList{"(6/6)", "(114/114)", "(30/30)", "(604/604)"}
                                         << QList<qreal>{1, 1, 1, 1};
    }
    // The four rows and their bars: one after another, the first when the opening has ended.
    void infoMenuValues()
    {
        QFETCH(unsigned, chp);
        QFETCH(unsigned, ver);
        QFETCH(QStringList, values);
        QFETCH(QList<qreal>, fractions);
        TestApp app;
        Shw* s = readerUp(chp, ver);
        QVERIFY(s);
        InfMnu* m = s->infMnu;
        m->show();
        const QList<TextField*> texts{m->tlfVer, m->tlfChp, m->tlfJoz, m->tlfPge};
        const QList<Clip*> bars{m->barVer, m->barChp, m->barJoz, m->barPge};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(texts[i]->text(), values[i]);
            QCOMPARE(bars[i]->scaleX(), 0.0);
        }
        TestApp::run(499);
        QCOMPARE(m->barVer->scaleX(), 0.0);
        for (int i = 0; i < 4; ++i) {
            TestApp::run(i == 0 ? 251 : 250);
            QVERIFY(bars[i]->scaleX() > 0);
            if (i + 1 < 4)
                QCOMPARE(bars[i + 1]->scaleX(), 0.0);
            TestApp::run(250);
            QCOMPARE(bars[i]->scaleX(), fractions[i]);
        }
        QVERIFY(!m->bars());
    }

    // While open, a refresh fills the rows anew and starts the bars again from nothing; an
    // opening while open changes nothing.
    void infoMenuFollowsTheVerse()
    {
        TestApp app;
        Shw* s = readerUp(1, 1);
        QVERIFY(s);
        InfMnu* m = s->infMnu;
        m->show();
        TestApp::run(2500);
        QCOMPARE(m->barPge->scaleX(), 1 / 604.0);
        Sel::verNum = 7;
        m->update();
        QCOMPARE(m->tlfVer->text(), QString("(7/7)"));
        for (Clip* b : {m->barVer, m->barChp, m->barJoz, m->barPge})
            QCOMPARE(b->scaleX(), 0.0);
        TestApp::run(700);
        QAbstractAnimation* running = m->bars();
        QVERIFY(running);
        const qreal at = m->barVer->scaleX();
        Sel::verNum = 3;
        m->show();
        QCOMPARE(m->tlfVer->text(), QString("(7/7)"));
        QCOMPARE(m->bars(), running);
        QCOMPARE(m->barVer->scaleX(), at);
        TestApp::run(300);
        QCOMPARE(m->barVer->scaleX(), 1.0);
    }

    // The first opening ever leaves the marker; later openings write nothing. A marker that
    // cannot be written is traced and the menu opens all the same.
    void firstOpeningLeavesTheMarker()
    {
        {
            TestApp app;
            Shw* s = readerUp(1, 1);
            QVERIFY(s);
            QVERIFY(!FstRun::shwTtl);
            QVERIFY(!app.env.storageHas("ZB72/FstRun/ShwTtl.txt"));
            s->infMnu->show();
            QVERIFY(FstRun::shwTtl);
            QCOMPARE(app.env.storageFile("ZB72/FstRun/ShwTtl.txt"), QByteArray("done"));
            s->infMnu->hide();
            TestApp::run(500);
            QVERIFY(QFile::remove(app.env.storage() + "/ZB72/FstRun/ShwTtl.txt"));
            s->infMnu->show();
            QVERIFY(!app.env.storageHas("ZB72/FstRun/ShwTtl.txt"));
        }
        {
            TestApp app;
            app.env.putStorage("ZB72/FstRun", "a file where the folder should be");
            Shw* s = readerUp(1, 1);
            QVERIFY(s);
            s->infMnu->show();
            QVERIFY(LogCapture::has("Save ERR! "));
            QVERIFY(FstRun::shwTtl);
            QVERIFY(s->infMnu->isVisible() && s->infMnu->bOk->isActive());
        }
    }

    void looksFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QStringList>("menuTexts");
        QTest::addColumn<QStringList>("dialogTexts");
        QTest::addColumn<QList<qreal>>("rowX"); // label, box, tick
        QTest::newRow("fa") << "fa"
                            << QStringList{"اطلاعات", "آیه", "سوره", "جزء", "صفحه", "تائید"}
                            << QStringList{"اشتراک این آیه، شامل:", "متن عربی", "ترجمه فارسی", "پاورقی ها", "اشتراک",
                                           "انصراف"}
                            << QList<qreal>{-255, 205, 185};
        QTest::newRow("en") << "en" << QStringList{"Information", "Ver", "Chp", "Joz", "Pge", "Ok"}
                            << QStringList{"Share the verse, including:", "Arabic Text", "English Translation",
                                           "Footnotes", "Share", "Cancel"}
                            << QList<qreal>{-160, -220, -240};
    }
    void looksFollowTheLanguage()
    {
        QFETCH(QString, lng);
        QFETCH(QStringList, menuTexts);
        QFETCH(QStringList, dialogTexts);
        QFETCH(QList<qreal>, rowX);
        TestApp app(lng);
        Shw* s = readerUp(1, 1);
        QVERIFY(s);
        const bool fa = lng == "fa";
        InfMnu* m = s->infMnu;
        m->show();
        QCOMPARE(m->currentLabel(), lng);
        const InfMnu::Look& l = m->look(lng);
        QCOMPARE((QStringList{l.ttl->text(), l.lblVer->text(), l.lblChp->text(), l.lblJoz->text(), l.lblPge->text(),
                              m->bOk->ttl->text()}),
                 menuTexts);
        QVERIFY(l.ttl->isVisible());
        QVERIFY(!m->look(fa ? "en" : "fa").ttl->isVisible());
        QCOMPARE(m->bOk->ttl->fontSize(), fa ? 42.0 : 34.0);
        // The bars grow from the side the line starts from.
        QVERIFY(fa ? m->barVer->x() > m->tlfVer->x() : m->barVer->x() < m->tlfVer->x());

        TxtCpy* d = s->txtCpy;
        d->show();
        QCOMPARE((QStringList{d->ttl->text(), d->bAr->tlfTtl->text(), d->bTr->tlfTtl->text(), d->bFn->tlfTtl->text(),
                              d->bCpy->ttl->text(), d->bCcl->ttl->text()}),
                 dialogTexts);
        for (Tck* r : QList<Tck*>{d->bAr, d->bTr, d->bFn}) {
            QCOMPARE(r->tlfTtl->x(), rowX[0]);
            QCOMPARE(r->tickBg->x(), rowX[1]);
            QCOMPARE(r->tick->x(), rowX[2]);
            QCOMPARE(r->tlfTtl->align(), fa ? TextField::Align::Right : TextField::Align::Left);
            QCOMPARE(r->tlfTtl->direction(), fa ? Qt::RightToLeft : Qt::LeftToRight);
        }
    }

    // The back key closes the topmost overlay first: the share dialog at once, then the
    // info menu through its OK's press, then the reader itself goes back.
    void backClosesTheTopmostOverlayFirst()
    {
        TestApp app;
        Shw* s = readerUp(1, 1);
        QVERIFY(s);
        s->infMnu->show();
        s->txtCpy->show();
        TestApp::run(500);
        s->hardBck();
        QVERIFY(s->txtCpy->isClosing());
        QCOMPARE(s->txtCpy->bCcl->scaleX(), 1.0);
        QVERIFY(s->infMnu->isVisible() && !s->infMnu->isClosing());
        TestApp::run(250);
        s->hardBck(); // the closing dialog still counts as open and takes the key
        QVERIFY(s->infMnu->bOk->isActive() && !s->infMnu->bOk->isPressing());
        TestApp::run(250);
        QVERIFY(!s->txtCpy->isVisible());

        s->hardBck();
        QVERIFY(s->infMnu->bOk->isPressing());
        TestApp::run(125);
        QCOMPARE(s->infMnu->bOk->scaleX(), 0.8);
        QVERIFY(!s->infMnu->isClosing());
        TestApp::run(125);
        QVERIFY(s->infMnu->isClosing());
        TestApp::run(500);
        QVERIFY(!s->infMnu->isVisible());

        s->hardBck();
        TestApp::run(500);
        QCOMPARE(TestApp::curId(), QString("hme"));
    }

    // Real touches reach the rows and buttons through their texts.
    void touchesReachTheButtons()
    {
        TestApp app("en");
        Shw* s = readerUp(1, 1);
        QVERIFY(s);
        s->txtCpy->show();
        TestApp::run(500);
        click(app, s->txtCpy->bAr);
        QVERIFY(Stn::cpyTypAr);
        click(app, s->txtCpy->bCcl);
        QVERIFY(s->txtCpy->isClosing());
        TestApp::run(500);
        s->infMnu->show();
        TestApp::run(500);
        click(app, s->infMnu->bOk);
        TestApp::run(250);
        QVERIFY(s->infMnu->isClosing());
    }
};

QTEST_MAIN(TstShwOverlays)
#include "tst_shw_overlays.moc"
