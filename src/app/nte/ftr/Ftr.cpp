#include "app/nte/ftr/Ftr.h"
#include "app/App.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "app/_toast/Toast.h"
#include "app/nte/ftr/BDir.h"
#include "app/nte/ftr/BSiz.h"
#include "ast/Clp.h"
#include "ast/Dta.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Shr.h"
#include "ast/Stn.h"
#include "plat/Stage.h"
#include "plat/TextInput.h"

namespace nte {

Ftr::Ftr(QGraphicsItem* parent) : Prt(parent)
{
    setBox(QRectF(0, 0, Stage::W, 120));
    bBck = new Btn(this);
    bBck->addFrame(Lng::FA, QStringLiteral("bBck_fa"));
    bBck->addFrame(Lng::EN, QStringLiteral("bBck_en"));
    // The note is written as the screen goes.
    bBck->onAct = [] { Mov::bck(); };
    bSiz = new BSiz(this);
    bDir = new BDir(this);
    bCpy = new Btn(this);
    bCpy->setArt(QStringLiteral("nte_bCpy"));
    bCpy->onAct = [this] { share(); };
}

QList<Btn*> Ftr::buttons() const { return {bBck, bSiz, bDir, bCpy}; }

void Ftr::init()
{
    const bool fa = Stn::lng == Lng::FA;
    const auto x = [fa](qreal enX) { return Stage::mirrorX(enX, fa); };
    bBck->setPos(x(62), 60);
    bSiz->setPos(x(300), 60);
    bDir->setPos(x(410), 60);
    bCpy->setPos(x(520), 60);
    bBck->gotoAndStop(Stn::lng);
    for (Btn* b : buttons())
        b->init();
    bSiz->field = field;
    bDir->field = field;
}

void Ftr::activate()
{
    bSiz->field = field;
    bDir->field = field;
    for (Btn* b : buttons())
        b->activate();
}

void Ftr::deactivate()
{
    for (Btn* b : buttons())
        b->deactivate();
}

void Ftr::share()
{
    const QString text = field ? field->text() : QString();
    Scr* s = App::thsPge();
    const auto toast = [s](const char* key) {
        if (s)
            (new Toast())->show(s, Dta::get(Pge::P_Nte, {QStringLiteral("toast"), QString::fromLatin1(key)}));
    };
    if (text.isEmpty()) {
        toast("empty");
        return;
    }
    if (Shr::isSupported) {
        Shr::shareTxt(text);
        return;
    }
    Clp::copy(text);
    toast("copy");
}

}
