/*
 * Lines are logged and appended to one shared list, which has() searches by prefix.
 */
#include "plat/Trc.h"
#include <QDebug>

namespace {
QStringList& kept() { static QStringList l; return l; }
}

void Trc::log(const QString& line)
{
    qInfo().noquote() << line;
    QStringList& l = kept();
    l.append(line);
    // The 201st line pushes out the oldest.
    if (l.size() > 200)
        l.removeFirst();
}

const QStringList& Trc::lines() { return kept(); }
void Trc::clear() { kept().clear(); }

bool Trc::has(const QString& prefix)
{
    for (const QString& l : kept())
        if (l.startsWith(prefix))
            return true;
    return false;
}
