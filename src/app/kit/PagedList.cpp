/*
 * Turns a page number and a count of entries into filled rows, a selection mark and two paging
 * buttons. Page and selection are read through pointers, so bound variables must outlive their use
 * here. A new count or language reaches the rows only with update, which init and a page turn run.
 * Touches and select share one path, where onTouch can refuse before anything changes.
 */
#include "app/kit/PagedList.h"
#include "app/Btn.h"
#include "app/kit/PagedListRow.h"
#include "app/kit/Pop.h"
#include "ast/Anm.h"
#include "ast/Fx.h"
#include "ast/Lng.h"
#include "ast/Lst.h"
#include <algorithm>

namespace {
// With ten rows the first centre stands at (1 - 5.5) x 78 = -351 and the last at 351.
constexpr qreal ROW_PITCH = 78;
}

PagedList::PagedList(SelectOn selectOn, const RowMaker& makeRow, int rowsPerPage, QGraphicsItem* parent)
    : Prt(parent), per(std::max(1, rowsPerPage))
{
    for (int r = 1; r <= per; ++r) {
        PagedListRow* row = makeRow ? makeRow(r, this) : new PagedListRow(r, this);
        if (row->parentItem() != this)
            row->setParentItem(this);
        // A column about the list's middle; a screen with places of its own moves the rows.
        row->setPos(0, (r - (per + 1) / 2.0) * ROW_PITCH);
        row->setVisible(false);
        if (selectOn == SelectOn::Down)
            connect(row, &Clip::down, this, [this, row] { rowTouched(row); });
        else if (selectOn == SelectOn::Tap)
            connect(row, &Clip::tap, this, [this, row] { rowTouched(row); });
        rows << row;
    }
    bNxt = new Btn(this);
    bPrv = new Btn(this);
    bNxt->onAct = [this] { next(); };
    bPrv->onAct = [this] { previous(); };
    for (Btn* b : {bNxt, bPrv}) {
        b->setVisible(false);
        b->setScaleXY(0);
    }
    popNxt = new Pop(bNxt, Anm::ms(1), Anm::ms(1), Anm::ms(1), Fx::darkRed());
    popPrv = new Pop(bPrv, Anm::ms(1), Anm::ms(1), Anm::ms(1), Fx::darkRed());
    layout(Lng::EN);
}

void PagedList::bind(unsigned* page, unsigned* sel)
{
    // A null pointer falls back to the list's own field, so the other methods can read both
    // without a check.
    pg = page ? page : &ownPage;
    sl = sel ? sel : &ownSel;
}

void PagedList::setCount(int count) { n = std::max(0, count); }

int PagedList::rowsShown() const
{
    const int p = int(std::max(1u, *pg));
    // Widened to 64 bits before multiplying, so that a high page number does not overflow.
    const qint64 before = qint64(p - 1) * per;
    // A page past the last entry shows no rows; beyond this point at least one entry remains.
    if (before >= n)
        return 0;
    if (per == ROWS)
        return Lst::ttlShw(p, n);
    // With 8 rows a page and 20 entries, page 3 has 16 before it and shows 4.
    return int(std::min<qint64>(per, n - before));
}

// Row 4 of page 3, at ten rows a page, is entry 2 x 10 + 4 - 1 = 23. A page of 0 counts as page 1.
int PagedList::indexOf(int row) const { return int(std::max(1u, *pg) - 1) * per + row - 1; }

bool PagedList::hasNext() const
{
    const int p = int(std::max(1u, *pg));
    if (nextRule)
        return nextRule(p, n);
    // An exactly full last page has no Next: with 8 rows a page and 16 entries, page 2 gives 16 >
    // 16, which is false.
    return per == ROWS ? Lst::nxtVis(p, n) : n > qint64(p) * per;
}

bool PagedList::hasPrevious() const { return Lst::prvVis(int(std::max(1u, *pg))); }

void PagedList::layout(const QString& language)
{
    lng = language;
    const QString side = lng == Lng::FA ? Lng::FA : Lng::EN;
    bNxt->setArt(QStringLiteral("shw_bNxt_") + side);
    bPrv->setArt(QStringLiteral("shw_bPrv_") + side);
}

void PagedList::init()
{
    bNxt->init();
    bPrv->init();
    update();
}

void PagedList::update(bool)
{
    // Written through the pointer, so a bound variable holding 0 becomes 1 as well.
    if (*pg == 0)
        *pg = 1;
    const int shown = rowsShown();
    for (PagedListRow* row : rows) {
        const bool on = row->number() <= shown;
        if (on) {
            const int i = indexOf(row->number());
            row->fill(i, lng);
            if (onFill)
                onFill(row, i);
        }
        row->setVisible(on);
        if (on && active)
            row->activate();
        else
            row->deactivate();
    }
    // Comes after the loop because the selection look depends on the visibility just set there.
    showSelection();
    showButton(bNxt, popNxt, hasNext());
    showButton(bPrv, popPrv, hasPrevious());
}

void PagedList::showSelection()
{
    for (PagedListRow* row : rows)
        row->setSelected(row->isVisible() && unsigned(row->number()) == *sl);
}

void PagedList::showButton(Btn* b, Pop* pop, bool on)
{
    // While the list is inactive a button may appear but is not activated; activate does that
    // later for the buttons that apply.
    if (on) {
        pop->show();
        if (active)
            b->activate();
    } else {
        b->deactivate();
        pop->hide();
    }
}

void PagedList::activate()
{
    active = true;
    for (PagedListRow* row : rows)
        if (row->isVisible())
            row->activate();
    if (hasNext())
        bNxt->activate();
    if (hasPrevious())
        bPrv->activate();
}

void PagedList::deactivate()
{
    active = false;
    for (PagedListRow* row : rows)
        row->deactivate();
    bNxt->deactivate();
    bPrv->deactivate();
}

void PagedList::turn(int by)
{
    // A press that lands as the button goes changes nothing.
    if (by > 0 ? !hasNext() : !hasPrevious())
        return;
    *pg = unsigned(int(std::max(1u, *pg)) + by);
    *sl = 0;
    // Page and selection have changed by now, so the new page fills with no row marked, and onPage
    // meets the finished list.
    update();
    if (onPage)
        onPage(*pg);
}

void PagedList::next() { turn(1); }
void PagedList::previous() { turn(-1); }

void PagedList::rowTouched(PagedListRow* row)
{
    // A call to select also passes here, so it does nothing on an inactive list or a hidden row.
    if (!active || !row->isVisible())
        return;
    const int i = indexOf(row->number());
    // Asked before the test for a repeated touch, so onTouch also hears touches on the row already
    // selected.
    if (onTouch && !onTouch(row, i))
        return;
    if (unsigned(row->number()) == *sl)
        return;
    *sl = unsigned(row->number());
    showSelection();
    if (onSelect)
        onSelect(row, i);
}

void PagedList::select(int row)
{
    // Rows are numbered from 1, so 0 and numbers beyond the page are ignored before row - 1 is
    // used as an index.
    if (row >= 1 && row <= int(rows.size()))
        rowTouched(rows[row - 1]);
}

void PagedList::clearSelection()
{
    *sl = 0;
    showSelection();
}
