#include "plat/Art.h"
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QHash<QString, QSvgRenderer*>& cache()
{
    static QHash<QString, QSvgRenderer*> c;
    return c;
}
}

QSvgRenderer* Art::get(const QString& name)
{
    auto& c = cache();
    const auto it = c.constFind(name);
    if (it != c.constEnd())
        return it.value();
    QSvgRenderer* r = nullptr;
    const QString path = QStringLiteral(":/art/") + name + QStringLiteral(".svg");
    if (QFile::exists(path)) {
        r = new QSvgRenderer(path);
        if (!r->isValid()) {
            delete r;
            r = nullptr;
        }
    }
    c.insert(name, r);
    return r;
}

bool Art::has(const QString& name) { return get(name) != nullptr; }

QRectF Art::rect(const QString& name)
{
    QSvgRenderer* r = get(name);
    return r ? r->viewBoxF() : QRectF();
}

void Art::draw(QPainter* p, const QString& name)
{
    if (QSvgRenderer* r = get(name))
        r->render(p, r->viewBoxF());
}
