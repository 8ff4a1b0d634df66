#pragma once
#include "app/Prt.h"

// A row of a paged list: its place on the page (1 to the rows of a page) and the selection
// background, which fades in and out over TIME. A screen fills a row through the list's onFill
// or by a row part of its own that overrides fill.
class PagedListRow : public Prt {
    Q_OBJECT
public:
    explicit PagedListRow(int number, QGraphicsItem* parent = nullptr);
    int number() const { return num; }
    // The entry at that index of the whole list, in the language given; nothing by default.
    virtual void fill(int index, const QString& lng);
    // The selection look; a change meets a fade still running from where it is.
    void setSelected(bool on);
    bool isSelected() const { return selected; }
    void activate() override { setTouch(true); }
    void deactivate() override { setTouch(false); }

    Clip* selBg = nullptr;

private:
    int num;
    bool selected = false;
};
