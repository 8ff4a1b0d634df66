/*
 * Runs a search result screen on top of a paged list, with the results themselves supplied by
 * virtual methods. The constructor wires the parts, setData() prepares the results and brings the
 * stored page and selection into range, initialised() lays the screen out, and activated() lets
 * the buttons listen. Picking a row writes the verse to Sel and then refreshes title and footer
 * through update(). Presses on the footer and help buttons pass through a guard that lets one act
 * at a time, and moves to another screen go through leave(), which lets only the first one happen.
 */
#include "app/kit/SerFrm.h"
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/_toast/Toast.h"
#include "app/kit/FitText.h"
#include "app/kit/Ftr.h"
#include "app/kit/PagedList.h"
#include "app/kit/Pop.h"
#include "app/kit/SerRow.h"
#include "ast/Aln.h"
#include "ast/Anm.h"
#include "ast/Bck.h"
#include "ast/Clp.h"
#include "ast/Col.h"
#include "ast/Dta.h"
#include "ast/Fnt.h"
#include "ast/Hlp.h"
#include "ast/Lng.h"
#include "ast/Pge.h"
#include "ast/Qrn.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/Stn.h"
#include "plat/Log.h"
#include "plat/Stage.h"
#include "plat/TextField.h"
#include "plat/Tween.h"
#include <algorithm>

