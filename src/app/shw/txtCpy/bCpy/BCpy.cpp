#include "app/App.h"
#include "app/shw/txtCpy/bCpy/BCpy.h"
#include "app/shw/txtCpy/TxtCpy.h"
#include "ast/Clp.h"
#include "ast/Dta.h"
#include "ast/Pth.h"
#include "app/Scr.h"
#include "ast/Shr.h"
#include "plat/Log.h"
#include "app/_toast/Toast.h"
#include <QClipboard>
#include <QGuiApplication>

namespace shw {

namespace {
// Whether the clipboard now holds the text.
bool onClipboard(const QString& text)
{
    const QClipboard* c = QGuiApplication::clipboard();
    return c && c->text() == text;
}
}

void BCpy::act()
{
    // Nothing goes out from a dialog that is closing, or while Share is hidden: the button
    // acts only while it listens.
    const QString text = TxtCpy::shareText();
    if (Shr::isSupported) {
        Shr::shareTxt(text);
    } else {
        Clp::copy(text);
        // The notice is the only confirmation, so it shows only when the copy took.
        if (onClipboard(text)) {
            QGraphicsItem* screen = App::thsPge();
            if (!screen)
                screen = dlg->topLevelItem();
            (new Toast())->show(screen, Dta::get(QStringLiteral("shw"), {QStringLiteral("toast"), QStringLiteral("copy")}));
        } else {
            qCWarning(lcShare).noquote() << QStringLiteral("Copy ERR! the clipboard did not take the verse's text");
        }
    }
    dlg->hide();
}

}
