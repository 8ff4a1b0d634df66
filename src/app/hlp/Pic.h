#pragma once
#include <QSizeF>
#include <QString>
#include <QStringList>

class Clip;
class QGraphicsItem;

namespace hlp {

// The pictures of the app's buttons that help pages show over their picture gaps and bands,
// by name ("bHlp", "bJoz", ...). A picture is a clip whose box is centred on its origin, in
// the face of the page's language (its label and font).
class Pic {
public:
    static const QStringList& names();
    static bool known(const QString& name);
    // A new picture of that name in the face of lng, a child of parent; null for an unknown
    // name.
    static Clip* make(const QString& name, const QString& lng, QGraphicsItem* parent);
};

}
