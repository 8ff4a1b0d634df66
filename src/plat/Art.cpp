#include "plat/Art.h"
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <unordered_map>

namespace {
// The renderers, owned here. They are freed when the application object goes away (its first
// clean-up step, while the GUI still stands), or at the very end when there never was one.
std::unordered_map<QString, std::unique_ptr<QSvgRenderer>>& cache()
{
    static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> c;
    return c;
}

bool freeAtQuit = false;

void freeAll()
{
    cache().clear();
    freeAtQuit = false;
}
}

QSvgRenderer* Art::get(const QString& name)
{
    auto& c = cache();
    const auto it = c.find(name);
    if (it != c.end())
        return it->second.get();
    if (!freeAtQuit && QCoreApplication::instance()) {
        qAddPostRoutine(freeAll);
        freeAtQuit = true;
    }
    std::unique_ptr<QSvgRenderer> r;
    const QString path = QStringLiteral(":/art/") + name + QStringLiteral(".svg");
    if (QFile::exists(path)) {
        r = std::make_unique<QSvgRenderer>(path);
        if (!r->isValid())
            r.reset();
    }
    QSvgRenderer* out = r.get();
    c.emplace(name, std::move(r));
    return out;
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
