#include "LayoutCheck.h"
#include "app/Scr.h"
#include "plat/Art.h"
#include "plat/Clip.h"
#include "plat/IOSScrollArea.h"
#include "plat/TextField.h"
#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// ---- the two lists

// Fields meant to run past their view: their glyphs are not held to their box, their view or
// the drawings around them (they still meet no other field where they show). A field matches
// when one of the names on its path (its own and its parents', each an object name or a class
// name) is the entry's name. Fields in a scrolling list need no entry: they are checked
// wherever the list is scrolled to, and may run past its window along the way it scrolls.
struct RunsPast {
    const char* name;
    const char* why;
};
const std::vector<RunsPast> RUNS_PAST = {
    {"kit::SerRow", "a search result row is centred on its match and cut by its row; it scrolls sideways"},
};

// Words of the other language that a screen shows by design. A word of the other script is
// allowed when an entry names the field (a name on its path), is for the interface language
// (or both, for an empty one) and its pattern matches the whole word (an empty pattern allows
// every word of the field).
struct Foreign {
    const char* lng;
    const char* name;
    const char* pattern;
    const char* why;
};
const std::vector<Foreign> FOREIGN = {
    {"", "hme::BLng", "", "the language switch names the other language in its own script"},
    {"", "nws::Sharh", "", "a news item is the site's own text"},
    {"en", "shw::TextMc", "", "the verse's Arabic text"},
    {"en", "kit::SerRow", "", "a result row of the smart search shows the verse's Arabic text"},
    {"fa", "hlp::PageView", "Permissions?|Settings|Apps|Storage",
     "the names of the phone's settings as they read on an English phone, beside their Persian names"},
    {"fa", "txtCrd", "Tanzil\\.info|Tanzil\\.net|CC|BY-ND|Quranic|Arabic|Corpus|GNU|GPL|EveryAyah|everyayah\\.com",
     "the names of the data's sources and of their licences"},
};

// ---- geometry

// Far past the stage: the bounds of what nothing clips.
constexpr qreal FAR = 1e6;
const QRectF EVERYWHERE(-FAR, -FAR, 2 * FAR, 2 * FAR);
// How far the glyphs of a field that is not clipped may reach past the room it was given.
constexpr qreal ROOM_SLACK = 2;

// How far the inner rectangle reaches past the outer one, the worst side; 0 when inside.
qreal past(const QRectF& inner, const QRectF& outer)
{
    return std::max({outer.left() - inner.left(), inner.right() - outer.right(), outer.top() - inner.top(),
                     inner.bottom() - outer.bottom(), qreal(0)});
}

// The side of that worst reach.
QString side(const QRectF& inner, const QRectF& outer)
{
    const qreal by[4] = {outer.left() - inner.left(), inner.right() - outer.right(), outer.top() - inner.top(),
                         inner.bottom() - outer.bottom()};
    static const char* const names[4] = {"left", "right", "top", "bottom"};
    return QString::fromLatin1(names[std::max_element(by, by + 4) - by]);
}

qreal pastAcross(const QRectF& inner, const QRectF& outer)
{
    return std::max({outer.left() - inner.left(), inner.right() - outer.right(), qreal(0)});
}

// How far the two rectangles reach into each other: the least move that parts them.
qreal depth(const QRectF& a, const QRectF& b)
{
    const QRectF i = a.intersected(b);
    if (i.isEmpty())
        return 0;
    return std::min(i.width(), i.height());
}

// The pixels of an image more opaque than least, as a box.
QRect alphaBounds(const QImage& img, int least)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) > least) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

struct ArtInk {
    QRectF rect;   // the box of its ink, in its own coordinates
    QImage img;    // as drawn, SCALE pixels a unit
    QRectF view;   // its view box
};
constexpr qreal SCALE = 2;

// The part of a drawing's box that holds its ink: the drawing rendered, its transparent rim
// left out. A drawing that covers the whole stage dims what lies below it; its box is then the
// part it draws opaque (a panel on the dimmed stage). Kept per drawing.
const ArtInk& inkOfArt(const QString& name)
{
    static QHash<QString, ArtInk> known;
    const auto it = known.constFind(name);
    if (it != known.constEnd())
        return *it;
    ArtInk out;
    QSvgRenderer* r = Art::get(name);
    if (r) {
        out.view = r->viewBoxF();
        const QSize px(std::max(1, int(std::ceil(out.view.width() * SCALE))), std::max(1, int(std::ceil(out.view.height() * SCALE))));
        out.img = QImage(px, QImage::Format_ARGB32_Premultiplied);
        out.img.fill(Qt::transparent);
        {
            QPainter p(&out.img);
            r->render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
        }
        QRect b = alphaBounds(out.img, 16);
        const bool cover = out.view.width() >= 600 && out.view.height() >= 1000 && b.width() >= px.width() - 2 &&
                           b.height() >= px.height() - 2;
        if (cover)
            b = alphaBounds(out.img, 200);
        if (!b.isNull())
            out.rect = QRectF(out.view.left() + b.left() / SCALE, out.view.top() + b.top() / SCALE, b.width() / SCALE,
                              b.height() / SCALE);
    }
    return *known.insert(name, out);
}

