#include "Hme.h"
#include "Aln.h"
#include "App.h"
#include "Bok.h"
#include "Btn.h"
#include "Col.h"
#include "Dta.h"
#include "Fil.h"
#include "Fnt.h"
#include "Fx.h"
#include "Lng.h"
#include "Mov.h"
#include "Nws.h"
#include "Pge.h"
#include "Sel.h"
#include "Stn.h"
#include "Stt.h"
#include "TextField.h"
#include "Timer.h"
#include "Tween.h"

namespace hme {

namespace {
TextField* label(Clip* parent, qreal width)
{
    auto* t = new TextField(parent);
    t->setWidth(width);
    return t;
}

void style(TextField* t, unsigned faSize, unsigned enSize, const QString& colour)
{
    const bool fa = Stn::lng == Lng::FA;
    Fnt::setFont(t, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? faSize : enSize, 0, colour, Aln::C);
}
}

// The exit notice asks, in both interface languages, for a second press to exit.
const QString EXIT_TEXT = QStringLiteral("فشار مجدد جهت خروج");

const QStringList& Hme::targets()
{
    static const QStringList t{Pge::P_Sel1, Pge::P_SerWrd, Pge::P_WrdLst, Pge::P_FavLst, Pge::P_PkgLst,
                               Pge::P_Nte,  Pge::P_Stn,    Pge::P_Abt,    Pge::P_Shw};
    return t;
}

Hme::Hme()
{
    ttl = label(this, 560);
    ttl->setPos(20, 40);
    for (int k = 0; k < targets().size(); ++k) {
        auto* b = new Btn(this);
        b->setBox(QRectF(-200, -34, 400, 68));
        b->setFill(Col::toColor(Col::Zersh_M), 18);
        auto* t = label(b, 400);
        t->setPos(-200, -26);
        lbls.append(t);
        b->setPos(300, 190 + k * 82);
        const QString id = targets()[k];
        b->onAct = [id] { Mov::fwd(id); };
        btns.append(b);
    }
    bNws = new Btn(this);
    bNws->setArt(QStringLiteral("bNws"));
    bNws->setPos(520, 70);
    bNws->setVisible(false);
    bNws->onAct = [] {
        if (Nws::rawNwsAry.size() > 3)
            Fil::writeTxt(Fil::NWS, Nws::rawNwsAry[3]);
        Nws::shouldShow = false;
        Mov::fwd(Pge::P_Nws);
    };
    bBokMnu = new Btn(this);
    bBokMnu->setArt(QStringLiteral("bBokMnu"));
    bBokMnu->setPos(80, 70);
    bBokMnu->setVisible(false);
    bBokMnu->onAct = [] {
        Sel::chpNum = Bok::getChp();
        Sel::verNum = Bok::getVer();
        Bok::reset();
        Mov::fwd(Pge::P_Shw);
    };
    exitNote = new Clip(this);
    exitNote->setBox(QRectF(-260, -40, 520, 80));
    exitNote->setFill(QColor(0, 0, 0, 200), 20);
    exitNote->setPos(300, 930);
    exitNote->setVisible(false);
    exitLbl = label(exitNote, 520);
    exitLbl->setPos(-260, -24);
}

void Hme::opening()
{
    // The fetch starts once this turn of the event loop has drawn the screen.
    Timer::singleShot(0, this, [] { Nws::download(); });
    Stt::run(QStringLiteral("home"));
}

QList<Scr::Need> Hme::needs()
{
    // Each button is labelled with its screen's title.
    QList<Need> n;
    for (const QString& id : targets())
        n.append(Need{[id] { return Dta::has(Dta::pge.value(id)); },
                      [id] { Dta::pge[id] = Dta::readXml(QStringLiteral("pge/") + id + QStringLiteral("/txt.xml")); }});
    return n;
}

void Hme::setData()
{
    style(ttl, 50, 48, Col::Zersh_M);
    ttl->setText(Dta::get(name, {QStringLiteral("ttl")}));
    for (int k = 0; k < lbls.size() && k < targets().size(); ++k) {
        style(lbls[k], 36, 34, Col::Zard_L);
        lbls[k]->setText(Dta::get(targets()[k], {QStringLiteral("ttl")}));
    }
    style(exitLbl, 28, 28, Col::Zard_L);
    exitLbl->setText(EXIT_TEXT);
}

QList<Prt*> Hme::parts()
{
    QList<Prt*> p;
    for (Btn* b : btns)
        p.append(b);
    p.append(bNws);
    p.append(bBokMnu);
    return p;
}

void Hme::activated()
{
    // Once home has appeared: no followed references are left to return along.
    Sel::chpAry.clear();
    Sel::verAry.clear();
    Sel::vayAry.clear();
    updateNews();
    if (Bok::exist())
        Fx::popInYellow(bBokMnu);
}

void Hme::updateNews()
{
    if (Nws::shouldShow)
        Fx::popInFlashShort(bNws);
}

void Hme::hardBck()
{
    if (exitOn) {
        if (App::i)
            App::i->exit();
        return;
    }
    exitOn = true;
    exitNote->setOpacity(0);
    exitNote->setVisible(true);
    // The notice runs 90 frames at 60 a second, then hides itself.
    Tween::play(Tween::seq({Tween::to(exitNote, "alpha", 1.0, 200), Tween::wait(1100), Tween::to(exitNote, "alpha", 0.0, 200)}),
                exitNote, [this] {
                    exitNote->setVisible(false);
                    exitOn = false;
                });
}

}
