#pragma once
#include "app/Prt.h"
#include <QList>
#include <functional>

class Btn;
class PagedListRow;
class Pop;

// A list shown a page at a time (10 rows by default) with Next, Previous and the selection of
// one row. The page (from 1) and the selected row (1 to the rows of a page, 0 for none) live
// where the screen keeps them (bind), so they outlast the screen; the count of entries is
// the screen's. A page shows the entries (page - 1) x rows to page x rows - 1, counted from 0;
// the rows past the last entry are hidden and take no touch. Previous shows on every page but
// the first; Next by the screen's rule, more entries than the pages so far hold by default.
// Both act at the end of their press: the page moves by one, the selection is cleared (what
// the screen noted at the row's selection stays its own), the list updates and onPage runs.
// Rows select at the touch-down or at a tap (less than 3 units moved); a touch on the selected
// row selects nothing again.
class PagedList : public Prt {
    Q_OBJECT
public:
    enum class SelectOn { None, Down, Tap };
    using RowMaker = std::function<PagedListRow*(int number, QGraphicsItem* parent)>;
    // makeRow: the screen's row part; a plain row when not given. The rows stand in a column
    // about the list's middle, 78 units apart; a screen with places of its own moves them.
    explicit PagedList(SelectOn selectOn = SelectOn::Tap, const RowMaker& makeRow = {}, int rows = ROWS,
                       QGraphicsItem* parent = nullptr);
    // The rows of a page of ast/Lst, which pages by ten.
    static constexpr int ROWS = 10;

    // Where the page and the selection are kept; the list's own fields when not bound.
    void bind(unsigned* page, unsigned* sel);
    void setCount(int n);
    int count() const { return n; }
    unsigned page() const { return *pg; }
    unsigned selected() const { return *sl; }
    int rowsPerPage() const { return per; }
    // The rows the current page shows.
    int rowsShown() const;
    // The index in the whole list of the entry under that row of the current page.
    int indexOf(int row) const;
    bool hasNext() const;
    bool hasPrevious() const;

    // Next's rule from the page and the count.
    std::function<bool(int page, int count)> nextRule;

    // The arrows of Next and Previous for the language, then the rows' fill.
    void layout(const QString& lng);
    // Fills and shows the current page's rows, hides the others, gives each row its selection
    // look, and shows or hides Next and Previous.
    void update(bool withBody = true) override;
    // Only the rows' selection looks, from the selection kept (a row's content stays as it is).
    void showSelection();
    // The buttons, then update.
    void init() override;
    // The rows shown and the buttons shown listen.
    void activate() override;
    void deactivate() override;

    // As the buttons and a touch on a row do.
    void next();
    void previous();
    void select(int row);
    // No row selected.
    void clearSelection();

    QList<PagedListRow*> rows;
    Btn* bNxt = nullptr;
    Btn* bPrv = nullptr;

    // Fills a row with the entry at index; after the row's own fill.
    std::function<void(PagedListRow* row, int index)> onFill;
    // A touch that would select a row; false stops it there (nothing selected).
    std::function<bool(PagedListRow* row, int index)> onTouch;
    // A row newly selected, after the selection look has changed.
    std::function<void(PagedListRow* row, int index)> onSelect;
    // The page moved by Next or Previous, after the update.
    std::function<void(unsigned page)> onPage;

private:
    void rowTouched(PagedListRow* row);
    void turn(int by);
    void showButton(Btn* b, Pop* pop, bool on);
    int per;
    int n = 0;
    unsigned ownPage = 1, ownSel = 0;
    unsigned* pg = &ownPage;
    unsigned* sl = &ownSel;
    QString lng;
    bool active = false;
    Pop* popNxt = nullptr;
    Pop* popPrv = nullptr;
};
