/*
 * Builds a stage-sized cover with one text frame for each interface language, and switches it on
 * and off by visibility alone.
 */
#include "app/_loading/Loading.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextField.h"

Loading::Loading(QGraphicsItem* parent) : Clip(parent)
{
    setBox(QRectF(0, 0, Stage::W, Stage::H));
    // Each frame is named by its language code, which is how show() finds the right one from
    // Stn::lng.
    for (const QString& lng : {Lng::FA, Lng::EN}) {
        const int f = addFrame(lng, QStringLiteral("loading"));
        auto* t = new TextField();
        t->setWidth(Stage::W);
        t->setPos(0, 460);
        Fnt::setFont(t, lng, Fnt::TIMES, 55, 0, Col::Siah_M, Aln::C);
        t->setText(QStringLiteral("Loading..."));
        addToFrame(f, t);
    }
    gotoAndStop(1);
}

void Loading::show()
{
    gotoAndStop(Stn::lng);
    setVisible(true);
}

void Loading::hide() { setVisible(false); }
