/*
 * Joins a page's paragraphs into one text field, then lays scaled pictures and link underlines
 * over the places where the field puts their characters. The steps depend on each other: build
 * sets the text and fills starts, and only then can place and underline measure the layout through
 * textIndex, which turns paragraph positions into field positions. linkAt takes the reverse path,
 * from a point to a character to a link.
 */
#include "app/hlp/PageView.h"
#include "app/hlp/Pic.h"
#include "ast/Lng.h"
#include "plat/TextField.h"
#include <QGraphicsRectItem>
#include <QPen>
#include <algorithm>

namespace hlp {

namespace {
// Room kept between the pictures of a band and around a picture in its gap.
constexpr qreal BAND_SPACING = 12;

// Line height is left out, as build hands it over per paragraph together with the space before.
TextField::Format formatOf(const Page::Style& s)
{
    TextField::Format f;
    f.family = s.family;
    f.size = s.size;
    f.colour = s.colour;
    f.shift = s.shift;
    return f;
}

// Scales the picture to fit inside the room (never up) and centres it there.
void fit(Clip* c, const QRectF& room)
{
    // A picture of 120 by 60 in a room of 60 by 40 gets min(1, 0.5, 0.67) = 0.5; one without width
    // or height keeps scale 1.
    const QRectF b = c->boundingRect();
    qreal s = 1;
    if (b.width() > 0 && b.height() > 0)
        s = std::min({1.0, room.width() / b.width(), room.height() / b.height()});
    c->setScaleXY(s);
    // The picture's centre need not be its origin, so the scaled centre is taken off the room's.
    c->setPos(room.center() - QPointF(b.center().x() * s, b.center().y() * s));
}
}

// The page is copied into src, so the view does not depend on the caller's page staying alive. The
// box comes last because its height is that of the finished layout.
PageView::PageView(const Page& page, QGraphicsItem* parent) : Clip(parent), src(page)
{
    tlfText = new TextField(this);
    tlfText->setAcceptedMouseButtons(Qt::NoButton);
    build();
    place();
    underline();
    setBox(QRectF(0, 0, W, height()));
}

qreal PageView::height() const { return tlfText->height(); }

// Gives -1 for a paragraph outside the page; the offset itself is not checked. With the paragraphs
// "abc" and "de", starts holds 0 and 4, the line break counting as one character, so (1, 1) gives
// 5.
int PageView::textIndex(int para, int offset) const
{
    return para >= 0 && para < starts.size() ? starts.at(para) + offset : -1;
}

void PageView::build()
{
    const bool fa = src.lng == Lng::FA;
    const Page::Style body = src.style(Page::Kind::Body);
    tlfText->setWidth(W);
    tlfText->setWordWrap(true);
    tlfText->setAutoSize(fa ? TextField::AutoSize::Right : TextField::AutoSize::Left);
    tlfText->setInnerMargin(PAD);
    tlfText->setIndents(INDENT, INDENT);
    tlfText->setDirection(fa ? Qt::RightToLeft : Qt::LeftToRight);
    tlfText->setLocale(QStringLiteral("en_US"));
    tlfText->setAlign(TextField::Align::Justify);
    tlfText->setFamily(body.family);
    tlfText->setFontSize(body.size);
    tlfText->setColour(body.colour);
    tlfText->setBaselineShift(body.shift);
    tlfText->setLineHeightPercent(body.lineHeight);

    QString text;
    starts.clear();
    std::vector<TextField::ParaFormat> pf;
    for (int i = 0; i < src.paras.size(); ++i) {
        if (i > 0)
            text += '\n';
        starts << int(text.size());
        text += src.paras.at(i).text;
        const Page::Style st = src.style(src.paras.at(i).kind);
        pf.push_back(TextField::ParaFormat{src.spaceBefore, st.lineHeight});
    }
    tlfText->setText(text);
    tlfText->setParagraphFormats(pf);
    for (int i = 0; i < src.paras.size(); ++i) {
        // Body paragraphs need no format of their own, since the field's defaults above are
        // already the body style.
        const Page::Para& p = src.paras.at(i);
        // The paragraph's own style covers its end too, so that an empty paragraph takes the
        // size of its style.
        if (p.kind != Page::Kind::Body)
            tlfText->setFormat(starts.at(i), starts.at(i) + int(p.text.size()) + 1, formatOf(src.style(p.kind)));
        // Spans go on after the paragraph's style so that they can override it, moved from
        // paragraph to field positions: with a start of 4, [0, 2) becomes [4, 6).
        for (const Page::Span& s : p.spans)
            if (!s.format.isEmpty())
                tlfText->setFormat(starts.at(i) + s.start, starts.at(i) + s.end, s.format);
    }
    // The rectangles and the height read by the later steps depend on this layout.
    tlfText->relayout();
}

QRectF PageView::gapRect(int gap) const
{
    if (gap < 0 || gap >= src.gaps.size())
        return {};
    const Page::Gap& g = src.gaps.at(gap);
    const int a = textIndex(g.para, g.start);
    const int b = textIndex(g.para, g.end);
    // The gap never breaks across lines; its room is the union of its spaces on the line of
    // its first.
    const int line = tlfText->lineIndexOfChar(a);
    QRectF r;
    for (int i = a; i < b; ++i) {
        if (tlfText->lineIndexOfChar(i) != line)
            continue;
        const QRectF c = tlfText->charBoundaries(i);
        r = r.isNull() ? c : r.united(c);
    }
    return tlfText->mapRectToParent(r);
}

QRectF PageView::bandRect(int band) const
{
    if (band < 0 || band >= src.bands.size())
        return {};
    const Page::Band& b = src.bands.at(band);
    qreal top = 0, bottom = 0;
    // Tells the first paragraph from the rest; without it the initial zero would win every min and
    // stretch the band to the top of the field.
    bool any = false;
    for (int p = b.first; p < b.first + b.count; ++p) {
        const int line = tlfText->lineIndexOfChar(textIndex(p, 0));
        const QRectF lr = line < 0 ? QRectF() : tlfText->lineRect(line);
        const QRectF cr = tlfText->charBoundaries(textIndex(p, 0));
        // The line's rectangle is preferred, with the character's as the fallback. Two empty lines
        // at 100 to 130 and 130 to 160 give a band from 100 to 160.
        const qreal t = lr.isNull() ? cr.top() : lr.top();
        const qreal u = lr.isNull() ? cr.bottom() : lr.bottom();
        top = any ? std::min(top, t) : t;
        bottom = any ? std::max(bottom, u) : u;
        any = true;
    }
    if (!any)
        return {};
    // Starts at 2 + 15 = 17 and is 562 - 34 = 528 wide, whatever the text holds.
    const QRectF r(PAD + INDENT, top, W - 2 * (PAD + INDENT), bottom - top);
    return tlfText->mapRectToParent(r);
}

void PageView::place()
{
    for (int i = 0; i < src.gaps.size(); ++i) {
        Clip* c = Pic::make(src.gaps.at(i).pic, src.lng, this);
        // A skipped picture leaves no entry, so positions in gapPics match those in gaps only
        // while every name is known. bandPics gets an entry for each band, even an empty one.
        if (!c)
            continue;
        fit(c, gapRect(i));
        gapPics << c;
    }
    for (int i = 0; i < src.bands.size(); ++i) {
        const QRectF room = bandRect(i);
        QList<Clip*> pics;
        for (const QString& name : src.bands.at(i).pics)
            if (Clip* c = Pic::make(name, src.lng, this))
                pics << c;
        // Side by side at one scale, centred in the band, in reading order.
        qreal total = 0;
        qreal tallest = 0;
        for (Clip* c : pics) {
            total += c->boundingRect().width();
            tallest = std::max(tallest, c->boundingRect().height());
        }
        const qreal spacing = BAND_SPACING * std::max<qsizetype>(0, pics.size() - 1);
        // Spacing is not scaled, so it comes off the width first. Two pictures 300 wide and 100
        // tall in a room 528 by 60 give min(1, 516 / 600, 0.6) = 0.6; the row is then 360 + 12 =
        // 372 wide and starts 186 left of the centre.
        qreal s = 1;
        if (total > 0 && tallest > 0)
            s = std::min({1.0, (room.width() - spacing) / total, room.height() / tallest});
        qreal x = room.center().x() - (total * s + spacing) / 2;
        const bool rtl = src.lng == Lng::FA;
        // Only this copy is reversed for right to left; bandPics keeps the reading order.
        QList<Clip*> order = pics;
        if (rtl)
            std::reverse(order.begin(), order.end());
        for (Clip* c : order) {
            const qreal w = c->boundingRect().width() * s;
            // The slot is exactly as wide as the picture at scale s, so fit arrives at s again and
            // just centres a lower picture vertically.
            fit(c, QRectF(x, room.top(), w, room.height()));
            x += w + BAND_SPACING;
        }
        bandPics << pics;
    }
}

void PageView::underline()
{
    for (const Page::Link& l : src.links) {
        if (l.hidden)
            continue;
        const QColor col = Page::linkColour(l.addr);
        // A link that wraps gets one bar for each line it touches, instead of one box across all
        // of them.
        QHash<int, QRectF> perLine;
        for (int k = l.start; k < l.end; ++k) {
            const int i = textIndex(l.para, k);
            const int line = tlfText->lineIndexOfChar(i);
            const QRectF c = tlfText->charBoundaries(i);
            if (line < 0 || c.isNull())
                continue;
            perLine[line] = perLine.contains(line) ? perLine[line].united(c) : c;
        }
        for (auto it = perLine.cbegin(); it != perLine.cend(); ++it) {
            // The bar sits a fifth of the height above the bottom: characters from 100 to 130 put
            // it at 124. It is a child of the field, so these coordinates need no mapping.
            const qreal baseline = it.value().bottom() - it.value().height() * 0.2;
            auto* u = new QGraphicsRectItem(QRectF(it.value().left(), baseline, it.value().width(), 1.5), tlfText);
            u->setPen(Qt::NoPen);
            u->setBrush(col);
        }
    }
}

// Link ends are exclusive, and the first match wins where links overlap. Hidden links are found
// too, as hidden only suppresses the underline. The pointer leads into src and lives no longer
// than this view.
const Page::Link* PageView::linkAt(QPointF local) const
{
    const int i = tlfText->charIndexAtPoint(tlfText->mapFromParent(local));
    if (i < 0)
        return nullptr;
    for (const Page::Link& l : src.links) {
        const int a = textIndex(l.para, l.start);
        const int b = textIndex(l.para, l.end);
        if (i >= a && i < b)
            return &l;
    }
    return nullptr;
}

}
