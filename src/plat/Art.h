#pragma once
#include <QRectF>
#include <QString>

class QPainter;
class QSvgRenderer;

// The app's drawings: one SVG file per look under the art folder, named after its clip. A
// drawing's viewBox is its rectangle in the clip's own coordinates.
class Art {
public:
    static QSvgRenderer* get(const QString& name); // null when there is no such drawing
    static bool has(const QString& name);
    static QRectF rect(const QString& name);
    static void draw(QPainter* p, const QString& name);
};
