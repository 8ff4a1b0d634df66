#include "App.h"
#include "Bck.h"
#include "Cls.h"
#include "Col.h"
#include "Ext.h"
#include "Fav.h"
#include "Fil.h"
#include "Main.h"
#include "Pge.h"
#include "Pth.h"
#include "Qry.h"
#include "Scr.h"
#include "Shr.h"
#include "Snd.h"
#include "Stn.h"
#include "UsrFil.h"
#include "_loading/Loading.h"
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGuiApplication>

App* App::i = nullptr;

App::App()
{
    i = this;
    setBox(QRectF(0, 0, 600, 1000));
    lay = new Clip(this);
    lay->setBox(QRectF(0, 0, 600, 1000));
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
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &App::onState);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] { saveAll(); });
    UsrFil::init(Main::w);
    addPge(Cls::getPge(Pge::P_Hme));
    for (int n = 1; n <= Qry::ttl(); ++n)
        Fil::delQryFolder(unsigned(n));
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
    s->setParentItem(nullptr);
    if (s->scene())
        s->scene()->removeItem(s);
    s->deleteLater();
    if (loading)
        loading->show();
}

void App::onState(Qt::ApplicationState s)
{
    const bool active = s == Qt::ApplicationActive;
    if (active == isActive)
        return;
    isActive = active;
    if (!active)
        saveAll();
}

void App::saveAll()
{
    Fav::save();
    Ext::save();
    Stn::save();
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
    setScaleY(0.8);
    setY(100);
    Stn::fulSiz = false;
}

void App::onBack()
{
    try {
        if (Scr* s = Pth::thsPge())
            s->hardBck();
    } catch (...) {
    }
}
