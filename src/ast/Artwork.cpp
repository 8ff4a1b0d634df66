/*
 * Renders the artwork drawing into a square PNG in the storage folder and hands out its address.
 * `tried` and `made` keep the outcome: later calls return the same address, or the empty one after
 * a failure, with no new attempt until reset.
 */
#include "ast/Artwork.h"
#include "ast/Fil.h"
#include "plat/Art.h"
#include "plat/FileIo.h"
#include "plat/Log.h"
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace {
const QString NAME = QStringLiteral("Artwork");
const QString PNG_FILE = QStringLiteral("ZB72/Artwork.png");
constexpr int SIDE = 512;
bool tried = false;
QUrl made;
}

QUrl Artwork::url()
{
    if (tried)
        return made;
    tried = true;
    if (!Art::has(NAME)) {
        qCWarning(lcMedia) << "no artwork drawing";
        return made;
    }
    QImage img(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it has finished with the image before the image
        // is saved.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = Art::rect(NAME);
        // Each axis has its own factor, so a 256 by 128 drawing is scaled by 2 and 4 to fill the
        // square.
        p.scale(SIDE / r.width(), SIDE / r.height());
        p.translate(-r.topLeft());
        Art::draw(&p, NAME);
    }
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    const QString path = Fil::abs(PNG_FILE);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!FileIo::writeWhole(path, png)) {
        qCWarning(lcMedia) << "artwork not written:" << path;
        return made;
    }
    made = QUrl::fromLocalFile(path);
    return made;
}

void Artwork::reset()
{
    tried = false;
    made.clear();
}