// Whether the clip draws opaque over the whole of a rectangle of the scene.
bool opaqueOver(const Clip* c, const QRectF& scene)
{
    if (c->effectiveOpacity() < 0.99)
        return false;
    bool ok = false;
    const QTransform toLocal = c->sceneTransform().inverted(&ok);
    if (!ok)
        return false;
    const QRectF local = toLocal.mapRect(scene);
    if (c->fill().isValid() && c->fill().alpha() == 255 && c->box().contains(local))
        return true;
    if (c->art().isEmpty())
        return false;
    const ArtInk& a = inkOfArt(c->art());
    if (a.img.isNull() || !a.view.contains(local))
        return false;
    const QRect px = QRectF((local.left() - a.view.left()) * SCALE, (local.top() - a.view.top()) * SCALE, local.width() * SCALE,
                            local.height() * SCALE)
                         .toAlignedRect()
                         .intersected(a.img.rect());
    for (int y = px.top(); y <= px.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(a.img.constScanLine(y));
        for (int x = px.left(); x <= px.right(); ++x)
            if (qAlpha(row[x]) < 250)
                return false;
    }
    return !px.isEmpty();
}

// ---- the fields and drawings on show

QString nameOf(const QGraphicsObject* o)
{
    if (!o->objectName().isEmpty())
        return o->objectName();
    return QString::fromLatin1(o->metaObject()->className());
}

struct Field {
    TextField* f = nullptr;
    int order = 0;            // in painting order
    QStringList path;          // names from the screen down to the field
    QString label;             // the path and the text's start
    QList<QRectF> lines;       // each line's glyphs, scene coordinates
    QList<QList<QRectF>> glyphs; // and each of them
    QRectF ink;                // all of them
    QRectF view = EVERYWHERE; // what clipping parents leave of the scene
    Clip* scrolled = nullptr;  // the scrolling content it lies in, if any
    QRectF scrollView;         // that list's window
    int scrollType = 0;
    bool runsPast = false;
};

struct Drawing {
    Clip* c = nullptr;
    int order = 0;
    QRectF rect; // its ink in scene coordinates
    QString name;
};

// The ink of a line's glyphs in the field's coordinates: each glyph's outline where it is drawn.
QList<QRectF> inkOfLine(const TextField* t, int line)
{
    QList<QRectF> ink;
    for (const QGlyphRun& run : t->glyphRuns(line)) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> pos = run.positions();
        for (qsizetype g = 0; g < glyphs.size() && g < pos.size(); ++g) {
            const QRectF b = font.pathForGlyph(glyphs.at(g)).boundingRect();
            if (!b.isEmpty())
                ink << b.translated(pos.at(g));
        }
    }
    return ink;
}

bool shows(const QGraphicsItem* it) { return it->isVisible() && it->effectiveOpacity() > 0.02; }

bool isUnder(const QGraphicsItem* it, const QGraphicsItem* parent)
{
    for (const QGraphicsItem* p = it; p; p = p->parentItem())
        if (p == parent)
            return true;
    return false;
}

QString start(const QString& text)
{
    QString t = text.simplified();
    if (t.size() > 30)
        t = t.left(28) + QStringLiteral("..");
    return t;
}

