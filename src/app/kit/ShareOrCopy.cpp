/*
 * Sharing ends the call with no toast or log; the copy path reads the clipboard back and compares
 * it with the text, which decides between the toast and a log line.
 */
#include "app/kit/ShareOrCopy.h"
#include "app/Scr.h"
#include "app/_toast/Toast.h"
#include "ast/Clp.h"
#include "ast/Shr.h"
#include "plat/Log.h"
#include <QClipboard>
#include <QGuiApplication>

namespace kit {

void ShareOrCopy::run(Scr* on, const QString& text, const QString& copied, const QString& what)
{
    if (Shr::isSupported) {
        Shr::shareTxt(text);
        return;
    }
    Clp::copy(text);
    const QClipboard* c = QGuiApplication::clipboard();
    if (c && c->text() == text) {
        if (on)
            (new Toast())->show(on, copied);
    } else {
        qCWarning(lcShare).noquote() << QStringLiteral("Copy ERR! the clipboard did not take ") + what;
    }
}

}
