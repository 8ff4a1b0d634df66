/*
 * Shows the favourites as a paged list with one selectable row, and deletes entries singly or all
 * together. Page, selection and entries live in the shared Fav state, to which the list control is
 * bound. fitData brings that state into range before the layout, and update then redraws rows,
 * notice and footer from it. Both deletions change Fav, announce a failed save and reopen the
 * screen.
 */
#include "app/favLst/FavLst.h"
#include "app/App.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/favLst/bdy/BItm.h"
#include "app/favLst/ftr/Ftr.h"
#include "app/kit/Hdr.h"
#include "app/kit/Notice.h"
#include "app/kit/PagedList.h"
#include "app/kit/YesNo.h"
#include "ast/Dta.h"
#include "ast/Fav.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"

namespace favLst {

FavLst::FavLst()
{
    hdr = new kit::Hdr(this);
    itm = new PagedList(PagedList::SelectOn::Down, [](int n, QGraphicsItem* p) { return new BItm(n, p); },
                        PagedList::ROWS, this);
    itm->setPos(Stage::W / 2, 135 + 4.5 * 78); // the first row's middle at 135
    itm->bind(&Fav::pge, &Fav::sel);
    bdyMsg = new kit::Notice(this);
    bdyMsg->setPos(Stage::W / 2, 430);
    bdyMsg->ttl->setSize(540, 80);
    bdyMsg->ttl->setAutoSize(TextField::AutoSize::Center);
    bdyMsg->ttl->setPos(-270, -150);
    bdyMsg->det->setSize(520, 300);
    bdyMsg->det->setAutoSize(TextField::AutoSize::Center);
    bdyMsg->det->setPos(-260, -50);
    bdyMsg->setUnder(true);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
    msg = new YesNo(this);
    msg->setPos(Stage::W / 2, Stage::H / 2);
    msg->setZValue(100);

    itm->onTouch = [](PagedListRow*, int index) {
        // filIdx is unsigned, so a negative index is raised to 0 instead of wrapping to a huge
        // number.
        Fav::filIdx = unsigned(std::max(0, index));
        return true;
    };
    itm->onSelect = [this](PagedListRow* r, int) {
        auto* b = static_cast<BItm*>(r);
        // The footer's Select button hands these two to the reader, so they must be stored at each
        // selection.
        Fav::chpNum = b->chp;
        Fav::verNum = b->ver;
        update();
    };
    itm->onPage = [this](unsigned) { update(); };
    for (PagedListRow* r : itm->rows)
        static_cast<BItm*>(r)->bDel->onAct = [this] { delSelected(); };
    ftr->bDel->onAct = [this] { msg->ask(Pge::P_FavLst, {QStringLiteral("ttl")}); };
    msg->onAnswer = [this](bool yes) {
        if (yes)
            delAll();
    };
}

FavLst* FavLst::current() { return dynamic_cast<FavLst*>(App::thsPge()); }

BItm* FavLst::row(int number) const
{
    // Row numbers count from 1, so row 1 is rows[0]; a number outside the page gives null.
    return number >= 1 && number <= int(itm->rows.size()) ? static_cast<BItm*>(itm->rows[number - 1]) : nullptr;
}

QList<Scr::Need> FavLst::needs()
{
    return {{[] { return Dta::has(Dta::qrnChp); }, [] { Dta::qrnChp = Dta::readXml(QStringLiteral("qrnChp.xml")); }}};
}

void FavLst::fitData()
{
    Fav::sel = 0;
    if (!Fav::lst.isEmpty() && Fav::lst.first().isEmpty())
        Fav::lst.clear();
    // Pages count from 1. With ten rows a page, page 3 starts at entry 21, so a list of 20 entries
    // steps back to page 2.
    if (Fav::pge == 0)
        Fav::pge = 1;
    // Back to the last page that holds an entry (page 1 for none); signed, so nothing wraps.
    while (Fav::pge > 1 && (qint64(Fav::pge) - 1) * PagedList::ROWS + 1 > qint64(Fav::lst.size()))
        --Fav::pge;
}

void FavLst::setData()
{
    fitData();
    hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 55, -3);
    const bool fa = Stn::lng == Lng::FA;
    itm->layout(Stn::lng);
    // Next and Previous stand in the footer, between Delete all and Select.
    itm->bPrv->setPos(itm->mapFromItem(ftr, QPointF(Stage::mirrorX(282, fa), 60)));
    itm->bNxt->setPos(itm->mapFromItem(ftr, QPointF(Stage::mirrorX(392, fa), 60)));
}

QList<Prt*> FavLst::parts() { return {msg, hdr, itm, ftr}; }

void FavLst::initialised() { update(); }

void FavLst::update(bool)
{
    itm->setCount(int(Fav::lst.size()));
    itm->update();
    // Row numbers start at 1, so a selection of 0 matches no row and hides every delete button.
    for (PagedListRow* r : itm->rows)
        static_cast<BItm*>(r)->showDel(r->isVisible() && unsigned(r->number()) == Fav::sel);
    bdyMsg->showIf(Fav::lst.isEmpty());
    ftr->update();
}

void FavLst::saveFailed()
{
    const QString text = Dta::get(name, {QStringLiteral("toast"), QStringLiteral("saveErr")});
    // Queued, so the toast is made after the running handler has returned, and thus after the
    // reopen call that follows in both deletions. The text is fetched beforehand and captured by
    // value, so nothing here depends on this screen still existing.
    QMetaObject::invokeMethod(
        App::i,
        [text] {
            if (Scr* s = App::thsPge())
                (new Toast())->show(s, text);
        },
        Qt::QueuedConnection);
}

bool FavLst::delSelected()
{
    // The selection is a row number on the page; indexOf turns it into a place in the whole list,
    // and -1 stands for no selection.
    const qsizetype i = Fav::sel == 0 ? -1 : qsizetype(itm->indexOf(int(Fav::sel)));
    if (i < 0 || i >= Fav::lst.size())
        return false;
    Fav::rem(Fav::lst.at(i));
    const bool ok = Fav::saveAndSet();
    if (!ok)
        saveFailed();
    Mov::reopen();
    return ok;
}

void FavLst::delAll()
{
    if (!Fav::clr())
        saveFailed();
    Mov::reopen();
}

void FavLst::hardBck()
{
    // An open question takes the key first and is only closed, with nothing deleted; otherwise the
    // key acts as the footer's Back.
    if (msg->isOpen()) {
        msg->hide();
        return;
    }
    ftr->bBck->doBtn();
}

}
