/*
 * Picks the system by the first match within its name and derives the audio root from it. An
 * unmatched name leaves op empty but still gets the folder root.
 */
#include "ast/Ops.h"
#include "plat/Cfg.h"

QString Ops::op;
QString Ops::RutDir = QStringLiteral("QuranVelun/");

void Ops::reset()
{
    op.clear();
    RutDir = QStringLiteral("QuranVelun/");
}

void Ops::setOp() { setOp(Cfg::osName()); }

void Ops::setOp(const QString& name)
{
    if (name.contains(QLatin1String("Windows")))
        op = WINDOWS;
    else if (name.contains(QLatin1String("Mac")))
        op = MAC;
    // Android runs a Linux kernel: its name says Android (or its kernel's version does).
    else if (name.contains(QLatin1String("Android"), Qt::CaseInsensitive))
        op = ANDROID;
    else if (name.contains(QLatin1String("Linux")))
        op = LINUX;
    else if (name.contains(QLatin1String("iPhone")))
        op = IOS;
    else
        op.clear();
    // Worked out on each call, so a change from iOS to another name restores the folder.
    RutDir = op == IOS ? QString() : QStringLiteral("QuranVelun/");
}
