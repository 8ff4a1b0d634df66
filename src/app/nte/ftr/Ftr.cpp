/*
 * Builds the notepad's button row, passes the text input on to the size and alignment buttons, and
 * shares or copies the note. The field pointer is only borrowed here.
 */
#include "app/nte/ftr/Ftr.h"
#include "app/App.h"
#include "app/Scr.h"
#include "app/_toast/Toast.h"
#include "app/nte/ftr/BDir.h"
#include "app/nte/ftr/BSiz.h"
#include "ast/Clp.h"
#include "ast/Dta.h"
#include "ast/Pge.h"
#include "ast/Shr.h"
#include "plat/TextInput.h"

namespace nte {

Ftr::Ftr(QGraphicsItem* parent) : kit::Ftr(parent)
{
    // The note is written as the screen goes.
    bBck = back(this, kit::BBck::Look::Label);
    bSiz = new BSiz(this);
    bDir = new BDir(this);
    bCpy = new Btn(this);
    bCpy->setArt(QStringLiteral("nte_bCpy"));
    bCpy->onAct = [this] { share(); };
    row({{bBck, 62}, {bSiz, 300}, {bDir, 410}, {bCpy, 520}});
}

void Ftr::init()
{
    kit::Ftr::init();
    bSiz->field = field;
    bDir->field = field;
}

void Ftr::activate()
{
    // The field may have been set or replaced since init(), so the buttons get the pointer again
    // before they listen.
    bSiz->field = field;
    bDir->field = field;
    kit::Ftr::activate();
}

void Ftr::share()
{
    // A missing field counts as an empty note.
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
    // This way out shows no toast; only the clipboard copy is confirmed by one.
    if (Shr::isSupported) {
        Shr::shareTxt(text);
        return;
    }
    Clp::copy(text);
    toast("copy");
}

}
