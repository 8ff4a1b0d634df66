// Search figures on the shipped data set: each search run many times, its worst and median
// times printed against a target; and the first search of each table in a run, which builds
// the table's searchable form.
// Usage: bench_search [DATA]   (DATA: the folder that holds dta/; the build folder by default)
#include "ast/Dta.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "plat/Dirs.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int RUNS = 50;

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

bool over = false;

void row(const char* name, const std::vector<double>& v, double target, const QString& note = {})
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    const double worst = s.empty() ? -1 : s.back(), median = s.empty() ? -1 : s[s.size() / 2];
    if (worst > target)
        over = true;
    std::printf("| %-44s | %4d | %8.3f | %8.3f | %6.1f | %s\n", name, int(v.size()), worst, median, target,
                qPrintable(note));
}

std::vector<double> time(const std::function<void()>& f, int runs = RUNS)
{
    std::vector<double> v;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        v.push_back(ms(t));
    }
    return v;
}

// The Arabic search of a query: its first page, or every page until the scan ends.
void arabic(const QString& query, bool allPages)
{
    const QStringList terms = Ser::getTrm(query);
    Ser::reset();
    do {
        const qsizetype before = Sel::serRes.size();
        Ser::ser(terms);
        if (Sel::serRes.size() == before)
            break;
    } while (allPages);
}

// A verse and word whose root is the given one, in a verse of at least five roots.
bool tapRoot(const QString& root)
{
    for (int id = 1; id <= 6236 && id < Dta::qrnRutAry.size(); ++id) {
        const QStringList r = Dta::qrnRutAry[id].split(' ');
        const int w = int(r.indexOf(root));
        if (r.size() >= 7 && w >= 2 && w + 2 < r.size()) {
            Sel::chpNum = Ser::getChpNum(unsigned(id));
            Sel::verNum = Ser::getVerNum(unsigned(id));
            Ser::wrdNum = unsigned(w) + 1;
            return true;
        }
    }
    return false;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString data = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/..";
    Dirs::set(QDir::tempPath(), QDir(data).absolutePath(), QDir::tempPath());
    Dta::qrnChpTtlVer = Dta::readLines("qrnChpTtlVer.txt");

    std::printf("| %-44s | %4s | %8s | %8s | %6s | %s\n", "operation", "runs", "worst ms", "median", "target", "note");
    std::printf("|%s|------|----------|----------|--------|\n", std::string(46, '-').c_str());

    // The first search of a run: the tables read from their files, then each one's first
    // search, which builds its searchable form.
    {
        std::vector<double> read, first;
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer t;
            t.start();
            Dta::qrnSerAry = Dta::readLines("qrnSer.txt");
            Dta::qrnRutAry = Dta::readLines("qrnRut.txt");
            Dta::qrnEnRaw = Dta::readLines("qrnEnRaw.txt");
            Dta::qrnFaRaw = Dta::readLines("qrnFaRaw.txt");
            Dta::rutRef = Dta::readLines("rutRef.txt");
            read.push_back(ms(t));
            // A line of its own after the text in each round, so that every round builds anew.
            for (QStringList* l : {&Dta::qrnSerAry, &Dta::qrnRutAry, &Dta::qrnEnRaw, &Dta::qrnFaRaw, &Dta::rutRef})
                l->append(QString::number(i));
            t.restart();
            const QStringList absent{"ثثث"};
            Ser::reset();
            Ser::ser(absent);
            Ser::serEn(absent);
            Ser::serFa(absent);
            Ser::resetInt();
            Ser::serInt(1, 1, 1);
            Rut::contains("ثثث");
            first.push_back(ms(t));
        }
        row("reading the five search tables", read, 100, "file reads, decoding, line split");
        row("first searches: the tables made searchable", first, 100, "Arabic, root, English, Persian, dictionary");
    }

    std::vector<double> v;
    v = time([] { arabic("_وابا_", false); });
    row("Arabic, rare term (_وابا_), first page", v, 5, QString("%1 hit").arg(Sel::serRes.size()));
    v = time([] { arabic("ثثث", false); });
    row("Arabic, absent term (ثثث), all verses", v, 5, QString("%1 hits").arg(Sel::serRes.size()));
    v = time([] { arabic("موسی فرعون", false); });
    row("Arabic, two terms (موسی فرعون), first page", v, 5, QString("%1 hits").arg(Sel::serRes.size()));
    v = time([] { arabic("موسی فرعون", true); });
    row("Arabic, two terms, every page", v, 5, QString("%1 hits").arg(Sel::serRes.size()));
    v = time([] { arabic("_من_", true); });
    row("Arabic, frequent word (_من_), every page", v, 5, QString("%1 hits").arg(Sel::serRes.size()));

    v = time([] {
        Ser::serEn(QStringList{"god"});
    });
    row("English, frequent word (god)", v, 5, QString("%1 hits").arg(Ser::resEnVerIds.size()));
    v = time([] {
        Ser::serEn(QStringList{" the ", "god"});
    });
    row("English, two frequent terms ( the , god)", v, 5, QString("%1 hits").arg(Ser::resEnVerIds.size()));
    v = time([] {
        Ser::serFa(QStringList{"خدا"});
    });
    row("Persian, frequent word (خدا)", v, 5, QString("%1 hits").arg(Ser::resFaVerIds.size()));

    // The root with the most forms.
    QString most;
    int forms = 0;
    for (const QString& l : Dta::rutRef) {
        const QString r = l.section(',', 1, 1);
        const int n = int(l.section(',', 2, 2).count(' ')) + 1;
        if (!r.isEmpty() && n > forms) {
            most = r;
            forms = n;
        }
    }
    v = time([&most] {
        Ser::serRut(Ser::rutTrm(Rut::getWrds(most)));
    });
    row("root forms, the root with the most forms", v, 5,
        QString("%1: %2 forms, %3 hits").arg(most).arg(forms).arg(Ser::rutResVerIds.size()));

    for (const QString& root : {QStringLiteral("من"), QStringLiteral("اله")}) {
        if (!tapRoot(root)) {
            std::printf("no verse of seven roots holds %s\n", qPrintable(root));
            continue;
        }
        v = time([] {
            Ser::resetInt();
            Ser::serInt(Sel::chpNum, Sel::verNum, Ser::wrdNum);
        });
        row(root == "من" ? "smart search, a particle (من), 5-root chain" : "smart search, a root (اله), 5-root chain",
            v, 5, QString("%1:%2 word %3, %4 hits").arg(Sel::chpNum).arg(Sel::verNum).arg(Ser::wrdNum).arg(Ser::resVerIds.size()));
    }

    // The keyboard's filter after each key of the longest root.
    QString longest;
    for (const QString& l : Dta::rutRef) {
        const QString r = l.section(',', 1, 1);
        if (r.size() > longest.size())
            longest = r;
    }
    std::vector<double> keys;
    for (int run = 0; run < RUNS; ++run)
        for (int n = 0; n <= longest.size(); ++n) {
            QElapsedTimer t;
            t.start();
            Rut::nxtChr(longest.left(n));
            Rut::contains(longest.left(n));
            keys.push_back(ms(t));
        }
    row("next letters and root test, after each key", keys, 5, QString("%1, %2 keys").arg(longest).arg(longest.size()));

    std::printf("%s\n", over ? "some figure is over its target" : "every figure within its target");
    return 0;
}
