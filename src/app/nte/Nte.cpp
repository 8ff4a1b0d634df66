#include "app/nte/Nte.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/_toast/Toast.h"
#include "app/kit/Hdr.h"
#include "app/nte/ftr/Ftr.h"
#include "ast/Dta.h"
#include "ast/Fil.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "ast/StgTxt.h"
#include "plat/Stage.h"
#include "plat/TextInput.h"
#include <QPointer>

namespace nte {

Nte::Nte()
{
    hdr = new kit::Hdr(this);
    ftr = new Ftr(this);
    ftr->setPos(0, 880);
}

Nte::~Nte()
{
    if (made && StgTxt::txtFld == made)
        StgTxt::txtFld = nullptr;
    delete fld.data();
}

Nte* Nte::current() { return dynamic_cast<Nte*>(App::thsPge()); }

void Nte::setData() { hdr->setTitle(Dta::get(name, {QStringLiteral("ttl")}), 43, -3); }

QList<Prt*> Nte::parts() { return {hdr, ftr}; }

QList<Prt*> Nte::activeParts() { return {ftr, hdr}; }

void Nte::initialised() { makeInputText(); }

QRectF Nte::fieldRect() { return QRectF(0.075 * Stage::W, 0.145 * Stage::H, 0.85 * Stage::W, 0.47 * Stage::H); }

void Nte::placeField()
{
    if (!fld || !Main::i)
        return;
    const QRectF inScene = App::i ? App::i->mapRectToScene(fieldRect()) : fieldRect();
    fld->setViewport(Main::i->viewportTransform().mapRect(inScene).toRect());
}

void Nte::makeInputText()
{
    delete fld.data();
    fld = new TextInput();
    fld->setPixelSize(int(StgTxt::fntSizDgt));
    const bool fa = Stn::lng == Lng::FA;
    fld->setLang(Stn::lng);
    fld->setAlign(fa ? TextInput::Align::Right : TextInput::Align::Left);
    if (Main::i)
        fld->attach(Main::i);
    // The window's size changes: the field keeps to its place in the app.
    // Queued: the view sets its scale to the new size after its viewport has been resized.
    connect(fld, &TextInput::hostResized, fld, [this] { placeField(); }, Qt::QueuedConnection);
    placeField();
    fld->setText(StgTxt::txt);
    StgTxt::txtFld = fld;
    made = fld;
    // The note in memory follows the typing, so that going to the background keeps it.
    connect(fld, &QTextEdit::textChanged, fld, [f = fld.data()] { StgTxt::txt = f->text(); });
    ftr->field = fld;
}

bool Nte::saveNote()
{
    if (auto* f = qobject_cast<TextInput*>(StgTxt::txtFld))
        StgTxt::txt = f->text();
    if (Fil::writeTxt(Fil::NTE, StgTxt::txt))
        return true;
    // The toast goes on the screen that comes next, once it is there.
    const QString msg = Dta::get(QStringLiteral("nte"), {QStringLiteral("toast"), QStringLiteral("saveErr")});
    QMetaObject::invokeMethod(
        App::i,
        [msg] {
            if (Scr* s = App::thsPge())
                (new Toast())->show(s, msg);
        },
        Qt::QueuedConnection);
    return false;
}

void Nte::closing()
{
    saveNote();
    if (made && StgTxt::txtFld == made)
        StgTxt::txtFld = nullptr;
    if (fld)
        fld->remove();
}

void Nte::hardBck() { ftr->bBck->doBtn(); }

}
