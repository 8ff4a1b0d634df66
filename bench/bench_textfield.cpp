// Composes and lays out a long verse in the reader's text field and prints how long it takes.
// Usage: bench_textfield [--png FILE]   (FILE: the composed text, drawn, for a look)
#include "ast/Fnt.h"
#include "ast/Stn.h"
#include "plat/TextField.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// About 3,000 characters: a vowelled Arabic verse, then its Persian translation with footnote
// marks and bracketed insertions, a rule and numbered footnotes with verse references.
QString verse()
{
    // The three samples are repeated whole until each part reaches its length, so a part may run
    // past 900, 1,300 or 700 by somewhat less than one copy.
    const QString arabic = QString::fromUtf8("بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ الْحَمْدُ لِلَّهِ رَبِّ الْعَالَمِينَ ");
    const QString persian = QString::fromUtf8("به نام خداوند 1 بخشنده [و] مهربان که همه چیز را آفرید 2 و به انسان آموخت آنچه را نمی‌دانست [=دانش] ");
    const QString note = QString::fromUtf8("1- ستایش ویژه خداوند است (7:71) و [2:165] را ببینید. ");
    QString ar;
    while (ar.size() < 900)
        ar += arabic;
    QString fa;
    while (fa.size() < 1300)
        fa += persian;
    QString notes;
    while (notes.size() < 700)
        notes += note + QLatin1Char('\n');
    // compose finds its way by this layout: the first blank line ends the Arabic, the first
    // underscore starts the rule, and 14 underscores plus a newline lie before the notes.
    return ar + QStringLiteral(" \n\n") + fa + QStringLiteral("\n") + QString(14, QLatin1Char('_')) + QStringLiteral("\n") + notes;
}

void compose(TextField& f, const QString& v)
{
    f.setText(QStringLiteral("\n") + v + QStringLiteral("\n\n"));
    Fnt::setFont(&f, Fnt::ZAR, 50, 0, QStringLiteral("#151515"), QStringLiteral("J"), 75, true, true);
    const QString t = f.text();
    const int u = int(t.indexOf(QLatin1Char('_')));
    // With the rule at u, its 14 underscores fill u to u + 13 and the newline is at u + 14, so the
    // notes start at u + 15.
    f.setFormat(u + 15, f.length(), {QColor(0x000020), 40.0, {}, {}, {}});
    for (int i = int(t.indexOf(QLatin1Char('['))); i >= 0 && i <= u; i = int(t.indexOf(QLatin1Char('['), i + 1))) {
        const int close = int(t.indexOf(QLatin1Char(']'), i));
        if (close < 0)
            break;
        // [=دانش] turns green and [و] blue; the test against the size keeps at() in range for a
        // bracket at the very end.
        const bool eq = i + 1 < t.size() && t.at(i + 1) == QLatin1Char('=');
        f.setFormat(i, close + 1, {eq ? QColor(0x006E00) : QColor(0x000088), 40.0, {}, {}, {}});
    }
    for (int i = 0; i < u; ++i) {
        if (t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'))
            f.setFormat(i, i + 1, {QColor(0x990000), 32.5, {}, {}, {}});
    }
    const int nn = int(t.indexOf(QStringLiteral("\n\n")));
    f.setFormat(1, nn, {QColor(0x660000), 60.0, Fnt::NASKH, {}, {}});
    f.relayout();
}

// Sorts its own copy, so the caller's runs keep their order. With 200 runs it takes index 100, the
// upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so the variable must be
    // set before that; a value already given by the user stays.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString png;
    // A --png with no file after it is passed over, since i + 1 must exist.
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--png")
            png = QString::fromLocal8Bit(argv[i + 1]);
    }
    Stn::lng = QStringLiteral("fa");
    const QString v = verse();

    TextField f;
    f.setWidth(540);
    f.setAutoSize(TextField::AutoSize::Right);
    QElapsedTimer t;
    t.start();
    compose(f, v);
    const double first = t.nsecsElapsed() / 1e6;

    const int runs = 200;
    std::vector<double> layout;
    std::vector<double> paint;
    std::vector<double> hits;
    std::vector<double> window;
    // The 540-wide field is drawn from (30, 20), which leaves 30 units on each side and about 20
    // above and below.
    QImage image(600, int(f.height()) + 40, QImage::Format_ARGB32_Premultiplied);
    for (int r = 0; r < runs; ++r) {
        t.restart();
        // Composing anew in every run makes the paint that follows a first paint after layout;
        // clearing the image falls outside both timings.
        compose(f, v);
        layout.push_back(t.nsecsElapsed() / 1e6);

        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(30, 20);
        QStyleOptionGraphicsItem option;
        option.exposedRect = f.boundingRect();
        t.restart();
        f.paint(&p, &option, nullptr);
        paint.push_back(t.nsecsElapsed() / 1e6);
        // A repaint of what a screen shows while the text scrolls: 1,000 units of it.
        option.exposedRect = QRectF(0, 2000, 600, 1000);
        t.restart();
        f.paint(&p, &option, nullptr);
        window.push_back(t.nsecsElapsed() / 1e6);
        p.end();

        t.restart();
        int found = 0;
        // For 3,000 characters this probes 31 of them: 0, 97 and so on up to 2,910. The time is
        // divided by the hits, and max keeps that from dividing by zero.
        for (int i = 0; i < f.length(); i += 97)
            found += f.charIndexAtPoint(f.charBoundaries(i).center()) >= 0;
        hits.push_back(t.nsecsElapsed() / 1e6 / std::max(1, found));
    }
    if (!png.isEmpty())
        image.save(png);

    std::printf("text: %lld characters, %d lines, height %.0f, width 540, base size 50\n",
                static_cast<long long>(f.length()), f.lineCount(), f.height());
    std::printf("first composition and layout (font loading): %.2f ms\n", first);
    std::printf("composition and layout: median %.2f ms, min %.2f ms, max %.2f ms (%d runs)\n", median(layout),
                *std::min_element(layout.begin(), layout.end()), *std::max_element(layout.begin(), layout.end()), runs);
    std::printf("first paint after layout, whole text: median %.2f ms\n", median(paint));
    std::printf("repaint of a 1000-unit window: median %.2f ms\n", median(window));
    std::printf("bounds and hit test of one character: median %.3f ms\n", median(hits));
    return 0;
}
