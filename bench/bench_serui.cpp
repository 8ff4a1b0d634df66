// Search screen figures on the shipped data, on the system's clock: from the tick's action on
// the search entry (after its press) to the first window paint processed after the results
// screen is shown, and from Next's action to the next page's paint, for the Arabic, Persian and
// English searches; median and worst of repeated runs against their goals (50 ms and 30 ms).
// The tables are held from a first visit, as after the first search of a run. Also, in the
// English interface, from the double tap on an Arabic word of the reader to the smart-search
// results drawn (goal 50 ms).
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
#include "ast/Hlp.h"
#include "app/_screenHlp/ScreenHlp.h"
#include "TestApp.h"
#include "ScreenDrawn.h"
#include "Spin.h"
#include "app/serWrd/SerWrd.h"
#include "app/serWrd/TypFld.h"
#include "plat/Clock.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int ROUNDS = 15;

// Runs the app until the screen of the id stands shown.
bool waitShown(const QString& id)
{
    return Spin::until([&id] {
        Scr* s = App::thsPge();
        return s && s->name == id && s->isBorn() && s->isVisible();
    }, 5000);
}

struct Figures {
    QList<double> open, next;
};

serWrd::TypFld* fieldFor(const QString& id)
{
    serWrd::SerWrd* entry = serWrd::SerWrd::current();
    if (!entry)
        return nullptr;
    return id == QLatin1String("serShw") ? entry->typAr : id == QLatin1String("serShwFa") ? entry->typFa : entry->typEn;
}

Figures measure(ScreenDrawn& drawn, const QString& id, const QString& query)
{
    Figures f;
    for (int r = 0; r <= ROUNDS; ++r) {
        drawn.time([] { Mov::fwd(QStringLiteral("serWrd")); });
        Spin::settle(30);
        serWrd::TypFld* field = fieldFor(id);
        if (!field) {
            std::printf("the search entry did not show\n");
            return f;
        }
        field->setText(query);
        // What the tick does once its press has ended, up to the results' first picture.
        const double open = drawn.time([field] { field->bTik->onAct(); });
        auto* frm = dynamic_cast<kit::SerFrm*>(App::thsPge());
        if (open < 0 || !frm || frm->name != id) {
            std::printf("%s did not show\n", qPrintable(id));
            return f;
        }
        Spin::settle(30);
        const double next = drawn.time([frm] { frm->list->bNxt->onAct(); });
        if (r > 0) { // the first round loads the tables
            f.open << open;
            f.next << next;
        }
    }
    return f;
}

// The double tap on word w of verse c:v, as the reader's text takes it, up to the smart results'
// first picture.
QList<double> measureSmart(ScreenDrawn& drawn, unsigned c, unsigned v, int w)
{
    QList<double> times;
    Stn::shwLng = QStringLiteral("ar");
    for (int r = 0; r <= ROUNDS; ++r) {
        Sel::chpNum = c;
        Sel::verNum = v;
        drawn.time([] { Mov::fwd(Pge::P_Shw); });
        auto* reader = waitShown(Pge::P_Shw) ? dynamic_cast<shw::Shw*>(App::thsPge()) : nullptr;
        if (!reader) {
            std::printf("the reader did not show\n");
            return times;
        }
        Spin::settle(30);
        shw::TextMc* mc = reader->bdy->txtBrd->textMc;
        const QString text = mc->tlfText->text();
        const QString word = text.mid(1).split(QLatin1Char(' ')).value(w - 1);
        const int at = int(text.indexOf(word)) + int(word.size()) / 2;
        const double took = drawn.time([mc, at] { mc->selectWrd(at); });
        if (took < 0 || App::thsPge()->name != Pge::P_SerShwInt) {
            std::printf("the smart results did not show\n");
            return times;
        }
        if (r > 0)
            times << took;
    }
    return times;
}

void print(const char* what, QList<double> v, double target)
{
    if (v.isEmpty())
        return;
    std::sort(v.begin(), v.end());
    const double worst = v.last(), median = v[v.size() / 2];
    std::printf("  %-28s median %6.1f ms  worst %6.1f ms  goal %4.0f ms  %s\n", what, median, worst, target,
                median <= target ? (worst <= target ? "met" : "met (median)") : "MISSED");
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QURANVELUN_NATIVE_PLAYER", "0");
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
    std::printf("  tick: from the tick's action (after its press) to the first window paint processed after the "
                "results show;\n  Next: from Next's action to the next window paint processed\n");
    // The app as the tests make it, but on the system's clock.
    auto startApp = [](TestApp& app) {
        Clock::setManual(false);
        app.start();
        Spin::settle(500);
    };
    for (const Kind& k : kinds) {
        TestApp app(QString::fromLatin1(k.lng), false);
        startApp(app);
        ScreenDrawn drawn(app.main);
        const Figures f = measure(drawn, QString::fromLatin1(k.id), k.query);
        std::printf("%s \"%s\" (%d hits held)\n", k.id, qPrintable(k.query),
                    int(QString::fromLatin1(k.id) == QLatin1String("serShw") ? Sel::serRes.size()
                        : QString::fromLatin1(k.id) == QLatin1String("serShwFa") ? Ser::resFaVerIds.size()
                                                                                : Ser::resEnVerIds.size()));
        print("tick to first page drawn", f.open, 50);
        print("Next to next page drawn", f.next, 30);
    }
    {
        TestApp app(QStringLiteral("en"), false);
        startApp(app);
        ScreenDrawn drawn(app.main);
        Hlp::add(ScreenHlp::SHW_DblTap_Ar);
        std::printf("  double tap: from the reader's handling of the double tap to the first window paint processed "
                    "after the smart results show\n");
        for (const auto& [c, v, w] : {std::tuple{2u, 2u, 3}, std::tuple{2u, 255u, 1}, std::tuple{1u, 1u, 2}}) {
            const QList<double> times = measureSmart(drawn, c, v, w);
            std::printf("serShwInt, double tap on word %d of %u:%u (%d hits held)\n", w, c, v, int(Ser::resVerIds.size()));
            print("double tap to results drawn", times, 50);
        }
    }
    return 0;
}
