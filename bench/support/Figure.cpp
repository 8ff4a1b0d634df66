/*
 * Reduces timing samples to median, least and most and prints them to standard output. The three
 * helpers give -1 for no samples; print tests for that case first and writes "no figure" instead.
 */
#include "Figure.h"
#include <algorithm>
#include <cstdio>

double Figure::median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    // An even count takes the upper middle: 1, 2, 3, 4 gives 3.
    return v[v.size() / 2];
}

double Figure::least(const std::vector<double>& v) { return v.empty() ? -1 : *std::min_element(v.begin(), v.end()); }

double Figure::most(const std::vector<double>& v) { return v.empty() ? -1 : *std::max_element(v.begin(), v.end()); }

void Figure::print(const QString& what, const std::vector<double>& v, double goalMs, const QString& span)
{
    const QString goal = goalMs < 0 ? QString() : QStringLiteral("; goal %1 ms at most").arg(goalMs);
    if (v.empty()) {
        line(QStringLiteral("%1: no figure%2").arg(what, goal));
    } else {
        const double m = median(v);
        // A goal of 16 with a median of 15.2 ends the bracket in "; goal 16 ms at most: met".
        line(QStringLiteral("%1: median %2 ms (min %3, max %4, %5 runs%6%7)")
                 .arg(what)
                 .arg(m, 0, 'f', 2)
                 .arg(least(v), 0, 'f', 2)
                 .arg(most(v), 0, 'f', 2)
                 .arg(v.size())
                 .arg(goal)
                 .arg(goalMs < 0 ? QString() : m <= goalMs ? QStringLiteral(": met") : QStringLiteral(": MISSED")));
    }
    line(QStringLiteral("    ") + span);
}

void Figure::line(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}
