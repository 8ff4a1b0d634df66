/*
 * Puts a handler in front of the one already installed: it stores message texts in a list shared
 * under a mutex, then passes each message on.
 */
#include "LogCapture.h"
#include <QMutex>
#include <QtGlobal>

namespace {
QMutex& guard()
{
    static QMutex m;
    return m;
}
QStringList& kept()
{
    static QStringList l;
    return l;
}
QtMessageHandler& previous()
{
    static QtMessageHandler h = nullptr;
    return h;
}
void keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker lock(&guard());
        kept().append(message);
        // The 401st message pushes out the oldest, so has() searches the latest 400 at most.
        if (kept().size() > 400)
            kept().removeFirst();
    }
    if (previous())
        previous()(type, context, message);
}
}

void LogCapture::start()
{
    static bool installed = false;
    // Installing twice would give back keep itself as the previous handler, and keep would then
    // call itself without end.
    if (installed)
        return;
    installed = true;
    previous() = qInstallMessageHandler(keep);
}

const QStringList& LogCapture::lines() { return kept(); }

void LogCapture::clear()
{
    start();
    QMutexLocker lock(&guard());
    kept().clear();
}

bool LogCapture::has(const QString& prefix)
{
    QMutexLocker lock(&guard());
    for (const QString& l : kept())
        if (l.startsWith(prefix))
            return true;
    return false;
}