namespace kit {

namespace {
constexpr qreal ROW_TOP = 152;  // the first row's middle
constexpr qreal ROW_PITCH = 74; // rows touch one another
constexpr qreal FTR_Y = 940;
// The title's box: from the help button's side to the far edge, clear of the button.
constexpr qreal TTL_W = 495, TTL_Y = 20, TTL_CLEAR = 95;
// The enum below indexes texts[], which setData() fills in the order of these keys, so the two
// must be changed together.
const char* const TTL_KEYS[5] = {"natayej", "ayat", "ta", "notFound", "noMore"};
enum { NATAYEJ, AYAT, TA, NOT_FOUND, NO_MORE };
}

const QString SerFrm::TAIL = QString(30, QLatin1Char(' ')) + QLatin1Char('.');

SerFrm::SerFrm()
{
    ttl = new TextField(this);
    ttl->setSize(TTL_W, 80);
    ttl->setWordWrap(false);
    ttl->setPos(Stage::W - TTL_CLEAR - TTL_W, TTL_Y);
    ttl->setOpacity(0);

    // The dark board the rows lie on.
    brd = new Clip(this);
    brd->setArt(QStringLiteral("kit_serBrd"));
    // The first row's top edge is half a row above its middle, at 152 - 37 = 115; the board starts
    // 8 units higher, at 107.
    brd->setPos(0, ROW_TOP - 37 - 8);
    brd->setZValue(-2);
    list = new PagedList(PagedList::SelectOn::Down, [](int n, QGraphicsItem* p) { return new SerRow(n, p); },
                         PagedList::ROWS, this);
    for (PagedListRow* r : list->rows)
        r->setPos(Stage::W / 2, ROW_TOP + (r->number() - 1) * ROW_PITCH);
    // Next shows while the page is full: the Arabic search may hold more hits than it has
    // fetched, and a list of a multiple of ten ends on an empty page.
    list->nextRule = [](int p, int n) { return n != 0 && n >= p * 10; };
    list->onFill = [this](PagedListRow* r, int i) { fillRow(static_cast<SerRow*>(r), i); };
    list->onSelect = [this](PagedListRow* r, int) {
        auto* row = static_cast<SerRow*>(r);
        // rowSelected() runs while Sel still holds the chapter and verse chosen before. Both are
        // then set ahead of update(), which builds the title from them.
        rowSelected(row->verId);
        Sel::chpNum = Ser::getChpNum(row->verId);
        Sel::verNum = Ser::getVerNum(row->verId);
        update();
    };
    for (PagedListRow* r : list->rows)
        connect(r, &Clip::dblTap, this, [this, r] { copyRow(static_cast<SerRow*>(r)); });

    const auto button = [](QGraphicsItem* parent, const QString& art) {
        auto* b = new Btn(parent);
        b->setArt(art);
        return b;
    };
    ftr = new Ftr(this);
    ftr->setPos(0, FTR_Y - 60);
    bBck = Ftr::back(ftr, BBck::Look::Reader);
    bHme = Ftr::home(ftr);
    bSel = button(ftr, QStringLiteral("numPad_bSel"));
    bRut = button(ftr, QStringLiteral("kit_bRut"));
    ftr->row({{bBck, 52}, {bHme, 150}, {bSel, 548, true}, {bRut, 445, true}});
    auto* help = button(this, QStringLiteral("tipHlp"));
    helpBtn = help;
    rutLbl = new TextField(bRut);
    rutLbl->setSize(104, 64);
    rutLbl->setWordWrap(false);
    rutLbl->setPos(-52, -34);
    Fnt::setFont(rutLbl, Lng::FA, Fnt::TITR, 33, 0, Col::Zard_L, Aln::C);
    rutLbl->setText(QStringLiteral("ریشه"));

    bBck->onAct = [this] {
        leave([this] {
            beforeBack();
            Mov::bck();
        });
    };
    bHme->onAct = [this] { leave([] { Mov::fwd(Pge::P_Hme); }); };
    help->onAct = [this] { leave([] { Mov::hlp(); }); };
    bSel->onAct = [this] {
        if (Sel::serSel == 0)
            return;
        leave([this] {
            beforeSelect();
            Mov::fwd(Pge::P_Shw);
        });
    };
    bRut->onAct = [this] {
        if (!rootShown())
            return;
        leave([this] {
            beforeRoot();
            Mov::fwd(Pge::P_RutShw);
        });
    };
    // Next fetches the screen's next batch before the page turns.
    list->bNxt->onAct = [this] {
        if (leaving || !list->hasNext())
            return;
        // The count is taken after the fetch and given to the list before it turns, so the turn
        // goes by the enlarged result.
        fetchMore();
        list->setCount(resultCount());
        list->next();
    };
    list->bPrv->onAct = [this] {
        if (leaving)
            return;
        list->previous();
    };
    list->onPage = [this](unsigned) { update(); };
    // Hidden before their Pops are made, since a Pop takes its first state from the control's
    // visibility.
    for (Btn* b : {bSel, bRut}) {
        b->setVisible(false);
        b->setScaleXY(0);
    }
    popSel = new Pop(bSel, Anm::ms(0.5), Anm::ms(1), Anm::ms(1), Col::toColor(Col::GS_Zersh_M));
    popRut = new Pop(bRut, Anm::ms(0.5), Anm::ms(1), Anm::ms(1), Col::toColor(Col::GS_Zersh_M));
    // One press at a time: a touch on another footer button while one press is running is
    // no press.
    for (Btn* b : footer()) {
        // The button's own handler has run: a touch it took as a press has started one.
        connect(b, &Clip::down, this, [this, b] {
            if (!b->isPressing() || running.contains(b))
                return;
            // The second press is marked as ignored but also joins running. If A is down and then
            // B, B does nothing; should A end first, a touch on C is still ignored while B is
            // held.
            if (!running.isEmpty())
                ignored.insert(b);
            running.insert(b);
        });
        // The handler set above is copied into the wrapper, so it must be in place before this
        // loop. An onAct assigned later would replace the guard as well.
        auto act = b->onAct;
        b->onAct = [this, b, act] {
            // Removed ahead of the early return, so that a press that does nothing does not block
            // those after it.
            running.remove(b);
            if (ignored.remove(b) || leaving)
                return;
            act();
        };
    }
}

QList<Btn*> SerFrm::footer() const { return {bBck, bHme, bSel, bRut, helpBtn, list->bNxt, list->bPrv}; }

QList<SerRow*> SerFrm::rows() const
{
    QList<SerRow*> out;
    for (PagedListRow* r : list->rows)
        out << static_cast<SerRow*>(r);
    return out;
}

QString SerFrm::label(unsigned verId, const QString& sep, const QString& text)
{
    return QLatin1Char('[') + QString::number(Ser::getChpNum(verId)) + QLatin1Char(':')
        + QString::number(Ser::getVerNum(verId)) + QLatin1Char(']') + sep + text + TAIL;
}

QString SerFrm::persianLetters(QString q)
{
    q.replace(QChar(0x064A), QChar(0x06CC)); // Arabic ya
    q.replace(QChar(0x0649), QChar(0x06CC)); // alef maksura
    q.replace(QChar(0x0643), QChar(0x06A9)); // Arabic kaf
    return q;
}

void SerFrm::styleArabic(TextField* t)
{
    Fnt::setFont(t, Fnt::AZAR, 50, 5, Col::Zard_L, Aln::R, 0, false, true);
    t->setIndents(10, 0);
    t->setInnerMargin(2);
}

QString SerFrm::defaultTitle(int n, unsigned p) const
{
    if (n <= 0)
        return texts[NOT_FOUND];
    // This is the empty page after a full one: 20 results on page 3 give "no more", as 3 > 20 /
    // 10.
    if (n % 10 == 0 && p > unsigned(n / 10))
        return texts[NO_MORE];
    // Pages count from 1, so p must not be 0 here. With 25 results, page 3 runs from 21 to min(30,
    // 25) = 25.
    const int first = int(p - 1) * 10 + 1;
    const int last = std::min(first + 9, n);
    return texts[NATAYEJ] + QStringLiteral(" (") + texts[AYAT] + QLatin1Char(' ') + QString::number(first)
        + QLatin1Char(' ') + texts[TA] + QLatin1Char(' ') + QString::number(last) + QLatin1Char(')');
}

void SerFrm::setData()
{
    for (int i = 0; i < 5; ++i)
        texts[i] = Dta::get(name, {QStringLiteral("fa"), QLatin1String(TTL_KEYS[i])});
    // Checked first, because prepare() and resultCount() are skipped here when a table is missing.
    failed = !dataPresent();
    if (failed) {
        qCWarning(lcFile) << "search results: a table could not be read for" << name;
    } else {
        prepare();
    }
    unsigned* pg = pageField();
    if (*pg == 0)
        *pg = 1;
    list->bind(pg, &Sel::serSel);
    list->setCount(failed ? 0 : resultCount());
    // The page stays within the list.
    const unsigned lastPage = unsigned(list->count() / 10) + 1;
    // With 20 results the last page is 20 / 10 + 1 = 3, so a return to the empty closing page
    // stays there; with 25 it is also 3, and with none it is 1.
    if (*pg > lastPage)
        *pg = lastPage;
    // A stored selection can point past the rows now shown, such as row 7 where five remain; it is
    // dropped, since 0 means no row.
    if (Sel::serSel > unsigned(list->rowsShown()))
        Sel::serSel = 0;
}

QList<Prt*> SerFrm::parts() { return {list}; }

void SerFrm::initialised()
{
    const bool fa = Stn::lng == Lng::FA;
    const auto x = [fa](qreal enX) { return Stage::mirrorX(enX, fa); };
    list->layout(Stn::lng);
    // Previous and Next are the list's, placed in the footer's row.
    list->bPrv->setPos(x(245), FTR_Y);
    list->bNxt->setPos(x(340), FTR_Y);
    helpBtn->setPos(fa ? 50 : 550, 60);
    ftr->init();
    helpBtn->init();
    Fnt::setFont(ttl, fa ? Fnt::TITR : Fnt::FRANKLIN, fa ? 48 : 42, fa ? 10 : 0, Col::Zersh_M, Aln::C);
    ttlSize = ttl->fontSize();
    ttl->setDirection(fa ? Qt::RightToLeft : Qt::LeftToRight);
    ttl->setLocale(fa ? QStringLiteral("fa_IR") : QStringLiteral("en_US"));
    // The help button stands at the start of the line in each language.
    ttl->setX(fa ? TTL_CLEAR : Stage::W - TTL_CLEAR - TTL_W);
    setTitle(defaultTitle(list->count(), list->page()));
    ttl->setY(ttlTop);
    // An empty list leaves the page light, for the note some screens show there.
    brd->setVisible(list->count() > 0);
    ttl->setOpacity(0);
    Tween::play(Tween::to(ttl, "opacity", 1.0, Anm::ms(1), QEasingCurve::OutBack), ttl);
    updateFooter();
}

void SerFrm::activated()
{
    live = true;
    ftr->activate();
    helpBtn->activate();
    // initialised() may have started the buttons growing while live was still false. This second
    // pass leaves the growth alone and makes them listen.
    updateFooter();
    if (failed)
        (new Toast())->show(this, Stn::lng == Lng::FA ? QStringLiteral("داده‌های جستجو خوانده نشد.")
                                                     : QStringLiteral("The search data could not be read."));
}

void SerFrm::closing()
{
    // From here showBtn() may still show a button but no longer activates it.
    live = false;
    ftr->deactivate();
    for (Btn* b : {helpBtn, list->bNxt, list->bPrv})
        b->deactivate();
}

void SerFrm::fillRow(SerRow* row, int index)
{
    TextField* t = row->tlfText;
    // An index outside the results gives verse 0, which leaves the row blank and makes copyRow()
    // pass it by.
    row->verId = index >= 0 && index < resultCount() ? verseAt(index) : 0;
    t->clear();
    // The row is reused from page to page, and centring or scrolling may have left its label
    // moved.
    row->textMc->setX(0);
    if (row->verId == 0)
        return;
    styleRow(t);
    const QString sep = separator();
    const QString text = rowText(row->verId);
    const QString lbl = label(row->verId, sep, text);
    t->setText(lbl);
    // The whole label in the text colour, the chapter and verse smaller in their own colour,
    // then the matches.
    const qreal size = rowSize();
    t->setFormat(0, int(lbl.size()), {QColor(0xFFF5C1), size, {}, {}, {}});
    const int close = int(lbl.indexOf(QLatin1Char(']')));
    t->setFormat(1, close, {QColor(0x00FFFF), size * 0.8, {}, {}, {}});
    // In "[2:255]  text" the bracket closes at index 6 and the default separator has two
    // characters, so the row text starts at 6 + 1 + 2 = 9. The ranges that come back count from
    // the start of the label, not of the text.
    const int prefixLen = close + 1 + int(sep.size());
    const Marks m = marks(row->verId, lbl, prefixLen);
    for (const auto& r : m.ranges)
        t->setFormat(r.first, r.second, {QColor(0x33FF00), size, {}, {}, {}});
    // Centring comes last because it measures character boundaries, which depend on the font sizes
    // just set.
    row->centre(m.a, m.b);
}

void SerFrm::update(bool)
{
    updateTitle(true);
    list->showSelection();
    updateFooter();
}

void SerFrm::updateTitle(bool slide)
{
    // A fade or slide still running would go on writing the title's opacity or y over the values
    // set below.
    Tween::stopAllOf(ttl);
    if (Sel::serSel == 0 || !slide) {
        setTitle(defaultTitle(list->count(), list->page()));
        ttl->setY(ttlTop);
        ttl->setOpacity(1);
        return;
    }
    ttl->setOpacity(0);
    setTitle(Qrn::title(Sel::chpNum, Sel::verNum));
    // The verse title starts 70 units above its resting place and comes down while it fades in.
    ttl->setY(ttlTop - 70);
    Tween::play(Tween::to(ttl, "y", ttlTop, Anm::ms(1)), ttl);
    Tween::play(Tween::to(ttl, "opacity", 1.0, Anm::ms(1)), ttl);
}

void SerFrm::setTitle(const QString& text)
{
    // Each title starts again from the full size, so a long one that was made smaller does not
    // shrink the next.
    ttl->setFontSize(ttlSize);
    ttl->setText(text);
    // Centred, with a margin at each end.
    const qreal y = ttl->y();
    FitText::fit(ttl, TTL_Y, ttl->width() - 20);
    // The y after fitting is kept as the resting place and the former y is put back, so the caller
    // chooses whether the title jumps there or slides.
    ttlTop = ttl->y();
    ttl->setY(y);
}

void SerFrm::showBtn(Btn* b, Pop* pop, bool on)
{
    if (on) {
        pop->show();
        if (live)
            b->activate();
    } else {
        // Deactivated before the hide, so the button is not left listening while it shrinks.
        b->deactivate();
        pop->hide();
    }
}

void SerFrm::updateFooter()
{
    showBtn(bSel, popSel, Sel::serSel != 0);
    // Root needs both the Persian interface and the screen's consent.
    showBtn(bRut, popRut, Stn::lng == Lng::FA && rootShown());
}

void SerFrm::copyRow(SerRow* row)
{
    if (!copies() || !live || !row->isVisible() || row->verId == 0)
        return;
    // By default copyCut() is 32, the 31 characters of TAIL and one space, so a label of 100
    // characters gives 68. The floor of 0 matters because left() returns the whole string for a
    // negative count.
    const QString lbl = row->tlfText->text();
    // The reference and the verse, without the tail.
    Clp::copy(lbl.left(std::max(0, int(lbl.size()) - copyCut())));
    // The touch-down that began the double tap also selected the row, so the verse title may still
    // be sliding in when the notice replaces it.
    Tween::stopAllOf(ttl);
    setTitle(copyNotice());
    ttl->setY(ttlTop);
    ttl->setOpacity(1);
}

void SerFrm::leave(const std::function<void()>& move)
{
    if (leaving)
        return;
    // Set before the move and not cleared afterwards, so a second press cannot move again or
    // repeat the hooks that run with it.
    leaving = true;
    move();
}

void SerFrm::hardBck() { bBck->doBtn(); }

}
