#include "app/shw/bdy/player/Player.h"
#include "app/shw/bdy/car/Car.h"
#include "app/shw/bdy/car/PlayPause.h"
#include "ast/Dwn.h"
#include "ast/Snd.h"
#include "plat/Stage.h"

namespace shw {

namespace {
// The states of the table's columns.
constexpr int K = kit::Looks<Player::Look>::KEEP;
constexpr int OFF = 0, ON = 1;      // hidden or shown; the slider dimmed or running
constexpr int PLAY = 0, PAUSE = 1;  // the icons of both play/pause buttons
}

Player::Player(QGraphicsItem* parent)
    : Prt(parent), brd(new Brd(this)), brdCvr(new BrdCvr(this)), topCvr(new TopCvr(this)), btnStt(new BtnStt(this)),
      btnBck(new BtnBck(this))
{
    setPos(0, Y);
    setBox(QRectF(0, 0, Stage::W, 120));
    // The board and its covers scale about the panel's middle.
    for (Clip* c : QList<Clip*>{brd, brdCvr, topCvr})
        c->setPos(300, 60);

    // The columns, in the order they are set.
    const auto icons = [this](const QString& icon) {
        return [this, icon] {
            if (car)
                car->playPause->setIcon(icon);
            brd->plyPus->setIcon(icon);
        };
    };
    looks.column({[this] { if (car) car->hideAll(); }, [this] { if (car) car->showAll(); }});
    looks.column({[this] { brd->hide(); }, [this] { brd->show(); }});
    looks.column({[this] { brd->bar->sld->hide(); }, [this] { brd->bar->sld->show(); }});
    looks.column({[this] { brd->plyPus->hide(); }, [this] { brd->plyPus->show(); }});
    looks.column({icons(QStringLiteral("play")), icons(QStringLiteral("pause"))});
    looks.column({[this] { brdCvr->hide(); }, [this] { brdCvr->show(); }});
    looks.column({[this] { topCvr->hide(); }, [this] { topCvr->show(); }});
    // The table:         car  board slider play/pause icons  connecting idle
    looks.row(Look::Idle,        {OFF, OFF, OFF, OFF, K,     OFF, ON});
    looks.row(Look::Connecting,  {OFF, OFF, OFF, OFF, K,     ON,  OFF});
    looks.row(Look::Started,     {ON,  ON,  ON,  ON,  PAUSE, OFF, OFF});
    looks.row(Look::Playing,     {ON,  ON,  ON,  ON,  PAUSE, OFF, OFF});
    looks.row(Look::Paused,      {ON,  ON,  OFF, ON,  PLAY,  OFF, OFF});
    looks.row(Look::Stopped,     {OFF, ON,  OFF, OFF, K,     OFF, OFF});
    looks.row(Look::Fetching,    {K,   OFF, K,   K,   K,     ON,  OFF});
    looks.row(Look::Downloading, {K,   OFF, K,   K,   K,     ON,  OFF});
    looks.row(Look::Ahead,       {K,   ON,  K,   K,   K,     OFF, OFF});
    looks.row(Look::Failed,      {OFF, OFF, OFF, OFF, K,     OFF, ON});
}

std::optional<Player::Look> Player::sndLook(const QString& t, bool continuous)
{
    if (t == Snd::SND_LOAD)
        return Look::Connecting;
    if (t == Snd::SND_STARTED_TO_PLAY)
        return Look::Started;
    if (t == Snd::SND_PLAY)
        return Look::Playing;
    if (t == Snd::SND_PAUSE)
        return Look::Paused;
    if (t == Snd::SND_STOP)
        return continuous ? std::nullopt : std::optional(Look::Stopped);
    // "snd_Reset", "snd_Destroy", "snd_Error", "snd_Play_Finished" and any other text.
    return Look::Idle;
}

std::optional<Player::Look> Player::dwnLook(const QString& t, bool same, bool session)
{
    if (t == Dwn::DWN_LOAD || t == Dwn::DWN_CONNECTED)
        return same ? std::optional(Look::Fetching) : std::nullopt;
    if (t == Dwn::DWN_PROGRESS)
        return !same && session ? Look::Ahead : Look::Downloading;
    if (t == Dwn::DWN_ERROR && same)
        return Look::Failed;
    // A fetch of another verse that no session waits for (the player failed while it ran)
    // showed its percentage; once it is over nothing follows, so the idle cover comes back.
    if ((t == Dwn::DWN_SAVED || t == Dwn::DWN_ERROR) && !same && !session)
        return Look::Failed;
    return std::nullopt;
}

void Player::setLook(Look look, int percent)
{
    looks.set(look);
    if (look == Look::Downloading)
        brdCvr->setText(QString::number(percent) + QStringLiteral(" %"));
}

void Player::init()
{
    topCvr->init();
    brdCvr->init();
    brd->init();
    btnStt->init();
    btnBck->init();
}

void Player::update(bool)
{
    for (Prt* p : QList<Prt*>{topCvr, brdCvr, brd, btnStt, btnBck})
        p->update();
}

void Player::activate()
{
    if (topCvr->isVisible())
        topCvr->activate();
    else if (brdCvr->isVisible())
        brdCvr->activate();
    else if (brd->isVisible())
        brd->activate();
    // The selector's start and back, when they stand, take taps again after a maximise.
    if (btnStt->isVisible())
        btnStt->activate();
    if (btnBck->isVisible())
        btnBck->activate();
}

void Player::deactivate()
{
    for (Prt* p : QList<Prt*>{topCvr, brdCvr, brd, btnStt, btnBck})
        p->deactivate();
}

}
