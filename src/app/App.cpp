/*
 * Builds the app root and swaps screens in and out of it. The constructor makes the background and
 * loading cover and fills the Pth hooks; init then starts the services, adds home and sets the
 * size. The current screen is found by its position among the children, so an old screen must be
 * removed before the next is added. Going to the background and quitting both lead to saveAll.
 */
#include "app/App.h"
#include "ast/Bck.h"
#include "app/Cls.h"
#include "ast/Col.h"
#include "ast/Ext.h"
#include "ast/Fav.h"
#include "ast/Fil.h"
#include "app/Main.h"
#include "ast/Pge.h"
#include "ast/Pth.h"
#include "ast/Qry.h"
#include "app/Scr.h"
#include "ast/Shr.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "ast/StgTxt.h"
#include "ast/UsrFil.h"
#include "plat/FileIo.h"
#include "plat/EndSignals.h"
#include "plat/LifeCycle.h"
#include "plat/Stage.h"
#include "plat/Timer.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "app/_loading/Loading.h"
#include "app/_toast/Toast.h"
#include <QCoreApplication>
#include <QGraphicsScene>

App* App::i = nullptr;

Scr* App::thsPge()
{
    if (!Pth::app)
        return nullptr;
    // childItems follows stacking order: background 0, cover 1, screen 2. Another child or a
    // changed z value below the screen would shift the index.
    const QList<QGraphicsItem*> kids = Pth::app->childItems();
    if (kids.size() < 3)
        return nullptr;
    return dynamic_cast<Scr*>(kids.at(2));
}

App::App()
{
    i = this;
    Pth::curId = [] {
        const Scr* cur = thsPge();
        return cur ? cur->name : QString();
    };
    Pth::showHlp = [] {
        if (!i)
            return;
        // Removal comes first: with the old screen still at index 2, help would land at 3 and
        // thsPge would go on returning the old one.
        i->remPge(thsPge());
        i->addPge(Cls::getPge(Pge::P_Hlp));
    };
    Pth::nwsChanged = [] {
        if (Scr* cur = thsPge())
            cur->updateNews();
    };
    Pth::toast = [](const QString& text, double hold) {
        if (Scr* cur = thsPge())
            (new Toast())->show(cur, text, hold);
    };
    setBox(QRectF(0, 0, Stage::W, Stage::H));
    lay = new Clip(this);
    lay->setBox(QRectF(0, 0, Stage::W, Stage::H));
    lay->setFill(Col::toColor(Col::Zard_L));
    loading = new Loading(this);
    setVisible(false);
}

void App::init()
{
    Pth::app = this;
    Fil::askPermission();
    Shr::init();
    Snd::init();
    // Laid out for 600 x 1000; the view stretches it to the window.
    setVisible(true);
    // The window handle exists only once the native window has been created, which is why Main is
    // shown before it is started.
    life = new LifeCycle(Main::i ? Main::i->window()->windowHandle() : nullptr, this);
    connect(life, &LifeCycle::changed, this, &App::setActive);
    ends = new EndSignals(this);
    connect(ends, &EndSignals::received, this, [this] { exit(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] {
        saveAll();
        // Nothing written behind is lost at the end.
        FileIo::flushWrites();
    });
    UsrFil::init(Main::w);
    addPge(Cls::getPge(Pge::P_Hme));
    // The reader's fonts are made while the user looks at home, once home is drawn: its first
    // opening then finds them loaded and shaped with.
    Timer::singleShot(PREPARE_MS, this, [this] { shw::TextMc::prepareFonts(this); });
    for (const unsigned n : Fil::qryFolders(unsigned(Qry::ttl())))
        Fil::delQryFolder(n);
    if (Stn::fulSiz)
        sizFul();
    else
        sizSml();
}

void App::addPge(Scr* s)
{
    if (!s)
        return;
    Bck::add(s->name);
    s->setParentItem(this);
    s->added();
}

void App::remPge(Scr* s)
{
    if (!s)
        return;
    s->removed();
    // Dropping the parent leaves the screen in the scene as a top-level item, so it is taken out
    // separately. deleteLater lets a screen ask for its own removal from inside one of its
    // handlers.
    s->setParentItem(nullptr);
    if (s->scene())
        s->scene()->removeItem(s);
    s->deleteLater();
    if (loading)
        loading->show();
}

void App::setActive(bool foreground)
{
    if (foreground == isActive)
        return;
    isActive = foreground;
    if (!foreground)
        saveAll();
}

void App::saveAll()
{
    Fav::save();
    Ext::save();
    Stn::save();
    // The note as typed so far, while the notepad is open.
    if (StgTxt::txtFld)
        Fil::writeTxt(Fil::NTE, StgTxt::txt);
}

void App::exit()
{
    saveAll();
    if (quit)
        quit();
    else
        QCoreApplication::quit();
}

void App::sizFul()
{
    setScaleY(1);
    setY(0);
    Stn::fulSiz = true;
}

void App::sizSml()
{
    // The 1,000-unit height shrinks to 800, and y at 100 leaves 100 units free above and below.
    setScaleY(0.8);
    setY(100);
    Stn::fulSiz = false;
}

void App::onBack()
{
    if (Scr* s = App::thsPge())
        s->hardBck();
}
