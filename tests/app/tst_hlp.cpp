#include "TestApp.h"
#include "app/kit/BBck.h"
#include "LogCapture.h"
#include "app/App.h"
#include "app/Btn.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "app/hlp/Hdr.h"
#include "app/hlp/Hlp.h"
#include "app/hlp/Page.h"
#include "app/hlp/PageView.h"
#include "app/hlp/Pic.h"
#include "app/hlp/Sharh.h"
#include "ast/Dta.h"
#include "ast/Hlp.h"
#include "ast/Stn.h"
#include "plat/Browser.h"
#include "plat/Cfg.h"
#include "plat/Dirs.h"
#include "plat/IOSScrollArea.h"
#include "plat/TextField.h"
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <memory>
#include <QTemporaryDir>
#include <QTest>

namespace {

hlp::Hlp* help() { return dynamic_cast<hlp::Hlp*>(TestApp::cur()); }

// The header help button of the current screen, whichever header it sits in.
Btn* helpButton()
{
    Scr* s = TestApp::cur();
    if (!s)
        return nullptr;
    QList<QGraphicsItem*> todo = s->childItems();
    while (!todo.isEmpty()) {
        QGraphicsItem* it = todo.takeFirst();
        if (auto* b = dynamic_cast<Btn*>(it); b && QByteArray(b->metaObject()->className()).endsWith("BHlp"))
            return b;
        todo << it->childItems();
    }
    return nullptr;
}

void openHelp(const QString& key)
{
    Hlp::thsPge = key;
    Mov::fwd(QStringLiteral("hlp"));
    TestApp::run(1000);
}

// Scene rectangle of an item's box.
QRectF sceneBox(const QGraphicsItem* it) { return it->mapRectToScene(it->boundingRect()); }

// The picture stands over its room: centred on it and inside it.
bool covers(const QRectF& pic, const QRectF& room)
{
    const QPointF d = pic.center() - room.center();
    return std::abs(d.x()) < 0.5 && std::abs(d.y()) < 0.5 && room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(pic);
}

void checkPictures(const hlp::PageView* v)
{
    for (int i = 0; i < v->gapPics.size(); ++i)
        QVERIFY2(covers(sceneBox(v->gapPics.at(i)), v->mapRectToScene(v->gapRect(i))), qPrintable(QString::number(i)));
    for (int i = 0; i < v->bandPics.size(); ++i)
        for (const Clip* c : v->bandPics.at(i))
            QVERIFY(v->mapRectToScene(v->bandRect(i)).adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneBox(c)));
}

}

