#include "BCpy.h"
#include "../TxtCpy.h"
#include "Clp.h"
#include "Dta.h"
#include "Pth.h"
#include "Scr.h"
#include "Shr.h"
#include "Trc.h"
#include "_toast/Toast.h"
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

void BCpy::doBtn()
{
    // Nothing goes out from a dialog that is closing, or while Share is hidden.
    if (!isActive())
        return;
    const QString text = TxtCpy::shareText();
    if (Shr::isSupported) {
        Shr::shareTxt(text);
    } else {
        Clp::copy(text);
        // The notice is the only confirmation, so it shows only when the copy took.
        if (onClipboard(text)) {
            QGraphicsItem* screen = Pth::thsPge();
            if (!screen)
                screen = dlg->topLevelItem();
            (new Toast())->show(screen, Dta::get(QStringLiteral("shw"), {QStringLiteral("toast"), QStringLiteral("copy")}));
        } else {
            Trc::log(QStringLiteral("Copy ERR! the clipboard did not take the verse's text"));
        }
    }
    dlg->hide();
}

}
