#include "plat/Art.h"
#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace {
// The renderers, owned here, and the pictures made from them. Both are freed when the
// application object goes away (its first clean-up step, while the GUI still stands), or at
// the very end when there never was one.
std::unordered_map<QString, std::unique_ptr<QSvgRenderer>>& cache()
{
    static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> c;
    return c;
}

// Kilobytes of pictures held at most: a few screens' worth of full-window drawings.
constexpr int PICTURES_KB = 48 * 1024;
// A picture wider or taller than this is not made.
constexpr int PICTURE_MAX = 4096;
// Where a drawing falls between two device pixels, in steps of a quarter pixel.
constexpr int STEPS = 4;

QCache<QString, QPixmap>& pictures()
{
    static QCache<QString, QPixmap> c(PICTURES_KB);
    return c;
}

bool freeAtQuit = false;

void freeAll()
{
    pictures().clear();
    cache().clear();
    freeAtQuit = false;
}

// The renderer drawn straight onto the painter.
void render(QPainter* p, QSvgRenderer* r) { r->render(p, r->viewBoxF()); }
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
    QSvgRenderer* r = get(name);
    if (!r)
        return;
    const QRectF box = r->viewBoxF();
    // From the drawing's coordinates to the device's pixels: only a scale and a move are kept
    // as pictures.
    const QTransform toDevice = p->deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0 || box.isEmpty()) {
        render(p, r);
        return;
    }
    const QRectF dev = toDevice.mapRect(box);
    const qreal left = std::floor(dev.left() * STEPS) / STEPS, top = std::floor(dev.top() * STEPS) / STEPS;
    const int x0 = int(std::floor(left)), y0 = int(std::floor(top));
    const int fx = int(std::lround((left - x0) * STEPS)), fy = int(std::lround((top - y0) * STEPS));
    const QRectF target(qreal(fx) / STEPS, qreal(fy) / STEPS, dev.width(), dev.height());
    const int w = int(std::ceil(target.right())), h = int(std::ceil(target.bottom()));
    if (w <= 0 || h <= 0 || w > PICTURE_MAX || h > PICTURE_MAX) {
        render(p, r);
        return;
    }
    const QString key = name + QStringLiteral("|%1|%2|%3|%4").arg(dev.width(), 0, 'f', 3).arg(dev.height(), 0, 'f', 3).arg(fx).arg(fy);
    QPixmap* pm = pictures().object(key);
    if (!pm) {
        auto made = std::make_unique<QPixmap>(w, h);
        made->fill(Qt::transparent);
        QPainter q(made.get());
        q.setRenderHints(p->renderHints());
        r->render(&q, target);
        q.end();
        const int kb = std::max(1, w * h * 4 / 1024);
        if (kb > PICTURES_KB / 4) {
            render(p, r); // too large to hold among the others
            return;
        }
        pm = made.get();
        pictures().insert(key, made.release(), kb);
    }
    // The picture's pixels onto the device's pixels, one to one: the painter's own transform
    // is replaced by one that, through whatever lies between it and the device (a pixel
    // ratio, a redirection), puts the picture at its place.
    const QTransform between = p->worldTransform().inverted() * toDevice;
    p->save();
    p->setWorldTransform(QTransform::fromTranslate(x0, y0) * between.inverted());
    p->drawPixmap(0, 0, *pm);
    p->restore();
}

int Art::held() { return int(pictures().count()); }
