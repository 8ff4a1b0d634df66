#pragma once
#include "app/Btn.h"
#include "app/kit/SerFrm.h"
#include "app/kit/SerRow.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include <QColor>
#include <QList>
#include <QPair>

// Looking at and touching the search result screen on show.
namespace serfrmprobe {

using Ranges = QList<QPair<int, int>>;

inline kit::SerFrm* frm() { return dynamic_cast<kit::SerFrm*>(TestApp::cur()); }
inline kit::SerRow* row(int n) { return frm()->rows().value(n - 1); }
inline QString title() { return frm()->ttl->text(); }
inline int shownRows()
{
    int n = 0;
    for (kit::SerRow* r : frm()->rows())
        n += r->isVisible() ? 1 : 0;
    return n;
}
inline void press(Btn* b)
{
    b->doBtn();
    TestApp::run(1500);
}
inline void touch(int n)
{
    emit row(n)->down(QPointF());
    TestApp::run(600);
}
inline bool green(int r, int i) { return row(r)->tlfText->formatAt(i).colour == QColor(0x33FF00); }

// The ranges of a row's label drawn green, as runs of characters.
inline Ranges greenRuns(int r)
{
    Ranges out;
    const int n = row(r)->tlfText->length();
    for (int i = 0; i < n; ++i) {
        if (!green(r, i))
            continue;
        int j = i;
        while (j < n && green(r, j))
            ++j;
        out << QPair<int, int>{i, j};
        i = j;
    }
    return out;
}

}
