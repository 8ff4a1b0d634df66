/*
 * Makes the page menu's contents late and resets them at each activation. build and init may come
 * in either order: screenInit and the test of ttl let the second of them run initParts. update
 * clears the last choice from view only; the id in the holder stays until the next pick.
 */
#include "app/App.h"
#include "app/shw/pgeMnu/PgeMnu.h"
#include "app/shw/Shw.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pth.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace shw {

namespace {
const QString PROMPT = QStringLiteral("ttl");
// The selector's origin, so that its two columns of cells stand centred on the panel.
constexpr QPointF SELECTOR_AT(-260, -195);
constexpr qreal BTN_X = 135, BTN_Y = 218;
}

PgeMnu::PgeMnu(QGraphicsItem* parent) : Overlay(parent) { setArt(QStringLiteral("shw_pgeMnu")); }

void PgeMnu::build()
{
    // ttl stands for all the parts, which are made together, so its null test covers the buttons
    // and the selector too.
    if (ttl)
        return;
    ttl = new TextField(this);
    ttl->setWordWrap(false);
    ttl->setAutoSize(TextField::AutoSize::Center);
    // Placed at -270 by initParts, so the title is centred on the panel.
    ttl->setWidth(540);
    ttl->setAcceptedMouseButtons(Qt::NoButton);
    selector = new pgemnu::Selector(this);
    selector->setPos(SELECTOR_AT);
    bOk = new pgemnu::BOk(this);
    bCcl = new pgemnu::BCcl(this);
    bOk->setPos(BTN_X, BTN_Y);
    bCcl->setPos(-BTN_X, BTN_Y);
    if (screenInit)
        initParts();
}

PgeMnu* PgeMnu::current()
{
    auto* r = dynamic_cast<Shw*>(App::thsPge());
    return r ? r->pgeMnu : nullptr;
}

void PgeMnu::setTitle(const QString& key)
{
    ttl->setText(Dta::get(QStringLiteral("shw"), {QStringLiteral("pgeMnu"), key}));
}

void PgeMnu::init()
{
    screenInit = true;
    if (ttl)
        initParts();
}

void PgeMnu::initParts()
{
    setTitle(PROMPT);
    if (Stn::lng == Lng::FA) {
        Fnt::setFont(ttl, Fnt::TITR, 34, 0, Col::Zard_M, Aln::C);
        ttl->setPos(-270, -290);
    } else {
        Fnt::setFont(ttl, Fnt::FRANKLIN, 30, -20, Col::Zard_M, Aln::C);
        ttl->setPos(-270, -300);
    }
    bCcl->init();
    bOk->init();
    selector->init();
}

void PgeMnu::update(bool)
{
    if (!ttl)
        return;
    setTitle(PROMPT);
    selector->selBg->setVisible(false);
    // Being hidden also keeps OK from acting, as its act checks isShown.
    bOk->setVisible(false);
}

void PgeMnu::activate()
{
    // Harmless after opening has built the parts, and needed before the calls below use them.
    build();
    update();
    bCcl->activate();
    bOk->activate();
    selector->activate();
    Overlay::activate();
}

void PgeMnu::deactivate()
{
    // The parts are still null if the menu has never been opened.
    if (ttl) {
        bCcl->deactivate();
        bOk->deactivate();
        selector->deactivate();
    }
    Overlay::deactivate();
}

void PgeMnu::back() { bCcl->doBtn(); }

}
