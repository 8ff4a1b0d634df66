#include "app/hlp/Pic.h"
#include "plat/Clip.h"

namespace hlp {

const QStringList& Pic::names()
{
    static const QStringList n{
        QStringLiteral("bDwn"),    QStringLiteral("bSet"),    QStringLiteral("bJoz"),    QStringLiteral("bPge"),
        QStringLiteral("bSrtL"),   QStringLiteral("bSrtR"),   QStringLiteral("bRut"),    QStringLiteral("bWrd"),
        QStringLiteral("topCvr"),  QStringLiteral("bKey"),    QStringLiteral("bLng"),    QStringLiteral("bNxt"),
        QStringLiteral("bPrv"),    QStringLiteral("bCar"),    QStringLiteral("bSiz"),    QStringLiteral("bMnu"),
        QStringLiteral("bFav"),    QStringLiteral("bMax"),    QStringLiteral("bRutAll"), QStringLiteral("bWrdShr"),
        QStringLiteral("bWrdNxt"), QStringLiteral("bAdd"),    QStringLiteral("bPls"),    QStringLiteral("bHlp"),
        QStringLiteral("bDir"),    QStringLiteral("bNteSiz"), QStringLiteral("bCpy")};
    return n;
}

bool Pic::known(const QString& name) { return names().contains(name); }

Clip* Pic::make(const QString& name, const QString& lng, QGraphicsItem* parent)
{
    Q_UNUSED(lng);
    if (!known(name))
        return nullptr;
    auto* c = new Clip(parent);
    c->setBox(QRectF(-40, -40, 80, 80));
    c->setFill(QColor(0x66, 0, 0), 12);
    return c;
}

}
