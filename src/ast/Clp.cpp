/*
 * Replaces the clipboard's content, or does nothing without a clipboard.
 */
#include "ast/Clp.h"
#include <QClipboard>
#include <QGuiApplication>

void Clp::copy(const QString& text)
{
    QClipboard* c = QGuiApplication::clipboard();
    if (!c)
        return;
    c->clear();
    c->setText(text);
}
