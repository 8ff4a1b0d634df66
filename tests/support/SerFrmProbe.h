#pragma once
#include "app/Btn.h"
#include "app/Mov.h"
#include "app/kit/SerFrm.h"
#include "app/kit/SerRow.h"
#include "ast/Bck.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "plat/TextField.h"
#include "TestApp.h"
#include <QColor>
#include <QList>
#include <QPair>
#include <QStringList>

// Looking at and touching the search result screen on show.
namespace serfrmprobe {

using Ranges = QList<QPair<int, int>>;

// Opens a result screen as its way in does, from the search entry: the query, the reset, the
// move. For the smart search the query is "chapter:verse:word", the word double-tapped in the
// reader; for the root forms "root:form" comes from the root screen of the root (the form
// empty for all its forms) and a form alone straight to its results.
inline void openResults(const QString& id, const QString& query)
{
    Bck::setHistory({"hme", "serWrd"});
    if (id == "serShw") {
        Sel::serTxt = query;
        Ser::reset();
    } else if (id == "serShwFa") {
        Sel::serTxtFa = query;
        Ser::resetFa();
    } else if (id == "serShwEn") {
        Sel::serTxtEn = query;
        Ser::resetEn();
    } else if (id == "serShwInt") {
        const QStringList at = query.split(':');
        Sel::chpNum = at.value(0).toUInt();
        Sel::verNum = at.value(1).toUInt();
        Ser::wrdNum = at.value(2).toUInt();
        Ser::resetInt();
    } else if (id == "serShwRut") {
        if (query.contains(':')) {
            Sel::serTxtRut = query.section(':', 0, 0);
            Mov::fwd("rutShw");
            TestApp::run(1200);
        }
        Ser::wrdTxtRut = query.section(':', -1);
        Ser::resetRut();
    }
    Mov::fwd(id);
    TestApp::run(1500);
}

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