void describe(Field& fd)
{
    QStringList names;
    QString screen;
    for (const QGraphicsItem* p = fd.f->parentItem(); p; p = p->parentItem()) {
        const QGraphicsObject* o = p->toGraphicsObject();
        if (!o)
            continue;
        if (const auto* s = dynamic_cast<const Scr*>(o)) {
            screen = s->name;
            break;
        }
        const QString n = nameOf(o);
        if (n != QLatin1String("Clip") && n != QLatin1String("Prt"))
            names.prepend(n);
    }
    QString own = nameOf(fd.f);
    if (fd.f->objectName().isEmpty() && fd.f->parentItem()) {
        int count = 0, index = 0;
        for (QGraphicsItem* k : fd.f->parentItem()->childItems())
            if (auto* t = dynamic_cast<TextField*>(k)) {
                if (t == fd.f)
                    index = count;
                ++count;
            }
        if (count > 1)
            own += QLatin1Char('#') + QString::number(index + 1);
    }
    fd.path = names;
    fd.path.prepend(screen.isEmpty() ? QStringLiteral("stage") : screen);
    fd.path.append(nameOf(fd.f));
    names.append(own);
    fd.label = (screen.isEmpty() ? QString() : screen + QLatin1Char(':')) + names.join(QLatin1Char('/')) + QStringLiteral(" \"") +
               start(fd.f->text()) + QLatin1Char('"');
}

// A drawing: its own name, or its nearest named or classed parent's and "Clip", with its art.
QString drawingName(const Clip* c)
{
    QString n = nameOf(c);
    if (n == QLatin1String("Clip") || n == QLatin1String("Prt"))
        for (const QGraphicsItem* p = c->parentItem(); p; p = p->parentItem())
            if (const QGraphicsObject* o = p->toGraphicsObject()) {
                const QString pn = nameOf(o);
                if (pn != QLatin1String("Clip") && pn != QLatin1String("Prt")) {
                    n = pn + QLatin1Char('/') + n;
                    break;
                }
            }
    return c->art().isEmpty() ? n : n + QLatin1Char('(') + c->art() + QLatin1Char(')');
}

bool named(const Field& fd, const char* name) { return fd.path.contains(QString::fromUtf8(name)); }

// ---- the language

bool latin(QChar c) { return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')); }

bool arabicScript(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF) ||
           (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
}

// The words of the other language's script: runs of its letters (and, in the Persian script,
// its digits), with the signs that hold such a word together.
QStringList foreignWords(const QString& text, const QString& lng)
{
    const bool fa = lng == QLatin1String("fa");
    QStringList out;
    QString word;
    auto flush = [&] {
        if (!word.isEmpty())
            out << word;
        word.clear();
    };
    for (QChar c : text) {
        const bool other = fa ? latin(c) : arabicScript(c);
        const bool joins = !word.isEmpty() && (fa ? (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
                                                      c == QLatin1Char('\'') || c == QChar(0x2019))
                                                  : (c.category() == QChar::Mark_NonSpacing || c == QChar(0x200C)));
        if (other || joins)
            word += c;
        else
            flush();
    }
    flush();
    return out;
}

}

QString LayoutCheck::Fault::text() const
{
    if (units > 0)
        return QStringLiteral("%1: %2 by %3 units").arg(field, what, QString::number(units, 'f', 1));
    return QStringLiteral("%1: %2").arg(field, what);
}

