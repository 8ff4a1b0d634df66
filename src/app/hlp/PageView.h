#pragma once
#include "app/hlp/Page.h"
#include "plat/Clip.h"
#include <QList>

class TextField;

namespace hlp {

// A help page laid out: one read-only rich text 562 units wide in the page's direction,
// every paragraph justified with its last line at the start side, indents of 15, the
// paragraphs in their named styles, and the pictures of buttons laid over their gaps and bands
// as children of this item, so that they move and scale with the text. Visible links are
// underlined. The item's box is the page's whole height.
class PageView : public Clip {
    Q_OBJECT
public:
    static constexpr qreal W = 562;
    static constexpr qreal PAD = 2;
    static constexpr qreal INDENT = 15;

    explicit PageView(const Page& page, QGraphicsItem* parent = nullptr);
    const Page& page() const { return src; }
    qreal height() const;

    // In this item's coordinates: the laid-out room of a gap (its run of spaces on its line)
    // and of a band (its empty paragraphs, between the indents); null for an index outside.
    QRectF gapRect(int gap) const;
    QRectF bandRect(int band) const;
    // The pictures over each gap and each band.
    QList<Clip*> gapPics;
    QList<QList<Clip*>> bandPics;
    // The link under a point of this item; null when none.
    const Page::Link* linkAt(QPointF local) const;
    // Where a paragraph starts in the field's text.
    int textIndex(int para, int offset) const;

    TextField* tlfText = nullptr;

private:
    void build();
    void place();
    void underline();
    Page src;
    QList<int> starts;
};

}
