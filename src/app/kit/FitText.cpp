/*
 * Fits labels by measuring their first line's glyphs at trial font sizes. The single fit()
 * estimates a smaller size, steps down from it and restores the glyphs' vertical middle; fitAll()
 * builds on it to find one size for a group, then shifts the group as a whole.
 */
#include "app/kit/FitText.h"
#include "plat/TextField.h"
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {
QRectF ink(const TextField* f)
{
    QRectF r;
    for (const QRectF& b : f->glyphBoxes(0))
        r |= b;
    return r;
}

bool fits(const TextField* f, qreal w, qreal h)
{
    return (w <= 0 || f->textWidth() <= w) && (h <= 0 || ink(f).height() <= h);
}
}

unsigned FitText::fitAll(const QList<TextField*>& fields, qreal y, qreal middle, qreal w, qreal h)
{
    // Starts above any real size, so the first label's result replaces it; height is checked
    // later, on all glyphs together.
    unsigned size = ~0u;
    for (TextField* f : fields)
        size = std::min(size, fit(f, y, w));
    if (fields.isEmpty())
        return 0;
    const auto together = [&] {
        QRectF r;
        for (TextField* f : fields) {
            f->setFontSize(size);
            f->setY(y);
            const QRectF b = ink(f);
            // A label without glyphs must not stretch the common box.
            if (!b.isEmpty())
                r |= f->mapRectToParent(b);
        }
        return r;
    };
    QRectF all = together();
    while (h > 0 && all.height() > h && size > 1) {
        --size;
        all = together();
    }
    // With y at -64, glyphs centred at -30 and middle at -35, each field moves to -69.
    if (!all.isEmpty())
        for (TextField* f : fields)
            f->setY(y + middle - all.center().y());
    return size;
}

void FitText::centre(TextField* field, qreal y)
{
    if (!ink(field).isEmpty())
        field->setY(y - inkMiddle(field));
}

qreal FitText::inkMiddle(const TextField* f) { return ink(f).center().y(); }

qreal FitText::inkHeight(const TextField* f) { return ink(f).height(); }

unsigned FitText::fit(TextField* field, qreal y, qreal w, qreal h)
{
    return fit(field, y, w, h, std::max(1u, unsigned(std::lround(field->fontSize()))),
               [field](unsigned s) { field->setFontSize(s); });
}

unsigned FitText::fit(TextField* field, qreal y, qreal w, qreal h, unsigned size, const std::function<void(unsigned)>& style)
{
    field->setY(y);
    size = std::max(1u, size);
    style(size);
    if (fits(field, w, h))
        return size;
    // Smaller, with the middle of its glyphs kept where the full size has it.
    const qreal middle = inkMiddle(field);
    // The tighter side sets the first guess: size 40, 300 wide in a room of 200, tries 26 next.
    qreal share = 1;
    if (w > 0 && field->textWidth() > w)
        share = std::min(share, w / field->textWidth());
    if (h > 0 && inkHeight(field) > h)
        share = std::min(share, h / inkHeight(field));
    unsigned s = std::max(1u, std::min(size - 1, unsigned(size * share)));
    while (true) {
        style(s);
        // Size 1 is accepted even when it does not fit, which ends the loop.
        if (s == 1 || fits(field, w, h))
            break;
        --s;
    }
    field->setY(y + middle - inkMiddle(field));
    return s;
}

}