// The help screen: which page a key shows, the way there and back, its title and text table,
// the rescale, the pictures over the page, and its links.
class TstHlp : public QObject {
    Q_OBJECT
private slots:
    void keyAndLanguageChooseThePage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("label");
        QTest::newRow("own page fa") << "tstPics" << "fa" << "tstPics_fa";
        QTest::newRow("own page en") << "tstPics" << "en" << "tstPics_en";
        QTest::newRow("no English page: the Persian one") << "tstFa" << "en" << "tstFa_fa";
        QTest::newRow("no page at all, fa") << "nowhere" << "fa" << "fndHlp_fa";
        QTest::newRow("no page at all, en") << "nowhere" << "en" << "fndHlp_en";
        QTest::newRow("no key yet") << "" << "en" << "fndHlp_en";
        QTest::newRow("a key that names a finding-help language") << "fndHlp_fa" << "en" << "fndHlp_en";
    }
    void keyAndLanguageChooseThePage()
    {
        QFETCH(QString, key);
        QFETCH(QString, lng);
        QFETCH(QString, label);
        QCOMPARE(hlp::Page::labelFor(key, lng), label);
        TestApp app(lng);
        openHelp(key);
        QVERIFY(help());
        QCOMPARE(help()->sharh->label, label);
        QCOMPARE(help()->sharh->page->page().label, label);
    }

    // The three keys that have a page in one language only show that page in the other.
    void theMissingPairsFallBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("lng");
        QTest::addColumn<QString>("other");
        QTest::newRow("serShwEn in Persian") << "serShwEn" << "fa" << "en";
        QTest::newRow("serShwRut in English") << "serShwRut" << "en" << "fa";
        QTest::newRow("rutShw in English") << "rutShw" << "en" << "fa";
    }
    void theMissingPairsFallBack()
    {
        QFETCH(QString, key);
        QFETCH(QString, lng);
        QFETCH(QString, other);
        QVERIFY(!hlp::Page::exists(key + '_' + lng));
        const QString label = hlp::Page::labelFor(key, lng);
        QCOMPARE(label, hlp::Page::exists(key + '_' + other) ? key + '_' + other : "fndHlp_" + lng);
    }

    void historyRoundTripFromEachOpener_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("opener"); // "button", or the key given to show
        QTest::addColumn<QString>("key");
        QTest::newRow("settings header") << QStringList{"stn"} << "button" << "stn";
        QTest::newRow("chapter list header") << QStringList{"sel1"} << "button" << "sel1";
        QTest::newRow("reader header") << QStringList{"sel1", "shw"} << "button" << "shw";
        QTest::newRow("storage error over the reader") << QStringList{"sel1", "shw"} << "errStorage" << "errStorage";
    }
    void historyRoundTripFromEachOpener()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, opener);
        QFETCH(QString, key);
        TestApp app;
        for (const QString& id : path)
            Mov::fwd(id);
        TestApp::run(1000);
        const QStringList before = TestApp::history();
        const QPointer<Scr> x = TestApp::cur();
        if (opener == QLatin1String("button")) {
            Btn* b = helpButton();
            QVERIFY(b);
            emit b->down(QPointF());
        } else {
            Hlp::show(opener);
        }
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), QString("hlp"));
        QCOMPARE(Hlp::thsPge, key);
        QCOMPARE(TestApp::history(), before + QStringList{"hlp"});
        app.tap(help()->bBck);
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), path.last());
        QVERIFY(!x); // built anew: the screen help was opened from is gone
        QCOMPARE(TestApp::history(), before);
    }

    // Back by its button, by the hardware back key, and a second press while the first runs.
    void backByButtonKeyAndDoublePress_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("back key") << "key";
        QTest::newRow("button twice") << "twice";
        QTest::newRow("button, then the key during its press") << "mixed";
    }
    void backByButtonKeyAndDoublePress()
    {
        QFETCH(QString, how);
        TestApp app;
        Mov::fwd("sel1");
        Mov::fwd("stn");
        Mov::hlp();
        TestApp::run(1000);
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "stn", "hlp"}));
        auto key = [&] {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
            QCoreApplication::sendEvent(app.main->viewport(), &e);
        };
        if (how == QLatin1String("key")) {
            key();
        } else {
            app.tap(help()->bBck);
            TestApp::run(60);
            if (how == QLatin1String("twice"))
                app.tap(help()->bBck);
            else if (how == QLatin1String("mixed"))
                key();
        }
        TestApp::run(1000);
        QCOMPARE(TestApp::curId(), QString("stn"));
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "stn"}));
    }

    // The storage error does not stack a help screen on its own page; on another page it does.
    void storageErrorDoesNotStack()
    {
        TestApp app;
        Mov::fwd("sel1");
        Mov::fwd("shw");
        Hlp::show(Hlp::HLP_ERROR_STORAGE);
        TestApp::run(1000);
        Scr* first = TestApp::cur();
        Hlp::show(Hlp::HLP_ERROR_STORAGE);
        TestApp::run(1000);
        QVERIFY(TestApp::cur() == first);
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "shw", "hlp"}));
        Hlp::thsPge = QStringLiteral("shw");
        Hlp::show(Hlp::HLP_ERROR_STORAGE);
        TestApp::run(1000);
        QVERIFY(TestApp::cur() != first);
        QCOMPARE(TestApp::history(), QStringList({"hme", "sel1", "shw", "hlp", "hlp"}));
    }

    // The text table is read once a run; the title fades in at every opening.
    void tableOnceTitleFadesEachTime()
    {
        TestApp app("en");
        Mov::fwd("stn");
        for (int i = 0; i < 2; ++i) {
            Mov::hlp();
            TestApp::run();
            TestApp::run();
            QVERIFY(help() && help()->isVisible());
            QCOMPARE(help()->hdr->ttl->text(), QString("Help"));
            QVERIFY(help()->hdr->ttl->opacity() < 0.5);
            TestApp::run(1000);
            QCOMPARE(help()->hdr->ttl->opacity(), 1.0);
            // A changed table would show if it were read again.
            app.putData("pge/hlp/txt.xml",
                        "<?xml version=\"1.0\"?><text><exist>yes</exist><ttl><fa>x</fa><en>Read again</en></ttl></text>");
            Mov::bck();
            TestApp::run(1000);
        }
    }

    // A text table that cannot be read still shows the screen, with its own title.
    void unreadableTableStillShows()
    {
        TestApp app("fa");
        QTemporaryDir empty;
        Dirs::set(app.env.storage(), empty.path(), app.env.documents());
        LogCapture::clear();
        openHelp("stn");
        QVERIFY(help() && help()->isVisible());
        QCOMPARE(help()->hdr->ttl->text(), QString("راهنما"));
        QVERIFY(help()->bBck->isActive());
        QVERIFY(!LogCapture::lines().isEmpty());
    }

    void rescaleKeepsProportions_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("full");
        QTest::addColumn<double>("scale");
        QTest::newRow("540x960") << 540 << 960 << true << 0.9375;
        QTest::newRow("600x1000") << 600 << 1000 << true << 1.0;
        QTest::newRow("720x1560") << 720 << 1560 << true << 1.2 / 1.56;
        QTest::newRow("600x1000 at 80%") << 600 << 1000 << false << 1.25;
        QTest::newRow("540x960 at 80%") << 540 << 960 << false << 0.9375 / 0.8;
    }
    void rescaleKeepsProportions()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, full);
        QFETCH(double, scale);
        TestApp app("fa");
        const int w0 = Main::w, h0 = Main::h;
        Main::w = w;
        Main::h = h;
        if (full)
            App::i->sizFul();
        else
            App::i->sizSml();
        openHelp("tstPics");
        hlp::Sharh* s = help()->sharh;
        QVERIFY(qAbs(s->page->scaleY() - scale) < 1e-9);
        QCOMPARE(s->page->scaleX(), 1.0);
        // The holder scrolls over the page's scaled height.
        QVERIFY(qAbs(s->textMc->boundingRect().height() - std::max<qreal>(s->page->height() * scale, hlp::Sharh::H)) < 1e-6);
        checkPictures(s->page);
        Main::w = w0;
        Main::h = h0;
    }

    // A drag through the window scrolls the page, pictures with it; they stay over their gaps.
    void picturesFollowScrollAndRescale()
    {
        TestApp app("en");
        Main::w = 540;
        Main::h = 960;
        openHelp("tstPics");
        Main::w = 600;
        Main::h = 1000;
        hlp::Sharh* s = help()->sharh;
        hlp::PageView* v = s->page;
        QVERIFY(!v->gapPics.isEmpty() && !v->bandPics.isEmpty());
        const QRectF before = sceneBox(v->gapPics.first());
        // The page is shorter than the window: pull it up and hold it there, mid-drag.
        QWidget* vp = app.main->viewport();
        const QPoint at = app.main->mapFromScene(QPointF(300, 600));
        QTest::mousePress(vp, Qt::LeftButton, {}, at);
        for (int i = 1; i <= 5; ++i) {
            QTest::mouseMove(vp, at - QPoint(0, 20 * i));
            TestApp::run(17);
        }
        QVERIFY(s->textMc->y() < hlp::Sharh::Y - 10);
        QVERIFY(sceneBox(v->gapPics.first()).top() < before.top() - 10);
        checkPictures(v);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, at - QPoint(0, 100));
        TestApp::run(3000);
        checkPictures(v);
        // Nothing opened on the drag, though it started over the page.
        QCOMPARE(Browser::count(), 0);
    }

    // Every picture name draws a picture in each face, drawn from its button (no blank box),
    // and leaves the interface language as it was.
    void everyPictureDraws()
    {
        TestApp app("fa");
        QGraphicsScene scene;
        for (const QString& lng : {QStringLiteral("fa"), QStringLiteral("en")}) {
            for (const QString& name : hlp::Pic::names()) {
                Clip* c = hlp::Pic::make(name, lng, nullptr);
                QVERIFY2(c, qPrintable(name));
                scene.addItem(c);
                QCOMPARE(Stn::lng, QString("fa"));
                QVERIFY(c->boundingRect().width() > 20 && c->boundingRect().height() > 20);
                const auto* px = c->childItems().isEmpty() ? nullptr : dynamic_cast<QGraphicsPixmapItem*>(c->childItems().first());
                QVERIFY(px);
                const QImage img = px->pixmap().toImage();
                int inked = 0;
                for (int y = 0; y < img.height(); y += 2)
                    for (int x = 0; x < img.width(); x += 2)
                        inked += qAlpha(img.pixel(x, y)) > 128;
                QVERIFY2(inked > 50, qPrintable(name + '_' + lng));
            }
        }
        QVERIFY(!hlp::Pic::make("bNone", "fa", nullptr));
        // The key verse stands under its caption.
        std::unique_ptr<Clip> key(hlp::Pic::make("bKey", "en", nullptr));
        std::unique_ptr<Clip> juz(hlp::Pic::make("bJoz", "en", nullptr));
        QVERIFY(key->boundingRect().height() > juz->boundingRect().height() + 30);
    }

    // A tap on a link opens its address; a drag from it, a tap beside it and a hidden link's
    // tap behave as they should.
    void linksOpenOnTapOnly()
    {
        Cfg::setSite("http://127.0.0.1:9/site/");
        qputenv("QURANVELUN_AUDIO_SITE", "https://audio.example.invalid/");
        qputenv("QURANVELUN_PODCAST", "https://podcast.example.invalid/x");
        TestApp app("en");
        openHelp("tstPics");
        hlp::PageView* v = help()->sharh->page;
        QWidget* vp = app.main->viewport();
        auto pointOf = [&](const hlp::Page::Link& l) {
            const int i = v->textIndex(l.para, (l.start + l.end) / 2);
            return app.main->mapFromScene(v->tlfText->mapToScene(v->tlfText->charBoundaries(i).center()));
        };
        QList<QString> opened;
        for (const hlp::Page::Link& l : v->page().links) {
            const QPoint at = pointOf(l);
            // A drag that starts on the link.
            QTest::mousePress(vp, Qt::LeftButton, {}, at);
            QTest::mouseMove(vp, at - QPoint(0, 12));
            TestApp::run(17);
            QTest::mouseRelease(vp, Qt::LeftButton, {}, at - QPoint(0, 12));
            TestApp::run(3000);
            QCOMPARE(Browser::count(), int(opened.size()));
            QTest::mousePress(vp, Qt::LeftButton, {}, pointOf(l));
            QTest::mouseRelease(vp, Qt::LeftButton, {}, pointOf(l));
            TestApp::run(100);
            opened << hlp::Page::address(l.addr);
            QCOMPARE(Browser::count(), int(opened.size()));
            QCOMPARE(Browser::last(), opened.last());
        }
        QCOMPARE(opened, (QList<QString>{"https://audio.example.invalid/", "http://127.0.0.1:9/site/",
                                         "https://podcast.example.invalid/x"}));
        // Plain text opens nothing.
        const QPoint plain = app.main->mapFromScene(v->tlfText->mapToScene(v->tlfText->charBoundaries(v->textIndex(2, 1)).center()));
        QTest::mousePress(vp, Qt::LeftButton, {}, plain);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, plain);
        TestApp::run(100);
        QCOMPARE(Browser::count(), int(opened.size()));
        Cfg::setSite({});
        qunsetenv("QURANVELUN_AUDIO_SITE");
        qunsetenv("QURANVELUN_PODCAST");
    }
};

QTEST_MAIN(TstHlp)
#include "tst_hlp.moc"
