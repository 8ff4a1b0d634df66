/*
 * Ties the package store, the paged list, the download panel, the delete question and the footer
 * together as one screen. Touching a row copies its folder into the Sel fields, and the footer,
 * the panel and the question work from those. Selecting or paging then calls update, which brings
 * the parts back in line with Store::sel. setData reads the folders before it hands their count to
 * the list. Inside this namespace Pkg is the panel, so the store goes by the name Store.
 */
#include "app/pkgLst/PkgLst.h"
#include "app/App.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "app/kit/Hdr.h"
#include "app/kit/Notice.h"
#include "app/kit/PagedList.h"
#include "app/kit/PopBtn.h"
#include "app/kit/YesNo.h"
#include "app/pkgLst/BItm.h"
#include "app/pkgLst/Ftr.h"
#include "app/pkgLst/pkg/Pkg.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Hlp.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Pkg.h"
#include "ast/Sel.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "plat/Tween.h"

namespace pkgLst {

namespace {
using Store = ::Pkg;
const QString ID = QStringLiteral("pkgLst");

QString txt(const QStringList& path) { return Dta::get(ID, path); }
}

PkgLst::PkgLst()
{
    hdr = new kit::Hdr(this);
    itm = new PagedList(PagedList::SelectOn::Tap, [](int n, QGraphicsItem* p) { return new BItm(n, p); },
                        PagedList::ROWS, this);
    itm->setPos(300, 520);
    itm->bind(&Store::pge, &Store::sel);
    bdyMsg = new kit::Notice(this);
    bdyMsg->setPos(300, 450);
    bdyMsg->ttl->setSize(540, 80);
    bdyMsg->ttl->setPos(-270, -200);
    // Down to the footer, for the English text's eight lines; a Persian line's first letter
    // reaches a little past its start.
    bdyMsg->det->setSize(540, 470);
    bdyMsg->det->setPos(-270, -100);
    bdyMsg->det->setInnerMargins(3, 0, 3, 0);
    bdyMsg->setDetail(Col::Zersh_H, 38);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
    msg = new YesNo(this);
    msg->setPos(300, 500);
    msg->setZValue(20);
    pkg = new Pkg(this);
    pkg->setZValue(10);

    // Until the help page has been seen, a touch shows it and answers false before any Sel field
    // is written. An index outside the list also answers false, so the Sel fields describe a real
    // folder.
    itm->onTouch = [](PagedListRow* row, int i) {
        if (!Hlp::isSeen(ScreenHlp::SAV_OPEN)) {
            if (PkgLst* s = current())
                (new ScreenHlp())->show(s, ScreenHlp::SAV_OPEN);
            return false;
        }
        if (i < 0 || i >= Store::lst.size())
            return false;
        const Store::Folder& f = Store::lst[i];
        Sel::pkgFilNme = f.name;
        Sel::pkgNum = f.chp;
        Sel::thsPkgTyp = f.kind;
        const QString det = static_cast<BItm*>(row)->detail(i);
        const int open = int(det.indexOf('('));
        // The kind's name is what the detail text holds in its parentheses: for "Name (abc)", open
        // is 5 and the size 10, so mid(6, 3) gives "abc". Without a parenthesis it is empty.
        Sel::pkgFilTyp = open >= 0 && det.size() - open - 2 >= 0 ? det.mid(open + 1, det.size() - open - 2) : QString();
        Sel::pkgIsSsn = f.kind == QLatin1String("ssn");
        // The download panel then starts with the kind of the touched package. An "ssn" folder
        // leaves the kind as it was.
        if (!Sel::pkgIsSsn)
            Store::dwnTyp = f.kind == QLatin1String("taf") ? Snd::TYPE_TAF : Snd::TYPE_VER;
        return true;
    };
    itm->onSelect = [this](PagedListRow*, int) { update(); };
    itm->onPage = [this](unsigned) { update(); };
    for (PagedListRow* r : itm->rows) {
        auto* row = static_cast<BItm*>(r);
        // The row's number is its place on the page; openRow turns it into a list index.
        row->bOpn->onAct = [this, row] { openRow(row->number()); };
        // A double tap: the first touch selects, the second opens.
        connect(row, &Clip::dblTap, this, [this, row] {
            if (row->isVisible() && unsigned(row->number()) == Store::sel && Hlp::isSeen(ScreenHlp::SAV_OPEN))
                openRow(row->number());
        });
    }
    connect(ftr->bBck, &Clip::down, this, [] { Store::forceStop(); });
    ftr->bAdd->onAct = [this] {
        // The panel needs a chapter, and 0 means that none has been chosen yet.
        if (Sel::pkgNum == 0)
            Sel::pkgNum = 1;
        pkg->show();
    };
    ftr->bDel->onAct = [this] { ask(); };
    ftr->bWrn->onAct = [] {
        ::Hlp::thsPge = QStringLiteral("pkgLstSsn");
        Mov::fwd(Pge::P_Hlp);
    };
    msg->onAnswer = [this](bool yes) {
        // The name is taken and cleared first, so that askedFor is already empty when the removal
        // and the reopening run, whatever the answer was.
        const QString name = askedFor;
        askedFor.clear();
        if (!yes || name.isEmpty())
            return;
        Store::remPkg(name);
        Mov::reopen();
    };
    // The store asks for the panel at each use and holds no pointer to it. When another screen is
    // current it gets null, so a download that outlives this screen does not reach a panel that
    // has gone.
    Store::panel = []() -> PkgPanel* {
        PkgLst* s = current();
        return s ? s->pkg : nullptr;
    };
}

PkgLst::~PkgLst() = default;

// Null when the current page is of another class, so callers have to test it.
PkgLst* PkgLst::current() { return dynamic_cast<PkgLst*>(App::thsPge()); }

QList<Scr::Need> PkgLst::needs()
{
    return {
        {[] { return Dta::has(Dta::qrnChp); }, [] { Dta::qrnChp = Dta::readXml(QStringLiteral("qrnChp.xml")); }},
        {[] { return Dta::hasZero(Dta::pkgSizSsn); }, [] { Dta::pkgSizSsn = Dta::readLines(QStringLiteral("pkgSizSsn.txt")); }},
        {[] { return Dta::hasZero(Dta::pkgSizVer); }, [] { Dta::pkgSizVer = Dta::readLines(QStringLiteral("pkgSizVer.txt")); }},
        {[] { return Dta::has(Dta::qrnSsn); }, [] { Dta::qrnSsn = Dta::readXml(QStringLiteral("qrnSsn.xml")); }},
    };
}

void PkgLst::setData()
{
    Store::setLst();
    // An audio kind of an earlier version ("Ssn") gives the complete commentary.
    Store::dwnTyp = Stn::shwTyp == Snd::TYPE_SSN ? Snd::TYPE_TAF : Snd::TYPE_VER;
    // The size table must match dwnTyp, since the panel's label reads the size through this
    // pointer.
    Dta::pkgSiz = Store::dwnTyp == Snd::TYPE_TAF ? &Dta::pkgSizSsn : &Dta::pkgSizVer;
    hdr->setTitle(txt({QStringLiteral("ttl")}), 55, -3);
    itm->setCount(int(Store::ttlFol));
    itm->layout(Stn::lng);
    const bool fa = Stn::lng == Lng::FA;
    // Next and Previous stand in the footer.
    itm->bNxt->setPos(fa ? 120 : -120, 420);
    itm->bPrv->setPos(fa ? 230 : -230, 420);
}

QList<Prt*> PkgLst::parts() { return {msg, pkg, hdr, itm, ftr}; }

void PkgLst::initialised()
{
    bdyMsg->showIf(Store::ttlFol == 0);
    // A one-time request to open the download panel. It is cleared before the press, so a later
    // rebuild of the screen does not press Add again.
    if (Store::autoPressPlus) {
        Store::autoPressPlus = false;
        ftr->bAdd->doBtn();
    }
}

// Run after each selection and page change. It may run with the panel hidden, which the panel's
// own update allows for.
void PkgLst::update(bool)
{
    // A question about a row that is no longer the selected one goes unanswered.
    if (msg->isOpen() && (Store::sel == 0 || Sel::pkgFilNme != askedFor)) {
        askedFor.clear();
        msg->hide();
    }
    pkg->update();
    itm->update();
    // Store::sel is a row number on the page, and 0 matches no row, so at most the one selected
    // row shows its folder button.
    for (PagedListRow* r : itm->rows)
        static_cast<BItm*>(r)->showOpen(r->isVisible() && unsigned(r->number()) == Store::sel);
    bdyMsg->showIf(Store::ttlFol == 0);
    ftr->update();
}

void PkgLst::ask()
{
    if (Store::sel == 0 || msg->isOpen())
        return;
    // Remembered now, because Sel::pkgFilNme changes with the next touched row; update compares
    // the two and withdraws the question when they differ.
    askedFor = Sel::pkgFilNme;
    msg->ask(ID, {QStringLiteral("ttl"), QStringLiteral("single")});
}

void PkgLst::tapRow(int row) { itm->select(row); }

void PkgLst::openRow(int row)
{
    // The row counts within the current page, so the list has to translate it; a row with no
    // folder behind it is ignored.
    const int i = itm->indexOf(row);
    if (i < 0 || i >= Store::lst.size())
        return;
    Sel::pkgFilNme = Store::lst[i].name;
    Mov::fwd(Pge::P_PkgShw);
}

// Back undoes the topmost thing first: an open question, then the download panel, and only then
// the screen. A panel already closing does not hold the key, so a second press during its closing
// leaves the screen.
void PkgLst::hardBck()
{
    if (msg->isOpen()) {
        askedFor.clear();
        msg->hide();
        return;
    }
    if (pkg->isVisible() && !pkg->isClosing()) {
        pkg->cancel();
        return;
    }
    // Downloads are stopped before the footer's Back is pressed by code, as they are when a finger
    // goes down on it.
    Store::forceStop();
    ftr->bBck->doBtn();
}

}
