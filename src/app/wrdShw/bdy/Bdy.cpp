/*
 * Lays out the commentary and four boards for the interface language, and turns a double tap on
 * the commentary into a share. The constructor creates the parts without texts; init fills them
 * from the `Sel` fields, which have to be set by then. The tap counts only between activate and
 * deactivate, which `listening` keeps track of.
 */
#include "app/wrdShw/bdy/Bdy.h"
#include "app/kit/Board.h"
#include "app/kit/LongText.h"
#include "app/wrdShw/WrdShw.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace wrdShw {

namespace {
const QRectF WINDOW(19, 420, 562, 450); // the commentary's window
}

Bdy::Bdy(QGraphicsItem* parent) : Prt(parent)
{
    sharh = new kit::LongText(WINDOW.width(), WINDOW.height(), this);
    sharh->setPos(WINDOW.topLeft());
    brdRoot = new kit::Board(this);
    brdTotal = new kit::Board(this);
    brdSimilar = new kit::Board(this);
    brdVerse = new kit::Board(this);
    // The screen is looked up at the moment of the tap; if the current page is of another type,
    // the lookup gives null and nothing is shared.
    connect(sharh->tlfText, &TextField::doubleClicked, this, [this](int) {
        if (listening)
            if (WrdShw* s = WrdShw::current())
                s->share();
    });
}

void Bdy::init()
{
    const bool fa = Stn::lng == Lng::FA;
    const QString id = Pge::P_WrdShw;
    const auto cap = [&id](const QString& b) { return Dta::get(id, {QStringLiteral("lbl"), b}); };
    // The commentary, then the boards in reading order: root and count, related word and verse.
    sharh->tlfText->setSelectable(false);
    Fnt::setFont(sharh->tlfText, fa ? Fnt::ZAR : Fnt::FRANKLIN, fa ? 44 : 32, fa ? 0 : -13, Col::Siah_H, Aln::J, 57,
                 true);
    sharh->setText(Sel::wrdSha + QStringLiteral("\n"));
    // The two columns swap with the language: the root board stands at 443 with FA and at 157
    // otherwise, with the count board in the opposite column.
    const qreal right = 443, left = 157;
    brdRoot->setPos(fa ? right : left, 200);
    brdTotal->setPos(fa ? left : right, 200);
    brdSimilar->setPos(fa ? right : left, 340);
    brdVerse->setPos(fa ? left : right, 340);
    brdRoot->set(cap(QStringLiteral("brdRoot")), Sel::wrdRut);
    brdTotal->set(cap(QStringLiteral("brdTotal")), Sel::wrdTtl);
    brdSimilar->set(cap(QStringLiteral("brdSimilar")), Sel::wrdSim);
    brdVerse->set(cap(QStringLiteral("brdVerse")), Sel::wrdVer);
    for (kit::Board* b : {brdRoot, brdTotal, brdSimilar, brdVerse})
        b->init();
    kit::Board::fitTogether({brdRoot, brdTotal, brdSimilar, brdVerse});
}

void Bdy::activate()
{
    sharh->activate();
    // Selectable while active, so that a double tap picks the text.
    sharh->tlfText->setSelectable(true);
    listening = true;
}

void Bdy::deactivate()
{
    // Cleared before the rest, so that a double tap no longer shares once the shutdown has begun.
    listening = false;
    sharh->tlfText->setSelectable(false);
    sharh->deactivate();
}

}
