// Figures of the side screens, on the shipped data set and a fresh temporary storage, in the
// Persian interface: the key-word screen (the table's first key word) and the help page of the
// reader (the longest help page), each from the move, from home, to the first window paint
// processed after it is shown, the first time in a run (its tables and page read) and later
// with them held; and scroll frames: the content of the help page and of the reader's text
// (2:282 in arfa) moved by 8 units at a time, each frame from the move to its paint processed.
#include "BenchWindow.h"
#include "Figure.h"
#include "ScreenDrawn.h"
#include "Spin.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/hlp/Hlp.h"
#include "app/hlp/Sharh.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "ast/Hlp.h"
#include "ast/Pge.h"
#include "ast/Sel.h"
#include "ast/Stn.h"
#include "app/_screenHlp/ScreenHlp.h"
#include <QApplication>
#include <QGraphicsItem>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace {
struct Opens {
    double first = -1;
    std::vector<double> again;
};

Opens opens(ScreenDrawn& drawn, const std::function<void()>& to)
{
    Opens o;
    drawn.time([] { Mov::fwd(Pge::P_Hme); });
    Spin::settle(30);
    o.first = drawn.time(to);
    for (int i = 0; i < 20; ++i) {
        Spin::settle(30);
        drawn.time([] { Mov::fwd(Pge::P_Hme); });
        Spin::settle(30);
        o.again.push_back(drawn.time(to));
    }
    return o;
}

// The content moved down its scroll by 8 units a frame, 60 frames, each to its paint.
std::vector<double> frames(ScreenDrawn& drawn, QGraphicsItem* content)
{
    std::vector<double> v;
    if (!content)
        return v;
    const qreal y0 = content->y();
    for (int i = 1; i <= 60; ++i) {
        v.push_back(drawn.time([content, y0, i] { content->setY(y0 - 8 * i); }));
        Spin::settle(5);
    }
    content->setY(y0);
    return v;
}
}

int main(int argc, char** argv)
{
    BenchWindow w(argc, argv);
    ScreenDrawn& drawn = w.drawn;
    Hlp::add(ScreenHlp::SHW_DblTap_Ar);

    const QString span = QStringLiteral("from Mov::fwd, from home, to the first window paint processed after it is shown");
    Figure::line(QStringLiteral("Side screens, shipped data, Persian interface"));
    const Opens word = opens(drawn, [] {
        Sel::wrdNum = 1;
        Mov::fwd(Pge::P_WrdShw);
    });
    Figure::print(QStringLiteral("key-word screen, first opening"), {word.first}, 50, span);
    Figure::print(QStringLiteral("key-word screen, later openings"), word.again, 16, span);
    const Opens help = opens(drawn, [] {
        ::Hlp::thsPge = Pge::P_Shw;
        Mov::fwd(Pge::P_Hlp);
    });
    Figure::print(QStringLiteral("help page of the reader, first opening"), {help.first}, 50, span);
    Figure::print(QStringLiteral("help page of the reader, later openings"), help.again, 16, span);

    const QString frame = QStringLiteral("from the content moved 8 units up its scroll to the window paint processed; 60 frames");
    auto* page = dynamic_cast<hlp::Hlp*>(App::thsPge());
    Figure::print(QStringLiteral("scroll frames, help page of the reader"), frames(drawn, page ? page->sharh->textMc : nullptr),
                  16.7, frame);
    Stn::shwLng = QStringLiteral("arfa");
    Sel::chpNum = 2;
    Sel::verNum = 282;
    drawn.time([] { Mov::fwd(Pge::P_Shw); });
    Spin::settle(800);
    auto* reader = dynamic_cast<shw::Shw*>(App::thsPge());
    Figure::print(QStringLiteral("scroll frames, the reader at 2:282 in arfa"),
                  frames(drawn, reader ? reader->bdy->txtBrd->textMc : nullptr), 16.7, frame);
    return 0;
}
