// Search screen figures on the shipped data: from a tick on the search entry to the first
// results page drawn (the search, ten rows laid out with their highlights, the picture
// painted), and from Next to the following page drawn, for the Arabic, Persian and English
// searches; worst and median of repeated runs against their targets (50 ms and 30 ms). The
// tables are held from a first visit, as after the first search of a run. Also, in the English
// interface, from the double tap on an Arabic word of the reader to the smart-search results
// drawn (target 50 ms).
#include "app/App.h"
#include "app/Btn.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "app/kit/PagedList.h"
#include "app/kit/SerFrm.h"
#include "app/shw/Shw.h"
#include "app/shw/bdy/Bdy.h"
#include "app/shw/bdy/txtBrd/TxtBrd.h"
#include "app/shw/bdy/txtBrd/textMc/TextMc.h"
#include "ast/Pge.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "TestApp.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int ROUNDS = 15;

void draw()
{
    QImage img(600, 1000, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    Main::i->scene()->render(&p, QRectF(0, 0, 600, 1000), QRectF(0, 0, 600, 1000));
}

// Runs the app until the screen of the id stands shown.
bool waitShown(const QString& id)
{
    for (int i = 0; i < 200; ++i) {
        Scr* s = App::thsPge();
        if (s && s->name == id && s->isBorn() && s->isVisible())
            return true;
        TestApp::run(0);
    }
    return false;
}

struct Figures {
    QList<double> open, next;
};

Figures measure(const QString& id, const QString& query)
{
    Figures f;
    for (int r = 0; r <= ROUNDS; ++r) {
        Mov::fwd(QStringLiteral("serWrd"));
        waitShown(QStringLiteral("serWrd"));
        QElapsedTimer t;
        t.start();
        // What the tick does, then the new screen up to its first picture.
        if (id == QLatin1String("serShw")) {
            Sel::serTxt = query;
            Ser::reset();
        } else if (id == QLatin1String("serShwFa")) {
            Sel::serTxtFa = query;
            Ser::resetFa();
        } else {
            Sel::serTxtEn = query;
            Ser::resetEn();
        }
        Mov::fwd(id);
        if (!waitShown(id)) {
            std::printf("%s did not show\n", qPrintable(id));
            return f;
        }
        draw();
        const double open = t.nsecsElapsed() / 1e6;
        auto* frm = dynamic_cast<kit::SerFrm*>(App::thsPge());
        t.restart();
        frm->list->bNxt->onAct();
        draw();
        const double next = t.nsecsElapsed() / 1e6;
        if (r > 0) { // the first round loads the tables
            f.open << open;
            f.next << next;
        }
    }
    return f;
}

// The double tap on word w of verse c:v, as the reader's text takes it, up to the smart results'
// first picture.
QList<double> measureSmart(unsigned c, unsigned v, int w)
{
    QList<double> times;
    Stn::shwLng = QStringLiteral("ar");
    for (int r = 0; r <= ROUNDS; ++r) {
        Sel::chpNum = c;
        Sel::verNum = v;
        Mov::fwd(Pge::P_Shw);
        auto* reader = waitShown(Pge::P_Shw) ? dynamic_cast<shw::Shw*>(App::thsPge()) : nullptr;
        if (!reader) {
            std::printf("the reader did not show\n");
            return times;
        }
        shw::TextMc* mc = reader->bdy->txtBrd->textMc;
        const QString text = mc->tlfText->text();
        const QString word = text.mid(1).split(QLatin1Char(' ')).value(w - 1);
        const int at = int(text.indexOf(word)) + int(word.size()) / 2;
        QElapsedTimer t;
        t.start();
        mc->selectWrd(at);
        if (!waitShown(Pge::P_SerShwInt)) {
            std::printf("the smart results did not show\n");
            return times;
        }
        draw();
        if (r > 0)
            times << t.nsecsElapsed() / 1e6;
    }
    return times;
}

void print(const char* what, QList<double> v, double target)
{
    if (v.isEmpty())
        return;
    std::sort(v.begin(), v.end());
    const double worst = v.last(), median = v[v.size() / 2];
    std::printf("  %-28s median %6.1f ms  worst %6.1f ms  target %4.0f ms  %s\n", what, median, worst, target,
                worst <= target ? "ok" : "OVER");
}
}

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    struct Kind {
        const char* lng;
        const char* id;
        QString query;
    };
    const QList<Kind> kinds{{"fa", "serShw", QStringLiteral("الرحمن")},
                            {"fa", "serShw", QStringLiteral("_ملک")},
                            {"fa", "serShwFa", QStringLiteral("موسی")},
                            {"fa", "serShwFa", QStringLiteral("خدا")},
                            {"en", "serShwEn", QStringLiteral("god")},
                            {"en", "serShwEn", QStringLiteral("mercy god")}};
    std::printf("search screens, %d rounds each\n", ROUNDS);
    for (const Kind& k : kinds) {
        TestApp app(QString::fromLatin1(k.lng));
        const Figures f = measure(QString::fromLatin1(k.id), k.query);
        std::printf("%s \"%s\" (%d hits held)\n", k.id, qPrintable(k.query),
                    int(QString::fromLatin1(k.id) == QLatin1String("serShw") ? Sel::serRes.size()
                        : QString::fromLatin1(k.id) == QLatin1String("serShwFa") ? Ser::resFaVerIds.size()
                                                                                : Ser::resEnVerIds.size()));
        print("tick to first page drawn", f.open, 50);
        print("Next to next page drawn", f.next, 30);
    }
    {
        TestApp app(QStringLiteral("en"));
        for (const auto& [c, v, w] : {std::tuple{2u, 2u, 3}, std::tuple{2u, 255u, 1}, std::tuple{1u, 1u, 2}}) {
            const QList<double> times = measureSmart(c, v, w);
            std::printf("serShwInt, double tap on word %d of %u:%u (%d hits held)\n", w, c, v, int(Ser::resVerIds.size()));
            print("double tap to results drawn", times, 50);
        }
    }
    return 0;
}
