#include "app/hme/Hme.h"
#include "app/kit/FitText.h"
#include "app/kit/Label.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "app/App.h"
#include "ast/Bok.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fil.h"
#include "ast/Fnt.h"
#include "ast/Fx.h"
#include "ast/Lng.h"
#include "app/Mov.h"
#include "ast/Nws.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "ast/Stt.h"
#include "plat/TextField.h"
#include "plat/Timer.h"
#include "plat/Tween.h"
#include "app/kit/Cur.h"

namespace hme {

namespace {
const QEasingCurve BACK(QEasingCurve::OutBack);

bool fa() { return Stn::lng == Lng::FA; }

// The exit notice asks for a second press to exit; it reads the same in both languages.
const QString EXIT_TEXT = QStringLiteral("فشار مجدد جهت خروج");
const QString EXIT_LINE = QStringLiteral("Press again to exit");
// It runs 90 frames at 60 frames a second, then hides itself.
constexpr int EXIT_MS = 90 * 1000 / 60;

struct Place {
    qreal x, y;
};
// Where the menu comes to rest at the end of the entry.
const Place LRG_AT[] = {{300, 270}, {300, 410}, {300, 550}, {300, 690}};
const Place SML_AT[] = {{74, 895}, {224, 850}, {373, 850}, {522, 895}};
const Place SML_FROM{299, 967};
constexpr qreal LRG_FROM_Y = 70;
}

const QStringList Hme::BTNS{QStringLiteral("bSel1"), QStringLiteral("bSer"), QStringLiteral("bStn"),
                            QStringLiteral("bWrd"),  QStringLiteral("bAbt"), QStringLiteral("bFav"),
                            QStringLiteral("bCsh"),  QStringLiteral("bNte"), QStringLiteral("bLng")};

// Large buttons.

BLrg::BLrg(const QString& n, const QString& t, QGraphicsItem* parent) : Btn(parent), name(n), target(t)
{
    setArt(QStringLiteral("hme_bLrg"));
    txtLbl = kit::Label::make(this, 460, 90);
    txtLbl->setPos(-230, -58);
    txtLbl->setOpacity(0);
}

void BLrg::init()
{
    Btn::init();
    update();
}

void BLrg::update(bool)
{
    Tween::stopAllOf(txtLbl);
    txtLbl->setOpacity(0);
    txtLbl->setY(-118);
    txtLbl->setText(Dta::get(Pge::P_Hme, {name}));
    Fnt::setFont(txtLbl, fa() ? Fnt::TITR : Fnt::FRANKLIN, 55, fa() ? 8 : 0, Col::Zard_L, Aln::C);
    Tween::play(Tween::par({Tween::to(txtLbl, "opacity", 1.0, Anm::ms(1), BACK), Tween::to(txtLbl, "y", -58.0, Anm::ms(1), BACK)}),
                txtLbl);
}

void BLrg::act() { Mov::fwd(target); }

// Small buttons.

BSml::BSml(const QString& n, const QString& t, QGraphicsItem* parent) : Btn(parent), name(n), target(t)
{
    setArt(QStringLiteral("hme_bSml"));
    icn = new Clip(this);
    for (const QString& b : {QStringLiteral("bAbt"), QStringLiteral("bFav"), QStringLiteral("bCsh"), QStringLiteral("bNte")})
        icn->addFrame(b, QStringLiteral("hme_icn") + b.mid(1));
    icn->setOpacity(0);
}

void BSml::init()
{
    Btn::init();
    update();
}

void BSml::update(bool)
{
    Tween::stopAllOf(icn);
    icn->setOpacity(0);
    icn->setY(30);
    icn->gotoAndStop(name);
    Tween::play(Tween::par({Tween::to(icn, "alpha", 1.0, Anm::ms(1), BACK), Tween::to(icn, "y", 0.0, Anm::ms(1), BACK)}), icn);
}

void BSml::act() { Mov::fwd(target); }

// The language button: a run of ten frames for each language, each from the frame of its
// language's label; it shows the language it switches to.

BLng::BLng(QGraphicsItem* parent) : Btn(parent)
{
    setPress(Press::AtTouch);
    setBox(QRectF(-62, -30, 124, 60));
    face = new Clip(this);
    for (const QString& lng : {Lng::FA, Lng::EN}) {
        const int f = face->addFrame(lng, QStringLiteral("hme_bLng"));
        auto* t = kit::Label::make(nullptr, 124, 60);
        // The Persian look offers English, the English look Persian.
        const bool offersPersian = lng == Lng::EN;
        t->setPos(-62, offersPersian ? -29 : -20);
        Fnt::setFont(t, offersPersian ? Lng::FA : Lng::EN, offersPersian ? Fnt::TITR : Fnt::FRANKLIN,
                     offersPersian ? 26 : 23, 0, Col::Zard_L, Aln::C);
        t->setText(offersPersian ? QStringLiteral("فارسی") : QStringLiteral("English"));
        kit::FitText::centre(t, 0);
        face->addToFrame(f, t);
    }
    face->gotoAndStop(1);
}

void BLng::init()
{
    Btn::init();
    update();
}

void BLng::update(bool)
{
    face->gotoAndStop(fa() ? Lng::FA : Lng::EN);
    Tween::stopAllOf(face);
    face->setScaleX(0);
    Tween::play(Tween::to(face, "scaleX", 1.0, 10 * 1000 / 60, QEasingCurve::OutQuad), face);
}

void BLng::act()
{
    Stn::lng = Stn::lng == Lng::FA ? Lng::EN : Lng::FA;
    if (Scr* s = App::thsPge(); s && onCurrentScreen(this))
        s->update();
}

// The resume button.

BBok::BBok(QGraphicsItem* parent) : Btn(parent)
{
    setPress(Press::Home);
    setArt(QStringLiteral("hme_bBok"));
    mrk = new Clip(this);
    mrk->setArt(QStringLiteral("hme_mrk"));
    mrk->setPos(38, -38);
    mrk->setVisible(false);
}

void BBok::activate()
{
    // Fields 2 and 3 of the last position: the chapter and the verse.
    const QStringList f = Fil::readAry(Fil::EXT);
    lstChp = Sel::num(f.value(1));
    lstVer = Sel::num(f.value(2));
    if (lstChp == 0 || lstVer == 0) {
        mrk->setVisible(false);
        Btn::deactivate();
        return;
    }
    Fx::popInYellow(mrk, 1);
    Btn::activate();
}

void BBok::act()
{
    Sel::chpNum = lstChp;
    Sel::verNum = lstVer;
    Mov::fwd(Pge::P_Shw);
}

// The bookmark shortcut.

BBokMnu::BBokMnu(QGraphicsItem* parent) : Btn(parent)
{
    setPress(Press::Home);
    setArt(QStringLiteral("bBokMnu"));
    setVisible(false);
}

void BBokMnu::activate()
{
    Btn::deactivate();
    if (!Bok::exist()) {
        setVisible(false);
        return;
    }
    live = true;
    // It listens once it has come into view, 2 s on, and then wobbles once.
    Fx::popInYellow(this, 2, [this] {
        if (!live || !onCurrentScreen(this))
            return;
        Btn::activate();
        Anm::rotate(this, true, 10, 1);
    });
}

void BBokMnu::deactivate()
{
    live = false;
    Anm::rotate(this, false);
    Btn::deactivate();
}

void BBokMnu::act()
{
    // A bookmark is used once: it is emptied before the reader opens.
    Sel::chpNum = Bok::getChp();
    Sel::verNum = Bok::getVer();
    Bok::reset();
    Mov::fwd(Pge::P_Shw);
}

// The news badge.

BNws::BNws(Clip* banner, Clip* title, QGraphicsItem* parent) : Btn(parent), nwsCvr(banner), nwsTtl(title)
{
    setArt(QStringLiteral("bNws"));
    setVisible(false);
}

void BNws::show()
{
    // Also while home itself is still hidden, loading its table.
    if (isVisibleTo(parentItem()))
        return;
    Btn::init();
    activate();
    Fx::popInFlashShort(this);
}

void BNws::activate()
{
    Anm::rotate(this, true, 10, 3);
    nwsTtl->gotoAndStop(fa() ? Lng::FA : Lng::EN);
    nwsCvr->setVisible(false);
    Fx::fadeIn(nwsCvr, 3);
    Btn::activate();
}

void BNws::deactivate()
{
    Anm::rotate(this, false);
    Tween::stopAllOf(nwsCvr);
    nwsCvr->setVisible(false);
    Btn::deactivate();
}

void BNws::act()
{
    // The item's date marks it as read, so that it is not offered again.
    if (Nws::rawNwsAry.size() > 3)
        Fil::writeTxt(Fil::NWS, Nws::rawNwsAry[3]);
    Nws::shouldShow = false;
    Mov::fwd(Pge::P_Nws);
}

// Home.

Hme::Hme()
{
    arcTop = new Clip(this);
    arcTop->setArt(QStringLiteral("hme_arcTop"));

    const QStringList lrgTargets{Pge::P_Sel1, Pge::P_SerWrd, Pge::P_Stn, Pge::P_WrdLst};
    const QStringList smlTargets{Pge::P_Abt, Pge::P_FavLst, Pge::P_PkgLst, Pge::P_Nte};
    QList<BLrg*> lrg;
    for (int i = 0; i < 4; ++i) {
        auto* b = new BLrg(BTNS[i], lrgTargets[i], this);
        b->setPos(LRG_AT[i].x, LRG_AT[i].y);
        lrg << b;
        btns << b;
    }
    QList<BSml*> sml;
    for (int i = 0; i < 4; ++i) {
        auto* b = new BSml(BTNS[4 + i], smlTargets[i], this);
        b->setPos(SML_AT[i].x, SML_AT[i].y);
        sml << b;
        btns << b;
    }
    bSel1 = lrg[0], bSer = lrg[1], bStn = lrg[2], bWrd = lrg[3];
    bAbt = sml[0], bFav = sml[1], bCsh = sml[2], bNte = sml[3];
    bLng = new BLng(this);
    bLng->setPos(88, 52);
    btns << bLng;

    bBok = new BBok(this);
    bBok->setPos(300, 100);
    bBokMnu = new BBokMnu(this);
    bBokMnu->setPos(88, 136);

    // The news banner under the badge; its title has a look for each language.
    nwsCvr = new Clip(this);
    nwsCvr->setArt(QStringLiteral("hme_nwsCvr"));
    nwsCvr->setPos(512, 142);
    nwsCvr->setVisible(false);
    auto* title = new Clip(nwsCvr);
    title->setObjectName(QStringLiteral("textMc"));
    for (const QString& lng : {Lng::EN, Lng::FA}) {
        const int f = title->addFrame(lng);
        auto* t = kit::Label::make(nullptr, 170, 50);
        t->setPos(-85, lng == Lng::FA ? -24 : -16);
        Fnt::setFont(t, lng, lng == Lng::FA ? Fnt::TITR : Fnt::FRANKLIN, lng == Lng::FA ? 26 : 21, 0, Col::Zard_L, Aln::C);
        t->setText(lng == Lng::FA ? QStringLiteral("اطلاعیه") : QStringLiteral("Announcement"));
        // Between the ribbon's notches, clear of its edges.
        kit::FitText::fit(t, t->y(), 150, 32);
        kit::FitText::centre(t, 0);
        title->addToFrame(f, t);
    }
    bNws = new BNws(nwsCvr, title, this);
    bNws->setPos(512, 60);

    extMsg = new Clip(this);
    extMsg->setArt(QStringLiteral("hme_extMsg"));
    extMsg->setPos(300, 760);
    extMsg->setZValue(20);
    extMsg->setVisible(false);
    auto* note = kit::Label::make(extMsg, 440, 50);
    note->setPos(-220, -33);
    Fnt::setFont(note, Lng::FA, Fnt::TITR, 28, 0, Col::Zard_L, Aln::C);
    note->setText(EXIT_TEXT);
    auto* line = kit::Label::make(extMsg, 440, 30);
    line->setPos(-220, 3);
    Fnt::setFont(line, Lng::EN, Fnt::FRANKLIN, 17, 0, Col::Zard_M, Aln::C);
    line->setText(EXIT_LINE);
}

void Hme::opening()
{
    // The news is fetched at every opening of home; the badge shows what it finds. The fetch
    // starts once home is drawn: the first request sets up the network, which takes a few
    // milliseconds that the first picture need not wait for.
    Timer::singleShot(NEWS_AFTER_MS, this, [] { Nws::download(); });
    Stt::run(QStringLiteral("home"));
}

void Hme::setData()
{
    // Before the entry: the menu is transparent, the large buttons wait at the top and the
    // small ones at one point at the bottom.
    for (int i = 0; i < 8; ++i)
        btns[i]->setOpacity(0);
    for (int i = 0; i < 4; ++i)
        btns[i]->setY(LRG_FROM_Y);
    for (int i = 4; i < 8; ++i)
        btns[i]->setPos(SML_FROM.x, SML_FROM.y);
    bBok->mrk->setVisible(false);
}

void Hme::activated()
{
    // The large buttons drop into a column; 0.9 of the way through, the small ones spread from
    // their point into an arc.
    const int ms = int(Anm::PGE * 1000 + 0.5);
    const int delay = int(0.9 * Anm::PGE * 1000 + 0.5);
    QList<QAbstractAnimation*> all;
    for (int i = 0; i < 4; ++i)
        all << Tween::par({Tween::to(btns[i], "alpha", 1.0, ms, BACK), Tween::to(btns[i], "y", LRG_AT[i].y, ms, BACK)});
    for (int i = 0; i < 4; ++i)
        all << Tween::seq({Tween::wait(delay),
                           Tween::par({Tween::to(btns[4 + i], "alpha", 1.0, ms, BACK), Tween::to(btns[4 + i], "x", SML_AT[i].x, ms, BACK),
                                       Tween::to(btns[4 + i], "y", SML_AT[i].y, ms, BACK)})});
    Tween::play(Tween::par(all), this, [this] { entryEnded(); });
}

void Hme::entryEnded()
{
    if (App::thsPge() != this)
        return;
    entryDone = true;
    for (Btn* b : btns)
        b->init();
    bNws->init();
    bBok->init();
    bBokMnu->init();
    // No followed verse references are left to return along.
    Sel::chpAry.clear();
    Sel::verAry.clear();
    Sel::vayAry.clear();
    for (Btn* b : btns)
        b->activate();
    bBok->activate();
    bBokMnu->activate();
    updateNews();
}

void Hme::update(bool)
{
    for (Btn* b : btns)
        b->update();
}

void Hme::updateNews()
{
    if (Nws::shouldShow)
        bNws->show();
}

// Also before home itself shows: the back key can come while its table loads.
bool Hme::exitShowing() const { return extMsg->isVisibleTo(this); }

void Hme::hardBck()
{
    if (exitShowing()) {
        if (App::i)
            App::i->exit();
        return;
    }
    extMsg->setOpacity(0);
    extMsg->setVisible(true);
    exitRun = Tween::play(Tween::seq({Tween::to(extMsg, "alpha", 1.0, 200), Tween::wait(EXIT_MS - 400), Tween::to(extMsg, "alpha", 0.0, 200)}),
                          extMsg, [this] { extMsg->setVisible(false); });
}

void Hme::closing()
{
    for (Btn* b : btns)
        b->deactivate();
    bNws->deactivate();
    bBok->deactivate();
    bBokMnu->deactivate();
}

}
