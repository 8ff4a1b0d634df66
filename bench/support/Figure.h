#pragma once
#include <QString>
#include <vector>

// A benchmark's figure printed beside its goal: the median of its runs, their least and
// most, and in one line what the time starts and stops on.
class Figure {
public:
    static double median(std::vector<double> v); // -1 for none
    static double least(const std::vector<double>& v);
    static double most(const std::vector<double>& v);
    // Milliseconds against a goal of at most goalMs (none when negative).
    static void print(const QString& what, const std::vector<double>& v, double goalMs, const QString& span);
    // The line alone, for figures of another kind.
    static void line(const QString& text);
};
