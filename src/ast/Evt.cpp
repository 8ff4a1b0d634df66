/*
 * Keeps the registered handlers in one list and calls those of a named event synchronously, inside
 * send(). Each handler gets a rising id; dispatch() notes the ids that match the name and looks
 * each one up again before its call, so a handler may add or remove others while an event runs.
 */
#include "ast/Evt.h"

Evt::Dispatcher Evt::e;
QString Evt::txt;

void Evt::reset()
{
    e = Dispatcher();
    txt.clear();
}

void Evt::Dispatcher::add(const QString& name, QObject* owner, std::function<void()> fn)
{
    if (has(name, owner))
        return;
    hs.append(H{name, owner, true, QPointer<QObject>(owner), std::move(fn), ++next});
}

void Evt::Dispatcher::add(const QString& name, const void* owner, std::function<void()> fn)
{
    if (has(name, owner))
        return;
    hs.append(H{name, owner, false, {}, std::move(fn), ++next});
}

void Evt::Dispatcher::remove(const QString& name, const void* owner)
{
    hs.removeIf([&](const H& h) { return h.name == name && h.owner == owner; });
}

bool Evt::Dispatcher::has(const QString& name, const void* owner) const
{
    // An entry whose QObject has been destroyed does not count, so a new object at the same
    // address can register before the dead entry is swept out.
    for (const H& h : hs)
        if (h.name == name && h.owner == owner && (!h.isObject || h.obj))
            return true;
    return false;
}

void Evt::Dispatcher::dispatch(const QString& name)
{
    hs.removeIf([](const H& h) { return h.isObject && !h.obj; });
    // The handlers registered when the dispatch starts, each still registered when its turn comes.
    QList<quint64> order;
    for (const H& h : hs)
        if (h.name == name)
            order.append(h.id);
    for (quint64 id : order) {
        // The call runs on a copy: a handler that adds or removes entries changes hs, which could
        // destroy the stored function while it runs.
        std::function<void()> fn;
        for (const H& h : hs)
            if (h.id == id && (!h.isObject || h.obj)) {
                fn = h.fn;
                break;
            }
        if (fn)
            fn();
    }
}

void Evt::send(const QString& name, const QString& text)
{
    txt = text;
    e.dispatch(name);
}
