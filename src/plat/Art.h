#pragma once
#include <QRectF>
#include <QString>

class QPainter;
class QSvgRenderer;

// The app's drawings: one SVG file per look under the art folder, named after its clip. A
// drawing's viewBox is its rectangle in the clip's own coordinates.
//
// draw() keeps each drawing as a picture of the device pixels it covers, made once per size
// on the device (the view's scale and the screen's pixel ratio included, and where it falls
// between two pixels to a quarter of one) and drawn from then on without rendering the SVG
// again; a drawing that the painter turns or mirrors, or one larger than any screen, is
// rendered directly. The pictures held are limited in size all together; the ones used least
// recently go first.
class Art {
public:
    static QSvgRenderer* get(const QString& name); // null when there is no such drawing
    static bool has(const QString& name);
    static QRectF rect(const QString& name);
    static void draw(QPainter* p, const QString& name);
    // The pictures held now (tests).
    static int held();
};
