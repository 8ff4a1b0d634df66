#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Scr;

// The table of screens: each screen id with the function that makes its screen and its back
// rule. The factory builds from it and the back move reads its rule, so a new screen is one
// row here (besides its own folder, text table, help pages and tests).
class ScrTbl {
public:
    struct Row {
        QString id;
        std::function<Scr*()> make;
        QString back; // the fixed back target; empty: the screen before in the history
        QString drop; // every entry of this id leaves the history before the back move; empty: none
    };

    static const QList<Row>& rows();
    // The row of an id; null for an id the table does not hold.
    static const Row* row(const QString& id);
    // Every screen id, in the table's order.
    static const QStringList& ids();
};
