#pragma once
#include <QList>
#include <functional>
#include <optional>
#include <utility>

namespace kit {

// The looks of a panel, set from one table. Each element of the panel is a column with the
// states it can take (each a function that puts it in that state); each look is a row with
// one cell per column: the index of a state, or KEEP for an element the look leaves as it is.
// Setting a look runs its cells in column order and makes it the current look.
template <typename Look>
class Looks {
public:
    static constexpr int KEEP = -1;

    explicit Looks(Look first) : now(first) {}

    // Adds a column after those added before; rows added earlier keep it as it is.
    int column(QList<std::function<void()>> states)
    {
        cols.append(std::move(states));
        return int(cols.size()) - 1;
    }

    // The row of a look, replacing one given before. Refused (false, nothing kept) when it
    // has more cells than there are columns or names a state its column does not have; the
    // columns past its last cell keep their state.
    bool row(Look look, const QList<int>& cells)
    {
        if (cells.size() > cols.size())
            return false;
        for (qsizetype i = 0; i < cells.size(); ++i)
            if (cells.at(i) != KEEP && (cells.at(i) < 0 || cells.at(i) >= cols.at(i).size()))
                return false;
        for (auto& r : rows)
            if (r.first == look) {
                r.second = cells;
                return true;
            }
        rows.append({look, cells});
        return true;
    }

    // Puts the elements in the look; a look with no row changes nothing (false).
    bool set(Look look)
    {
        for (const auto& r : rows)
            if (r.first == look) {
                now = look;
                for (qsizetype i = 0; i < r.second.size(); ++i)
                    if (r.second.at(i) != KEEP && cols.at(i).at(r.second.at(i)))
                        cols.at(i).at(r.second.at(i))();
                return true;
            }
        return false;
    }

    Look current() const { return now; }

private:
    QList<QList<std::function<void()>>> cols;
    QList<std::pair<Look, QList<int>>> rows;
    Look now;
};

}
