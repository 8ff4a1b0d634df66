/*
 * Joins the file list, selector, small player, footer and delete question of one package. A tapped
 * row sets Ofl::sel, its place on the page from 1, and Ofl::fil, its file name; the selector then
 * fades in over the row, and pressing it opens the player there. While the player is open the rows
 * refuse touches and the file buttons are hidden; its onClosed brings the list and footer back.
 * Deleting and a failed playback both read the folder again before the rows are counted anew.
 */
#include "app/pkgShw/PkgShw.h"
#include "app/App.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/kit/Hdr.h"
#include "app/kit/PagedList.h"
#include "app/kit/PopBtn.h"
#include "app/kit/YesNo.h"
#include "app/pkgShw/BItm.h"
#include "app/pkgShw/Ftr.h"
#include "app/pkgShw/Player.h"
#include "ast/Anm.h"
#include "ast/Dta.h"
#include "ast/Lng.h"
#include "ast/Ofl.h"
#include "ast/Pge.h"
#include "ast/PkgPlayer.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Shr.h"
#include "ast/Snd.h"
#include "ast/Stn.h"
#include "plat/Log.h"
#include "plat/Tween.h"
#include <QFileInfo>
#include <algorithm>

namespace pkgShw {

namespace {
const QString ID = QStringLiteral("pkgShw");
QString txt(const QStringList& path) { return Dta::get(ID, path); }
}

PkgShw::PkgShw()
{
    hdr = new kit::Hdr(this);
    itm = new PagedList(PagedList::SelectOn::Tap, [](int n, QGraphicsItem* p) { return new BItm(n, p); },
                        PagedList::ROWS, this);
    itm->setPos(300, 520);
    // The list works on these two variables directly, so clearing Ofl::sel elsewhere in this class
    // also clears the list's choice.
    itm->bind(&Ofl::pge, &Ofl::sel);
    selector = new Clip(itm);
    selector->setArt(QStringLiteral("pkgShw_selector"));
    selector->setVisible(false);
    selector->setZValue(5);
    selPly = new Clip(selector);
    selPly->setArt(QStringLiteral("shw_playerPly"));
    selPly->setAcceptedMouseButtons(Qt::NoButton);
    player = new Player(itm);
    player->setZValue(6);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
    msg = new YesNo(this);
    msg->setPos(300, 500);
    msg->setZValue(20);

    // The index runs over the whole list, while Ofl::sel is a row of the page. An index outside
    // the list leaves an empty name. An open question is withdrawn, since it was asked about the
    // file chosen before.
    itm->onSelect = [this](PagedListRow*, int i) {
        Ofl::fil = i >= 0 && i < Ofl::lst.size() ? Ofl::lst[i] : QString();
        showSelector(true);
        ftr->update();
        if (msg->isOpen()) {
            askedFor.clear();
            msg->hide();
        }
    };
    // A touch during playback would move the selection away from the row the player lies over.
    itm->onTouch = [this](PagedListRow*, int) { return !player->isOpen(); };
    itm->onPage = [this](unsigned) {
        showSelector(false);
        ftr->update();
        if (msg->isOpen()) {
            askedFor.clear();
            msg->hide();
        }
    };
    connect(selector, &Clip::down, this, [this] { startPlay(); });
    // Clearing the selection also tells Player::report() that the end of playback was wanted.
    player->onStop = [this] {
        Ofl::sel = 0;
        ftr->update();
    };
    player->onClosed = [this] {
        othersOn(true);
        itm->showSelection();
        ftr->update();
        itm->update();
    };
    player->onFailed = [this](const QString& why) { failed(why); };

    connect(ftr->bBck, &Clip::down, this, [] { PkgPlayer::destroy(); });
    connect(hdr->bHlp, &Clip::down, this, [] { PkgPlayer::destroy(); });
    ftr->bDel->onAct = [this] { ask(); };
    // The press only records the audio kind for the reader; select() sets the verse and moves on.
    // A package of another kind leaves both values as they were.
    connect(ftr->bSel, &Clip::down, this, [] {
        if (Ofl::sel == 0)
            return;
        if (Sel::thsPkgTyp == QLatin1String("taf")) {
            Stn::shwTyp = Snd::TYPE_TAF;
            Sel::shwTypSet = true;
        } else if (Sel::thsPkgTyp == QLatin1String("ver")) {
            Stn::shwTyp = Snd::TYPE_VER;
            Sel::shwTypSet = true;
        }
    });
    ftr->bSel->onAct = [this] { select(); };
    ftr->bShr->onAct = [this] { share(); };
    msg->onAnswer = [this](bool yes) {
        // The name is taken and cleared first, so one question can delete one file at most. It is
        // looked up again because the list may have changed since the question was asked.
        const QString name = askedFor;
        askedFor.clear();
        if (!yes || name.isEmpty() || !Ofl::lst.contains(name))
            return;
        Ofl::remFil(Ofl::folder() + name);
        Ofl::setLst();
        itm->setCount(int(Ofl::ttlFil));
        ftr->update();
        itm->update();
        showSelector(false);
    };
    // The hook captures this screen, so closing() and the destructor clear it; it does nothing
    // while another page is current.
    Ofl::ftrUpdate = [this] {
        if (current() == this)
            ftr->update();
    };
}

PkgShw::~PkgShw()
{
    Ofl::ftrUpdate = nullptr;
}

PkgShw* PkgShw::current() { return dynamic_cast<PkgShw*>(App::thsPge()); }

// Without a chosen file the path is empty, not the bare folder.
QString PkgShw::chosenPath() { return Ofl::fil.isEmpty() ? QString() : Ofl::folder() + Ofl::fil; }

QList<Scr::Need> PkgShw::needs()
{
    // Held already when the saved-package list opened this screen.
    return {{[] { return Dta::has(Dta::qrnChp); }, [] { Dta::qrnChp = Dta::readXml(QStringLiteral("qrnChp.xml")); }}};
}

// The list is read before its count is passed on. Next, Previous and the selector's play sign swap
// sides in Persian: Next stands at 160 there and at -160 otherwise.
void PkgShw::setData()
{
    Ofl::setLst();
    hdr->setTitle(txt({QStringLiteral("ttl")}), 55, -3);
    itm->setCount(int(Ofl::ttlFil));
    itm->layout(Stn::lng);
    const bool fa = Stn::lng == Lng::FA;
    itm->bNxt->setPos(fa ? 160 : -160, 420);
    itm->bPrv->setPos(fa ? 250 : -250, 420);
    selPly->setPos(fa ? -250 : 250, 0);
}

QList<Prt*> PkgShw::parts() { return {msg, hdr, itm, ftr}; }

void PkgShw::closing()
{
    // This ends the player without a fade, so onClosed does not run on a screen that is being
    // left.
    player->deactivate();
    Ofl::ftrUpdate = nullptr;
}

void PkgShw::update(bool)
{
    itm->update();
    ftr->update();
}

void PkgShw::showSelector(bool on)
{
    // A running fade is stopped first; otherwise the end of an earlier fade-out could hide a
    // selector just shown again.
    Tween::stopAllOf(selector);
    if (!on || Ofl::sel == 0) {
        if (!selector->isVisible())
            return;
        // Touch goes at once, so the fading selector cannot start the player.
        selector->setTouch(false);
        Tween::play(Tween::to(selector, "alpha", 0.0, Anm::ms(1)), selector, [this] { selector->setVisible(false); });
        return;
    }
    // Row 1 is rows[0], hence the subtraction; the check for 0 above keeps the index from going
    // below the first row.
    const qreal y = itm->rows[int(Ofl::sel) - 1]->y();
    selector->setVisible(true);
    selector->setTouch(true);
    selector->setOpacity(0);
    Tween::play(Tween::par({Tween::to(selector, "y", y, Anm::ms(1)), Tween::to(selector, "alpha", 1.0, Anm::ms(1))}),
                selector);
}

void PkgShw::othersOn(bool on)
{
    for (PagedListRow* r : itm->rows) {
        // The chosen row keeps its look under the player. After Stop the selection is 0, so no row
        // is skipped when they are turned on again.
        if (!r->isVisible() || unsigned(r->number()) == Ofl::sel)
            continue;
        r->setOpacity(on ? 1.0 : 0.5);
        if (on)
            r->activate();
        else
            r->deactivate();
    }
}

void PkgShw::startPlay()
{
    // The selection must outlast this method: it gives the player's place and the file, and
    // report() reads it to tell a failure from a normal end.
    if (Ofl::sel == 0 || player->isOpen())
        return;
    othersOn(false);
    ftr->hideChoice();
    itm->bNxt->setVisible(false);
    itm->bNxt->deactivate();
    itm->bPrv->setVisible(false);
    itm->bPrv->deactivate();
    player->setPos(0, itm->rows[int(Ofl::sel) - 1]->y());
    showSelector(false);
    player->open(chosenPath());
}

void PkgShw::failed(const QString& why)
{
    // The path is logged before the list is read again.
    qCWarning(lcFile).noquote() << QStringLiteral("package file not played (%1): %2").arg(why, chosenPath());
    // The player stops listening before the playback ends, so its own end report is not
    // taken for another failure.
    Ofl::sel = 0;
    player->close();
    PkgPlayer::destroy();
    // The list as the folder now holds it.
    Ofl::setLst();
    itm->setCount(int(Ofl::ttlFil));
    (new Toast())->show(this, txt({QStringLiteral("toast"), QStringLiteral("playError")}));
}

void PkgShw::ask()
{
    if (Ofl::sel == 0 || msg->isOpen())
        return;
    // The name is kept apart from Ofl::fil, so the answer applies to the file the question was
    // asked about.
    askedFor = Ofl::fil;
    msg->ask(ID, {QStringLiteral("ttl"), QStringLiteral("single")});
}

void PkgShw::select()
{
    if (Ofl::fil.isEmpty())
        return;
    // A part that is not a number comes back as 0 and is raised to 1. The chapter is settled first
    // because it sets the highest verse: verse 9 in a chapter of 7 becomes 7. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires.
    Sel::chpNum = std::clamp(BItm::chapterOf(Ofl::fil), 1u, Qrn::CHAPTERS);
    Sel::verNum = std::clamp(BItm::verseOf(Ofl::fil), 1u, std::max(1u, Qrn::ttlVer(Sel::chpNum)));
    Mov::fwd(Pge::P_Shw);
}

void PkgShw::share()
{
    if (Ofl::fil.isEmpty())
        return;
    if (Shr::isSupported)
        Shr::shareMp3(QFileInfo(chosenPath()).absoluteFilePath(), Ofl::fil);
    else
        (new Toast())->show(this, txt({QStringLiteral("toast"), QStringLiteral("notSupported")}));
}

void PkgShw::hardBck()
{
    // With the question open, Back only withdraws it; the next Back ends playback and leaves.
    if (msg->isOpen()) {
        askedFor.clear();
        msg->hide();
        return;
    }
    PkgPlayer::destroy();
    ftr->bBck->doBtn();
}

}
