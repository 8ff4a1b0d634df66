// Search screen figures on the shipped data: from a tick on the search entry to the first
// results page drawn (the search, ten rows laid out with their highlights, the picture
// painted), and from Next to the following page drawn, for the Arabic, Persian and English
// searches; worst and median of repeated runs against their targets (50 ms and 30 ms). The
// tables are held from a first visit, as after the first search of a run.
#include "app/App.h"
#include "app/Btn.h"
#include "app/Main.h"
#include "app/Mov.h"
#include "app/Scr.h"
#include "app/kit/PagedList.h"
#include "app/kit/SerFrm.h"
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
    return 0;
}
