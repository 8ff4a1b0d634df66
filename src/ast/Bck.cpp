/*
 * Keeps the screen ids as a stack, newest last; adding the home id starts the list afresh.
 */
#include "ast/Bck.h"
#include "ast/Pge.h"

QStringList Bck::lst;
QString Bck::lstRem;

void Bck::reset()
{
    lst.clear();
    lstRem.clear();
}

void Bck::add(const QString& id)
{
    if (id == Pge::P_Hme)
        lst.clear();
    lst.append(id);
}

// With n = 2, A, B, C becomes A and `lstRem` ends as B.
void Bck::rem(int n)
{
    for (int i = 0; i < n && !lst.isEmpty(); ++i)
        lstRem = lst.takeLast();
}

QString Bck::getPrvPge() { return lst.size() < 2 ? QString() : lst.at(lst.size() - 2); }

void Bck::remThs(const QString& id) { lst.removeAll(id); }

void Bck::setHistory(const QStringList& list) { lst = list; }
