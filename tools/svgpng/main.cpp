// Draws an SVG file into a square PNG of the given side: svgpng IN.svg SIDE OUT.png
// (the PNG sizes of the app's icon).
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int side = args.size() == 4 ? args.at(2).toInt(&ok) : 0;
    if (!ok || side < 1 || side > 4096) {
        std::fprintf(stderr, "usage: svgpng IN.svg SIDE OUT.png\n");
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "svgpng: %s is no SVG drawing\n", qUtf8Printable(args.at(1)));
        return 1;
    }
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(0, 0, side, side));
    }
    if (!img.save(args.at(3), "PNG")) {
        std::fprintf(stderr, "svgpng: %s not written\n", qUtf8Printable(args.at(3)));
        return 1;
    }
    return 0;
}