QList<LayoutCheck::Fault> LayoutCheck::run(QGraphicsScene* scene, const QString& lng)
{
    QList<Fault> faults;
    if (!scene)
        return faults;
    const QList<QGraphicsItem*> all = scene->items(Qt::AscendingOrder);

    // The scrolling lists: their content and window.
    struct Scroll {
        Clip* content;
        QRectF window;
        int type;
    };
    QList<Scroll> scrolls;
    for (QGraphicsItem* it : all)
        if (auto* a = dynamic_cast<IOSScrollArea*>(it))
            if (a->item())
                scrolls.append({a->item(), a->mapRectToScene(a->boundingRect()), a->scrollType()});

    QList<Field> fields;
    QList<Drawing> drawings;
    for (int i = 0; i < all.size(); ++i) {
        QGraphicsItem* it = all.at(i);
        if (!shows(it))
            continue;
        if (auto* t = dynamic_cast<TextField*>(it)) {
            if (t->text().trimmed().isEmpty())
                continue;
            Field fd;
            fd.f = t;
            fd.order = i;
            for (int l = 0; l < t->lineCount(); ++l) {
                QList<QRectF> glyphs = inkOfLine(t, l);
                QRectF line;
                for (QRectF& g : glyphs) {
                    g = t->mapRectToScene(g);
                    line |= g;
                }
                if (line.isEmpty())
                    continue;
                // The boxes the fonts give their glyphs reach further where a face is made
                // bold; across, the line's text as laid out, its letters' own spacing at its
                // ends included, or its ink where that reaches further.
                for (const QRectF& g : t->glyphBoxes(l))
                    line |= t->mapRectToScene(g);
                const QRectF laid = t->mapRectToScene(t->lineRect(l));
                line.setLeft(std::min(line.left(), laid.left()));
                line.setRight(std::max(line.right(), laid.right()));
                fd.lines << line;
                fd.glyphs << glyphs;
                fd.ink |= line;
            }
            if (fd.ink.isEmpty())
                continue;
            for (const Scroll& s : scrolls)
                if (isUnder(t, s.content)) {
                    fd.scrolled = s.content;
                    fd.scrollView = s.window;
                    fd.scrollType = s.type;
                }
            for (QGraphicsItem* p = t->parentItem(); p; p = p->parentItem()) {
                if (fd.scrolled && (p == fd.scrolled || isUnder(fd.scrolled, p)))
                    break; // the list's own window clips it; it counts as scrolled, not cut
                if (p->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                    fd.view &= p->mapToScene(p->shape()).boundingRect();
            }
            describe(fd);
            for (const RunsPast& r : RUNS_PAST)
                if (named(fd, r.name))
                    fd.runsPast = true;
            // Out of its view altogether: not seen.
            if (!fd.scrolled && !fd.ink.intersects(fd.view))
                continue;
            fields.append(fd);
        } else if (auto* c = dynamic_cast<Clip*>(it)) {
            QRectF r;
            if (!c->art().isEmpty())
                r = inkOfArt(c->art()).rect;
            // A filled clip draws its box as well.
            if (c->fill().isValid() && c->fill().alpha() > 0)
                r |= c->box();
            if (r.isEmpty())
                continue;
            drawings.append({c, i, c->mapRectToScene(r), drawingName(c)});
        }
    }

    // Fields that a drawing above them hides whole are not seen.
    fields.removeIf([&](const Field& fd) {
        for (const Drawing& dr : drawings)
            if (dr.order > fd.order && !isUnder(dr.c, fd.f) && dr.rect.contains(fd.ink) && opaqueOver(dr.c, fd.ink))
                return true;
        return false;
    });

    const QRectF stage = scene->sceneRect().isEmpty() ? QRectF(0, 0, 600, 1000) : scene->sceneRect();
    auto fault = [&](const Field& fd, const QString& what, qreal units) {
        faults.append({fd.label, what, std::round(units * 10) / 10});
    };

    for (const Field& fd : fields) {
        if (!fd.runsPast) {
            // Its own box, as set: a clipped box cuts the glyphs; an auto-sized one has the
            // room it was given across.
            const TextField* t = fd.f;
            if (t->autoSize() == TextField::AutoSize::None) {
                const QRectF box = t->mapRectToScene(t->box());
                const qreal d = past(fd.ink, box);
                if (d > 0.5)
                    fault(fd, QStringLiteral("runs past its box at the %1").arg(side(fd.ink, box)), d);
            } else {
                // Not clipped, so a glyph's ink reaching a little past its advance is not cut.
                const QRectF room = t->mapRectToScene(QRectF(0, 0, t->givenWidth(), 1));
                const qreal d = pastAcross(fd.ink, room);
                if (d > ROOM_SLACK)
                    fault(fd, QStringLiteral("is wider than its room"), d);
            }
            // Its view: a clipping parent, or a scrolling list's window across its scrolling.
            if (fd.scrolled) {
                QRectF w = fd.scrollView;
                if (fd.scrollType & IOSScrollArea::VERTICAL) {
                    w.setTop(-FAR);
                    w.setBottom(FAR);
                }
                if (fd.scrollType & IOSScrollArea::HORIZONTAL) {
                    w.setLeft(-FAR);
                    w.setRight(FAR);
                }
                const qreal d = past(fd.ink, w);
                if (d > 0.5)
                    fault(fd, QStringLiteral("runs past its list's window"), d);
            } else {
                const qreal d = past(fd.ink, fd.view);
                if (d > 0.5)
                    fault(fd, QStringLiteral("is cut by its view at the %1").arg(side(fd.ink, fd.view)), d);
                const qreal s = past(fd.ink, stage);
                if (s > 0.5)
                    fault(fd, QStringLiteral("runs past the stage"), s);
            }
            // The drawings below it, the nearest first: inside the first one it lies on, with a
            // margin, and clear of the edges of those above that one.
            for (int k = int(drawings.size()) - 1; k >= 0; --k) {
                const Drawing& dr = drawings.at(k);
                if (dr.order >= fd.order)
                    continue;
                if (fd.scrolled && !isUnder(dr.c, fd.scrolled))
                    continue;
                if (isUnder(dr.c, fd.f))
                    continue;
                const QRectF inner = dr.rect.adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
                if (past(fd.ink, inner) <= 0.5)
                    break; // it lies on this one
                if (!fd.ink.intersects(dr.rect.adjusted(-GAP, -GAP, GAP, GAP)))
                    continue;
                if (dr.rect.contains(fd.ink.center()))
                    fault(fd, QStringLiteral("comes too near the %1 edge of %2").arg(side(fd.ink, inner), dr.name), past(fd.ink, inner));
                else
                    fault(fd, QStringLiteral("crosses the edge of %1").arg(dr.name),
                          depth(fd.ink, dr.rect.adjusted(-GAP, -GAP, GAP, GAP)));
                break;
            }
        }
    }

    // Two fields' glyphs: apart by the gap, unless a drawing lies between them over the place
    // they meet. A field in a scrolling list meets one outside it only where both show.
    for (int a = 0; a < fields.size(); ++a) {
        for (int b = a + 1; b < fields.size(); ++b) {
            const Field& fa = fields.at(a);
            const Field& fb = fields.at(b);
            if (fa.runsPast && fb.runsPast)
                continue;
            const bool sameList = fa.scrolled == fb.scrolled;
            qreal worst = 0;
            QRectF where;
            // Where each shows.
            const QRectF va = !sameList || fa.runsPast ? (fa.scrolled ? fa.scrollView & fa.view : fa.view) : EVERYWHERE;
            const QRectF vb = !sameList || fb.runsPast ? (fb.scrolled ? fb.scrollView & fb.view : fb.view) : EVERYWHERE;
            for (qsizetype i = 0; i < fa.lines.size(); ++i) {
                const QRectF la = fa.lines.at(i) & va;
                for (qsizetype j = 0; j < fb.lines.size(); ++j) {
                    const QRectF lb = fb.lines.at(j) & vb;
                    if (la.isEmpty() || lb.isEmpty())
                        continue;
                    // Side by side (sharing most of their height), a word space of the larger
                    // text; one above the other (marks may reach into the other line), the gap.
                    const qreal shared = std::min(la.bottom(), lb.bottom()) - std::max(la.top(), lb.top());
                    const bool sideBySide = shared > std::min(la.height(), lb.height()) / 2;
                    const qreal gap = sideBySide ? std::max(GAP, WORD_SPACE * std::max(fa.f->fontSize(), fb.f->fontSize())) : GAP;
                    const QMarginsF half(gap / 2, gap / 2, gap / 2, gap / 2);
                    if (depth(la + half, lb + half) <= 0.5)
                        continue;
                    // The lines come near: then glyph by glyph, as marks above and below the
                    // lines leave room between the glyphs that the lines' boxes do not show.
                    for (const QRectF& ga : fa.glyphs.at(i)) {
                        const QRectF a2 = ga & va;
                        if (a2.isEmpty() || !(a2 + half).intersects(lb + half))
                            continue;
                        for (const QRectF& gb : fb.glyphs.at(j)) {
                            const QRectF b2 = gb & vb;
                            if (b2.isEmpty())
                                continue;
                            const qreal d = depth(a2 + half, b2 + half);
                            if (d > worst) {
                                worst = d;
                                where = (a2 + half).intersected(b2 + half);
                            }
                        }
                    }
                }
            }
            if (worst <= 0.5)
                continue;
            bool between = false;
            const Field& low = fa.order < fb.order ? fa : fb;
            const Field& high = fa.order < fb.order ? fb : fa;
            for (const Drawing& dr : drawings)
                if (dr.order > low.order && dr.order < high.order && dr.rect.contains(where) && !isUnder(dr.c, low.f)) {
                    between = true;
                    break;
                }
            if (!between)
                faults.append({fa.label, QStringLiteral("meets %1").arg(fb.label), std::round(worst * 10) / 10});
        }
    }

    // The language.
    for (const Field& fd : fields) {
        QStringList words = foreignWords(fd.f->text(), lng);
        for (const Foreign& e : FOREIGN) {
            if (words.isEmpty())
                break;
            if (*e.lng && lng != QLatin1String(e.lng))
                continue;
            if (*e.name && !named(fd, e.name))
                continue;
            if (!*e.pattern) {
                words.clear();
                break;
            }
            const QRegularExpression re(QStringLiteral("^(?:%1)$").arg(QString::fromUtf8(e.pattern)));
            words.removeIf([&](const QString& w) { return re.match(w).hasMatch(); });
        }
        if (!words.isEmpty())
            faults.append({fd.label, QStringLiteral("is not in the interface language (%1)").arg(words.mid(0, 5).join(QLatin1Char(' '))), 0});
    }
    return faults;
}
