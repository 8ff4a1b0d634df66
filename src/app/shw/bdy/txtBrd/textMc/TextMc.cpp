#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "ast/Aln.h"
#include "app/App.h"
#include "ast/Bck.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Lng.h"
#include "app/Main.h"
#include "ast/Pge.h"
#include "ast/Qrn.h"
#include "ast/Ref.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "ast/Tmp.h"
#include "plat/Log.h"
#include "plat/IOSScrollArea.h"
#include "app/Mov.h"
#include "ast/Pth.h"
#include "ast/Ser.h"
#include "ast/Snd.h"
#include "plat/Stage.h"
#include "plat/Timer.h"
#include "app/shw/Shw.h"
#include "app/shw/Wait.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/txtCpy/TxtCpy.h"
#include "app/shw/wrdMnu/WrdMnu.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include <QTransform>
#include <algorithm>

namespace shw {

namespace {

const QString SHW = QStringLiteral("shw");

// Colours of the range styles.
const QColor FOOT_FA(QRgb(0x000020));
const QColor FOOT_EN(QRgb(0x000040));
const QColor INSERT(QRgb(0x000088));
const QColor EQUIV(QRgb(0x006E00));
const QColor MARK(QRgb(0x990000));
const QColor ARABIC(QRgb(0x660000));
const QColor LINK(QRgb(0x00008C));

TextField::Format fmt(const QColor& colour, qreal size, const QString& family = QString())
{
    TextField::Format f;
    f.colour = colour;
    f.size = size;
    if (!family.isEmpty())
        f.family = family;
    return f;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The superscript alef that Persian entries carry in quoted Arabic.
QString aMad()
{
    const QString v = Dta::value(SHW, {QStringLiteral("word"), QStringLiteral("aMad")});
    return v.isEmpty() ? QString(QChar(0x0670)) : v;
}

// The index of the first underscore: where the rule before the footnotes begins; the length
// when there is none.
int ruleAt(const QString& t)
{
    const qsizetype u = t.indexOf(QLatin1Char('_'));
    return u < 0 ? int(t.size()) : int(u);
}

}

TextMc::TextMc(QGraphicsItem* parent) : Clip(parent)
{
    addFrame(QStringLiteral("min"));
    addFrame(QStringLiteral("max"));
    gotoAndStop(QStringLiteral("min"));
    setBox(QRectF(0, 0, Stage::W, 630));

    tlfText = new TextField(this);
    tlfText->setPos(X, 0);
    tlfText->setWidth(WIDTH);
    tlfText->setWordWrap(true);
    tlfText->setSelectable(true);

    tlfBsm = new TextField(this);
    tlfBsm->setPos(X, 0);
    tlfBsm->setWidth(WIDTH);
    tlfBsm->setWordWrap(true);
    tlfBsm->setAutoSize(TextField::AutoSize::Center);
    tlfBsm->setText(BSM);
    Fnt::setFont(tlfBsm, Fnt::NASKH, 44, 0, QStringLiteral("#000000"), Aln::C, 0, false, true);
    tlfBsm->setVisible(false);

    tlfTmp = new TextField(this);
    tlfTmp->setPos(X, 0);
    tlfTmp->setWidth(WIDTH);
    tlfTmp->setWordWrap(true);
    tlfTmp->setAutoSize(TextField::AutoSize::Center);
    tlfTmp->setText(TMP_EN);
    Fnt::setFont(tlfTmp, Fnt::FRANKLIN, 22, 0, Col::Zersh_M, Aln::C);
    tlfTmp->setDirection(Qt::LeftToRight);
    tlfTmp->setLocale(QStringLiteral("en_US"));
    tlfTmp->setVisible(false);
}

void TextMc::init()
{
    tlfText->setAutoSize(TextField::AutoSize::Right);
    reScale();
    setSigns();
}

void TextMc::reScale()
{
    // The view stretches the design space by w / 600 across and h / 1000 down, and the app
    // root scales it again by its own vertical scale (0.8 in the small size). The fields take
    // back the difference, so that glyphs keep their proportions.
    const qreal rootSy = App::i ? App::i->scaleY() : 1.0;
    const qreal across = qreal(std::max(1, Main::w)) / Stage::W;
    const qreal down = qreal(std::max(1, Main::h)) * (rootSy > 0 ? rootSy : 1.0) / Stage::H;
    const QTransform t = QTransform::fromScale(1, across / down);
    for (TextField* f : {tlfText, tlfBsm, tlfTmp})
        f->setTransform(t);
}

void TextMc::activate()
{
    compose(true);
    listening = true;
}

// ---- the double tap

void TextMc::token(const QString& t, int s, int* a, int* b)
{
    const int n = int(t.size());
    const int at = std::clamp(s, 0, std::max(0, n - 1));
    const qsizetype before = n ? t.lastIndexOf(QLatin1Char(' '), at) : -1;
    *a = int(before) + 1;
    const qsizetype after = n ? t.indexOf(QLatin1Char(' '), at) : -1;
    *b = after < 0 ? -1 : int(after) - 1;
}

bool TextMc::isRef(int s) const
{
    const QString t = tlfText->text();
    int a = 0, b = 0;
    token(t, s, &a, &b);
    if (b >= a && t.mid(a, b - a + 1).contains(QLatin1Char('\n'))) {
        const qsizetype br = t.indexOf(QLatin1Char('\n'), std::max(0, s));
        if (br >= 0)
            b = int(br) - 1;
    }
    if (b - a == 2 || b < 0)
        return false;
    return a < b && Ref::isValid(t.mid(a, b - a + 1));
}

bool TextMc::isURL(int s) const
{
    if (Sel::verNum != 1)
        return false;
    const QString intro = Dta::get(Pge::P_Shw, {QStringLiteral("text"), QStringLiteral("intro")});
    if (intro.isEmpty())
        return false;
    const qsizetype at = txt.indexOf(intro);
    if (at < 0)
        return false;
    const int first = int(at) + 1; // the field text begins with a line break
    const int last = first + int(intro.size()) - 1;
    return s >= first - 3 && s <= last;
}

void TextMc::selectWrd(int s)
{
    if (!listening)
        return;
    const QString t = tlfText->text();
    int a = 0, b = 0;
    token(t, s, &a, &b);
    if (b - a == 2 || b < 0)
        return;
    const QString m = mode();
    Shw* r = dynamic_cast<Shw*>(App::thsPge());
    auto translation = [&] {
        if (isRef(s))
            refPath();
        else if (isURL(s))
            introPath();
        else if (r)
            r->txtCpy->show();
    };
    if (m == Lng::ARFA) {
        Snd::destroy();
        if (a < NewNewIdx)
            wordPath(a);
        else
            translation();
        return;
    }
    if (m == Lng::FA || m == Lng::EN) {
        // Maximised or not, a tap on the translation is routed as on the translation: a word
        // number counted over the translation would name no Arabic word.
        Snd::destroy();
        translation();
        return;
    }
    if (a < b)
        wordPath(a);
}

void TextMc::wordPath(int a)
{
    const QString t = tlfText->text();
    Ser::wrdNum = 1 + unsigned(t.left(a).count(QLatin1Char(' ')));
    Snd::destroy();
    Shw* r = dynamic_cast<Shw*>(App::thsPge());
    if (Stn::lng == Lng::FA) {
        if (r)
            r->wrdMnu->show();
        return;
    }
    Ser::resetInt();
    Mov::fwd(Pge::P_SerShwInt);
}

void TextMc::refPath()
{
    Shw* r = dynamic_cast<Shw*>(App::thsPge());
    if (r)
        r->bdy->wait->show();
    const unsigned toChp = Ref::chp, toVer = Ref::ver;
    Timer::singleShot(DELAY_MS, this, [this, toChp, toVer] {
        Sel::chpAry.append(Sel::chpNum);
        Sel::verAry.append(Sel::verNum);
        Sel::vayAry.append(offset());
        Sel::chpNum = toChp;
        Sel::verNum = toVer;
        Mov::fwd(Pge::P_Shw);
    });
}

void TextMc::introPath()
{
    Shw* r = dynamic_cast<Shw*>(App::thsPge());
    if (r)
        r->bdy->wait->show();
    Timer::singleShot(DELAY_MS, this, [this] {
        Snd::destroy();
        keepOffset();
        Mov::fwd(Pge::P_ChpInt);
    });
}

void TextMc::deactivate() { listening = false; }

void TextMc::update()
{
    // A touch's release on the field makes it selectable again.
    tlfText->setSelectable(mode() == Lng::AR);
    compose(false);
}

void TextMc::compose(bool full)
{
    setVerTxt();
    setColor();
    setFntClrARFA();
    setVerRefs();
    if (full)
        setIntroURL();
    placeSigns();
    // The offset comes once the new text stands, so that a restore can be held to it.
    reset();
}

unsigned TextMc::digit()
{
    if (Stn::fntSizDgt >= 1)
        return Stn::fntSizDgt;
    const unsigned d = Stn::sizeOf(Stn::fntSiz);
    return d ? d : 50;
}

void TextMc::prepareFonts(QObject* ctx)
{
    // The families and sizes of the compositions below: the base of each mode and the ranges'.
    const qreal d = digit();
    QList<std::pair<QString, qreal>> fonts;
    if (Stn::lng == Lng::EN)
        fonts = {{Fnt::FRANKLIN, d * 75 / 100}, {Fnt::TIMES, 0.66 * d}, {Fnt::FRANKLIN, 0.66 * d},
                 {Fnt::FRANKLIN, 0.65 * d}, {Fnt::FRANKLIN, 0.6 * d}, {Fnt::NASKH, d * 125 / 100}};
    else
        fonts = {{Fnt::ZAR, d}, {Fnt::NASKH, 1.2 * d}, {Fnt::ZAR, 0.8 * d}, {Fnt::ZAR, 0.65 * d},
                 {Fnt::NASKH, d * 125 / 100}};
    auto field = std::make_shared<TextField>();
    // Arabic letters with their marks, Persian, Latin, digits and brackets: every script the
    // verse text holds.
    field->setText(QString::fromUtf8("بِسْمِ اللَّهِ گچپژ (2:255) [Word] 123"));
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        Timer::singleShot(int(i), ctx, [field, font = fonts[i]] {
            field->setFamily(font.first);
            field->setFontSize(font.second);
            field->relayout();
        });
    }
}

QString TextMc::mode()
{
    if (Stn::shwLng == Lng::ARFA && Stn::lng == Lng::EN)
        return Lng::EN;
    return Stn::shwLng;
}

QString TextMc::entry(unsigned chp, unsigned ver)
{
    const bool en = Stn::lng == Lng::EN;
    const QStringList& file = en ? Dta::thsChpEn : Dta::thsChp;
    if (!Dta::hasChp(file, chp) || ver < 1 || qsizetype(ver) >= file.size()) {
        qCWarning(lcReader).noquote() << QStringLiteral("shw: no entry for %1:%2 in the %3 chapter file")
                     .arg(chp)
                     .arg(ver)
                     .arg(en ? QStringLiteral("English") : QStringLiteral("Persian"));
        return QString();
    }
    QString e = file.at(qsizetype(ver));
    if (!en)
        e.remove(aMad());
    return e;
}

QString TextMc::verseString(unsigned chp, unsigned ver, const QString& m)
{
    const unsigned id = Qrn::getVerID(chp, ver);
    auto arabic = [&] {
        if (id < 1 || qsizetype(id) >= Dta::qrnFul.size()) {
            qCWarning(lcReader).noquote() << QStringLiteral("shw: no Arabic line for %1:%2").arg(chp).arg(ver);
            return QString();
        }
        return Dta::qrnFul.at(qsizetype(id));
    };
    if (m == Lng::AR)
        return arabic() + QLatin1Char(' ');
    if (m == Lng::ARFA && Stn::lng != Lng::EN)
        return arabic() + QStringLiteral(" \n\n") + entry(chp, ver);
    return entry(chp, ver);
}

void TextMc::setVerTxt()
{
    const QString m = mode();
    txt = verseString(Sel::chpNum, Sel::verNum, m);
    tlfText->clear();
    tlfText->setText(QStringLiteral("\n") + txt + QStringLiteral("\n\n"));
    setSigns();

    const unsigned d = digit();
    if (m == Lng::AR)
        Fnt::setFont(tlfText, Fnt::NASKH, d * 125 / 100, 0, Col::Siah_H, Aln::J, d * 220 / 100, true, true);
    else if (Stn::lng != Lng::EN)
        Fnt::setFont(tlfText, Fnt::ZAR, d, 0, Col::Siah_H, Aln::J, d * 150 / 100, true, true);
    else
        Fnt::setFont(tlfText, Fnt::FRANKLIN, d * 75 / 100, 0, Col::Siah_M, Aln::J, d * 125 / 100, true, false);
}

void TextMc::setSigns()
{
    const QString m = mode();
    const bool notice = Stn::lng == Lng::EN && m != Lng::AR && Tmp::notTranslated(Sel::chpNum);
    const bool bsm = (m == Lng::AR || m == Lng::ARFA) && Sel::verNum == 1 && Sel::chpNum != 1 && Sel::chpNum != 9;
    tlfTmp->setVisible(notice);
    tlfBsm->setVisible(bsm);
}

void TextMc::placeSigns()
{
    // The formula or the notice stands in the text's empty first line, centred in the room
    // above the verse's first line; when taller than that room, it moves the text down.
    TextField* sign = tlfBsm->isVisible() ? tlfBsm : tlfTmp->isVisible() ? tlfTmp : nullptr;
    if (!sign) {
        tlfText->setY(0);
        return;
    }
    const qreal sy = tlfText->transform().m22();
    const QRectF first = tlfText->charBoundaries(1);
    const qreal room = first.isNull() ? 0 : std::max<qreal>(0, first.top());
    const qreal h = sign->height();
    sign->setY(std::max<qreal>(0, (room - h) / 2) * sy);
    tlfText->setY(std::max<qreal>(0, h - room) * sy);
    // Glyphs reach past their lines (the formula's tails below, the verse's marks above): where
    // one stands over the other, the text moves down until they are CLEAR apart.
    qreal down = 0;
    for (const QRectF& a : sign->glyphBoxes(0)) {
        const QRectF s = sign->mapRectToParent(a);
        for (const QRectF& b : tlfText->glyphBoxes(1)) {
            const QRectF t = tlfText->mapRectToParent(b);
            if (s.right() + CLEAR > t.left() && t.right() + CLEAR > s.left())
                down = std::max(down, s.bottom() + CLEAR - t.top());
        }
    }
    if (down > 0)
        tlfText->setY(tlfText->y() + down);
}

void TextMc::setColor()
{
    if (mode() == Lng::AR)
        return;
    const QString t = tlfText->text();
    const int len = int(t.size());
    const int u = ruleAt(t);
    const bool rule = u < len;
    const bool en = Stn::lng == Lng::EN;
    const qreal d = digit();

    // Footnotes: past the rule of 14 underscores and its line break.
    if (rule && u + RULE + 1 < len) {
        if (en)
            tlfText->setFormat(u + RULE + 1, len, fmt(FOOT_EN, 0.66 * d, Fnt::TIMES));
        else
            tlfText->setFormat(u + RULE + 1, len, fmt(FOOT_FA, 0.8 * d));
    }

    // Insertions and equivalents of the translation: from the "[" to the first "]" after it,
    // even one in the footnotes. A bracket never closed runs to the end of the translation.
    for (qsizetype i = t.indexOf(QLatin1Char('[')); i >= 0 && i < u; i = t.indexOf(QLatin1Char('['), i + 1)) {
        const qsizetype close = t.indexOf(QLatin1Char(']'), i + 1);
        const int end = close >= 0 ? int(close) + 1 : u;
        if (en) {
            tlfText->setFormat(int(i), end, fmt(INSERT, 0.66 * d, Fnt::FRANKLIN));
        } else {
            const bool equiv = i + 1 < len && t.at(i + 1) == QLatin1Char('=');
            tlfText->setFormat(int(i), end, fmt(equiv ? EQUIV : INSERT, 0.8 * d));
        }
    }

    // Footnote marks: the digits of the translation, a run of digits at a time.
    if (rule) {
        for (int i = 0; i < u; ++i) {
            if (!isDigit(t.at(i)))
                continue;
            int j = i + 1;
            while (j < u && isDigit(t.at(j)))
                ++j;
            tlfText->setFormat(i, j, fmt(MARK, 0.65 * d));
            i = j - 1;
        }
    }
}

void TextMc::setFntClrARFA()
{
    NewNewIdx = -1;
    if (mode() != Lng::ARFA)
        return;
    const QString t = tlfText->text();
    const qsizetype nn = t.indexOf(QStringLiteral("\n\n"));
    if (nn < 0)
        return;
    NewNewIdx = int(nn);
    tlfText->setFormat(1, NewNewIdx, fmt(ARABIC, 1.2 * digit(), Fnt::NASKH));
}

void TextMc::setVerRefs()
{
    const QString t = tlfText->text();
    const int len = int(t.size());
    const int u = ruleAt(t);
    const int from = u < len ? u + RULE + 1 : RULE;
    const qreal size = (Stn::lng == Lng::EN ? 0.6 : 0.8) * digit();
    for (const auto& [open, close] : {std::pair{QLatin1Char('('), QLatin1Char(')')}, std::pair{QLatin1Char('['), QLatin1Char(']')}}) {
        qsizetype i = from;
        while (i < len) {
            const qsizetype a = t.indexOf(open, i);
            if (a < 0)
                break;
            const qsizetype b = t.indexOf(close, a + 1);
            if (b < 0)
                break;
            if (Ref::isValid(t.mid(a, b - a + 1)))
                tlfText->setFormat(int(a) + 1, int(b), fmt(LINK, size));
            i = b + 1;
        }
    }
}

void TextMc::setIntroURL()
{
    if (Sel::verNum != 1)
        return;
    const QString link = Dta::get(SHW, {QStringLiteral("text"), QStringLiteral("intro")});
    if (link.isEmpty())
        return;
    const qsizetype k = txt.indexOf(link);
    if (k < 0)
        return;
    const bool en = Stn::lng == Lng::EN;
    const qreal size = (en ? 0.66 : 0.8) * digit();
    // The field text holds txt one place on, after its leading line break. In English the link
    // opens the footnotes, but it is the reader's own: in the translation's face, not the notes'.
    tlfText->setFormat(int(k) + 1, int(k + link.size()) + 1, fmt(LINK, size, en ? Fnt::FRANKLIN : QString()));
}

void TextMc::reset()
{
    // A reader reopened by a back move restores the offset kept for its verse; the reader
    // composes twice as it opens, and the restore ends once the text stands at the offset.
    if (Bck::lstRem == Pge::P_Shw) {
        qreal to = 0;
        if (Sel::vayChp == Sel::chpNum && Sel::vayVer == Sel::verNum)
            to = Sel::vayNum;
        // Held to the text: never above the top, never past the end.
        qreal end = 0;
        if (IOSScrollArea* area = scroller())
            end = std::min<qreal>(0, area->endPos(Qt::Vertical));
        to = std::clamp<qreal>(to, end, 0);
        if (std::abs(y() - to) < 0.5) {
            Bck::lstRem.clear();
            return;
        }
        setY(to);
        return;
    }
    setY(0);
}

void TextMc::keepOffset() const { Sel::setVay(offset()); }

IOSScrollArea* TextMc::scroller() const
{
    // The board holds the clip, inside the box the scroll area masks it with.
    for (QGraphicsItem* p = parentItem(); p; p = p->parentItem())
        if (auto* brd = dynamic_cast<TxtBrd*>(p->toGraphicsObject()))
            return brd->scroller && brd->scroller->item() == this ? brd->scroller : nullptr;
    return nullptr;
}

}
