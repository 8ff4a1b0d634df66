/*
 * Makes still pictures of the app's real buttons for help pages. make switches the interface
 * language, has build create and set up the button of a name, measures what it shows, renders it
 * from a temporary scene into an image and wraps that image in a clip. The button is gone when
 * make returns, so a picture has none of its behaviour. The language switch must span building and
 * rendering, because build reads the global Stn::lng.
 */
#include "app/hlp/Pic.h"
#include "app/Btn.h"
#include "app/hlp/Page.h"
#include "app/kit/Hdr.h"
#include "app/kit/PopBtn.h"
#include "app/kit/Stepper.h"
#include "app/kit/StepperBtn.h"
#include "app/kit/Toggle.h"
#include "app/nte/ftr/BDir.h"
#include "app/nte/ftr/BSiz.h"
#include "app/rutShw/ftr/Ftr.h"
#include "app/sel1/bdy/BSrt.h"
#include "app/sel1/ftr/Ftr.h"
#include "app/shw/bdy/player/TopCvr.h"
#include "app/shw/ftr/Ftr.h"
#include "app/shw/hdr/Hdr.h"
#include "app/wrdLst/ftr/Ftr.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Fx.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Stn.h"
#include "plat/Clip.h"
#include "plat/TextField.h"
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

namespace hlp {

namespace {

// Pictures are drawn at twice the design scale, so that they stay sharp on a larger stage.
constexpr qreal DENSITY = 2;
// Added on each side, in design units: an item of 80 by 80 gives a box of 96 by 96 and, at twice
// the density, an image of 192 by 192.
constexpr qreal MARGIN = 8;

// The interface language while a button is built and drawn in the face of a page: the
// buttons take their looks from it.
class Face {
public:
    // The earlier language comes back when the object leaves its scope, by whatever way. Copies
    // are barred because each would restore it again, possibly at a later and wrong moment.
    explicit Face(const QString& lng) : was(Stn::lng) { Stn::lng = lng; }
    ~Face() { Stn::lng = was; }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

private:
    QString was;
};

// The box of what an item shows, in its own coordinates: itself and its visible descendants.
QRectF shownBox(const QGraphicsItem* it)
{
    // Works through the tree recursively, mapping each child's box into its parent's coordinates.
    // A hidden or fully transparent child is left out with everything below it; the visibility of
    // the item passed in is not checked.
    QRectF r = it->boundingRect();
    for (const QGraphicsItem* c : it->childItems()) {
        if (!c->isVisible() || c->opacity() <= 0)
            continue;
        const QRectF b = c->mapRectToParent(shownBox(c));
        // An empty box is replaced, not united, so a bare holder takes the box of its content
        // alone.
        r = r.isEmpty() ? b : r.united(b);
    }
    return r;
}

// Shows the button as it stands when on screen: visible, opaque, full size.
void shown(QGraphicsObject* o)
{
    o->setVisible(true);
    o->setOpacity(1);
    if (auto* c = dynamic_cast<Clip*>(o))
        c->setScaleXY(1);
}

// Takes the size before the position. Callers centre the field by hand, as with width 200 at x
// -100, and set the font and text themselves.
TextField* label(QGraphicsItem* parent, qreal w, qreal h, qreal x, qreal y)
{
    auto* t = new TextField(parent);
    t->setSize(w, h);
    t->setPos(x, y);
    t->setWordWrap(false);
    return t;
}

Btn* artButton(const QString& art)
{
    auto* b = new Btn();
    b->setArt(art);
    return b;
}

// The real item of a picture, in the current face; null for a name without one.
QGraphicsObject* build(const QString& name)
{
    // The language comes from the global, not from an argument, so a Face must be in force here.
    // The returned item has no parent and belongs to the caller.
    const QString lng = Stn::lng;
    const bool fa = lng == Lng::FA;
    if (name == QLatin1String("bDwn")) {
        // The package's start button, as the package list labels it.
        Btn* b = artButton(QStringLiteral("pkgLst_bDwn"));
        TextField* t = label(b, 200, 70, -100, -50);
        Fnt::setFont(t, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 48 : 32, fa ? 8 : -28, Col::Zard_M, Aln::C);
        t->setText(fa ? QStringLiteral("شروع") : QStringLiteral("Start"));
        return b;
    }
    if (name == QLatin1String("bSet")) {
        auto* t = new Toggle(Toggle::Touch::Down, -75, 100);
        t->layout(lng);
        t->tlfTextR->setText(fa ? QStringLiteral("شرح کامل") : QStringLiteral("Complete"));
        t->tlfTextL->setText(QString());
        for (TextField* f : {t->tlfTextR, t->tlfTextL})
            Fnt::setFont(f, fa ? Fnt::TITR : Fnt::FRANKLIN, 38, fa ? 0 : -22, Col::Zersh_M, Aln::C);
        t->setFirst(true);
        return t;
    }
    if (name == QLatin1String("bJoz") || name == QLatin1String("bPge") || name == QLatin1String("bKey")) {
        sel1::BTxt* b = name == QLatin1String("bJoz")   ? static_cast<sel1::BTxt*>(new sel1::BJoz())
                        : name == QLatin1String("bPge") ? static_cast<sel1::BTxt*>(new sel1::BPge())
                                                        : static_cast<sel1::BTxt*>(new sel1::BKey());
        // The three buttons share this base and differ only in class up to here; bKey alone goes
        // on to get a caption.
        b->gotoAndStop(lng);
        if (name != QLatin1String("bKey"))
            return b;
        // The key verse under its caption.
        auto* holder = new Clip();
        // Button and caption hang under one holder so that they are measured and rendered as a
        // single picture.
        b->setParentItem(holder);
        const Page::Style cap = Page::captionStyle(lng);
        const qreal w = fa ? 178.7 : 175.05;
        const qreal h = fa ? 77 : 37;
        // In the holder's coordinates, as the caption is placed against the button's top edge
        // there.
        const QRectF button = b->mapRectToParent(b->boundingRect());
        TextField* t = label(holder, w, h, -w / 2, 0);
        t->setInnerMargin(0);
        // The caption's box grows to hold its glyphs: the English box is lower than its font.
        t->setAutoSize(TextField::AutoSize::Center);
        Fnt::setFont(t, cap.family, unsigned(cap.size), int(cap.shift), cap.colour.name(), Aln::C, 0, false, true);
        t->setLineHeightPercent(cap.lineHeight);
        t->setText(fa ? QStringLiteral("آیه کلیدی") : QStringLiteral("Key Verse"));
        // Comes after font, line height and text, since the field's height depends on them. With h
        // = 37, a field grown to 45 and a button top at -40, the caption goes to -40 - 45 - 2 =
        // -87, leaving 2 units between them.
        t->setY(button.top() - std::max(h, t->height()) - 2);
        return holder;
    }
    if (name == QLatin1String("bSrtL") || name == QLatin1String("bSrtR")) {
        const bool num = name == QLatin1String("bSrtL");
        sel1::BSrt* b = num ? static_cast<sel1::BSrt*>(new sel1::BSrtL()) : static_cast<sel1::BSrt*>(new sel1::BSrtR());
        // Runs before the frame and the visibilities are set, so that those settings have the last
        // word.
        b->init();
        // Its ascending look under the highlight, as the toggle not in force shows it.
        b->txtMc->gotoAndStop(lng + (num ? QStringLiteral("_12") : QStringLiteral("_AZ")));
        b->bgHl->setVisible(true);
        b->arwMc->setVisible(false);
        return b;
    }
    if (name == QLatin1String("bRut")) {
        // The root button of the result screens' footer.
        Btn* b = artButton(QStringLiteral("kit_bRut"));
        TextField* t = label(b, 104, 64, -52, -34);
        // Font and text are Persian in both faces here, so the page's language makes no difference
        // to this label; the same holds for bWrd below.
        Fnt::setFont(t, Lng::FA, Fnt::TITR, 33, 0, Col::Zard_L, Aln::C);
        t->setText(QStringLiteral("ریشه"));
        return b;
    }
    if (name == QLatin1String("bWrd")) {
        auto* b = new rutShw::BWrd();
        Fnt::setFont(b->lbl, Lng::FA, Fnt::TITR, 33, 0, Col::Zard_L, Aln::C);
        b->lbl->setText(QStringLiteral("شرح"));
        return b;
    }
    if (name == QLatin1String("topCvr")) {
        auto* c = new shw::TopCvr();
        // Read only when not yet held, and left in the shared Dta::pge after this picture is done.
        // It is in place before init, and the fixed label below steps in if init leaves the text
        // empty.
        if (!Dta::has(Dta::pge.value(Pge::P_Shw)))
            Dta::pge[Pge::P_Shw] = Dta::readXml(QStringLiteral("pge/shw/txt.xml"));
        c->init();
        if (c->lbl->text().isEmpty())
            c->lbl->setText(fa ? QStringLiteral("پخش فایل صوتی") : QStringLiteral("Play Audio File"));
        return c;
    }
    if (name == QLatin1String("bLng")) {
        auto* b = new shw::BLng();
        b->gotoAndStop(shw::BLng::frameOf(fa ? Lng::ARFA : Lng::FA, lng));
        return b;
    }
    if (name == QLatin1String("bNxt") || name == QLatin1String("bPrv")) {
        const bool nxt = name == QLatin1String("bNxt");
        Btn* b = nxt ? static_cast<Btn*>(new shw::BNxt()) : static_cast<Btn*>(new shw::BPrv());
        // The art differs by language: with "en" the next button takes "shw_bNxt_en".
        b->setArt((nxt ? QStringLiteral("shw_bNxt_") : QStringLiteral("shw_bPrv_")) + lng);
        return b;
    }
    if (name == QLatin1String("bCar"))
        return new shw::BCar();
    if (name == QLatin1String("bSiz")) {
        auto* b = new shw::BSiz();
        b->gotoAndStop(QStringLiteral("S3"));
        return b;
    }
    if (name == QLatin1String("bMnu")) {
        auto* b = new shw::BMnu();
        b->gotoAndStop(lng);
        return b;
    }
    if (name == QLatin1String("bFav"))
        return new shw::BFav();
    if (name == QLatin1String("bMax")) {
        auto* b = new shw::BMax();
        b->gotoAndStop(QStringLiteral("maxMin"));
        return b;
    }
    if (name == QLatin1String("bRutAll"))
        return artButton(QStringLiteral("sel1_bSel"));
    if (name == QLatin1String("bWrdShr")) {
        // The key-word screen's share button.
        auto* b = new Btn();
        b->setBox(QRectF(-40, -40, 80, 80));
        b->setFill(Col::toColor(Col::Zersh_M), 40);
        auto* icn = new Clip(b);
        icn->setArt(QStringLiteral("shw_pgeMnuIcn_bCpy"));
        icn->setPos(-30, 0);
        return b;
    }
    if (name == QLatin1String("bWrdNxt")) {
        auto* b = new wrdLst::BPage(2);
        b->gotoAndStop(lng);
        return b;
    }
    if (name == QLatin1String("bAdd"))
        return new kit::PopBtn(QStringLiteral("pkgLst_bAdd"), Anm::ms(1), Anm::ms(1), 0, Fx::darkRed());
    if (name == QLatin1String("bPls")) {
        // The plus of the package list's chapter selector, taken out of its selector.
        auto* s = new Stepper(Stepper::Mode::Hold);
        StepperBtn* b = s->bPls;
        auto* holder = new Clip();
        // Must come before the selector is hidden: hiding an item hides its children too, and the
        // button would vanish with it. The position is then reset because the old one was relative
        // to the selector.
        b->setParentItem(holder);
        b->setPos(0, 0);
        // The selector goes with the holder, unseen.
        s->setVisible(false);
        // Being hidden, the selector adds nothing to the measured box; as a child it is deleted
        // together with the holder.
        s->setParentItem(holder);
        return holder;
    }
    if (name == QLatin1String("bHlp"))
        return new kit::BHlp();
    if (name == QLatin1String("bDir")) {
        auto* b = new nte::BDir();
        b->gotoAndStop(fa ? QStringLiteral("rtl") : QStringLiteral("ltr"));
        return b;
    }
    if (name == QLatin1String("bNteSiz")) {
        auto* b = new nte::BSiz();
        b->gotoAndStop(QStringLiteral("S3"));
        return b;
    }
    if (name == QLatin1String("bCpy"))
        return artButton(QStringLiteral("nte_bCpy"));
    return nullptr;
}

}

// Every name here has a branch in build, and a new picture needs both. A name missing here is
// refused by make; one missing only in build yields a blank picture of 80 by 80.
const QStringList& Pic::names()
{
    static const QStringList n{
        QStringLiteral("bDwn"),    QStringLiteral("bSet"),    QStringLiteral("bJoz"),    QStringLiteral("bPge"),
        QStringLiteral("bSrtL"),   QStringLiteral("bSrtR"),   QStringLiteral("bRut"),    QStringLiteral("bWrd"),
        QStringLiteral("topCvr"),  QStringLiteral("bKey"),    QStringLiteral("bLng"),    QStringLiteral("bNxt"),
        QStringLiteral("bPrv"),    QStringLiteral("bCar"),    QStringLiteral("bSiz"),    QStringLiteral("bMnu"),
        QStringLiteral("bFav"),    QStringLiteral("bMax"),    QStringLiteral("bRutAll"), QStringLiteral("bWrdShr"),
        QStringLiteral("bWrdNxt"), QStringLiteral("bAdd"),    QStringLiteral("bPls"),    QStringLiteral("bHlp"),
        QStringLiteral("bDir"),    QStringLiteral("bNteSiz"), QStringLiteral("bCpy")};
    return n;
}

bool Pic::known(const QString& name) { return names().contains(name); }

// The parent may be null, in which case the caller owns the clip.
Clip* Pic::make(const QString& name, const QString& lng, QGraphicsItem* parent)
{
    if (!known(name))
        return nullptr;
    QImage img;
    QRectF box;
    {
        // Any language but Persian gets the English face. Declared ahead of the scene, it is
        // destroyed after it, so the button is also torn down under the page's language.
        const Face face(lng == Lng::FA ? Lng::FA : Lng::EN);
        QGraphicsScene scene;
        QGraphicsObject* item = build(name);
        if (item) {
            shown(item);
            // The scene takes ownership and deletes the button at the end of this block.
            scene.addItem(item);
            // With room for glyphs that a baseline shift moves out of their fields.
            box = item->mapRectToScene(shownBox(item)).adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
        }
        // Covers a null item as well as one that shows nothing, so that the image always has a
        // usable size.
        if (box.isEmpty())
            box = QRectF(-40, -40, 80, 80);
        // Rounded up so that no edge is cut: a width of 96.3 becomes 192.6 and then 193 pixels.
        img = QImage(qMax(1, int(std::ceil(box.width() * DENSITY))), qMax(1, int(std::ceil(box.height() * DENSITY))),
                     QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be cleared before drawing.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The target keeps the unrounded size, so both rectangles have the same proportions and
        // the scale is exactly DENSITY.
        scene.render(&p, QRectF(0, 0, box.width() * DENSITY, box.height() * DENSITY), box);
    }
    auto* c = new Clip(parent);
    // Centred on the origin wherever the button had its own. The margin is part of this box, so
    // callers that fit the picture into a room scale the margin too.
    c->setBox(QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()));
    auto* px = new QGraphicsPixmapItem(QPixmap::fromImage(img), c);
    px->setTransformationMode(Qt::SmoothTransformation);
    // Brings the pixels back to design units: 192 pixels at 0.5 cover 96 units.
    px->setScale(1 / DENSITY);
    px->setPos(-box.width() / 2, -box.height() / 2);
    c->setObjectName(name);
    return c;
}

}
