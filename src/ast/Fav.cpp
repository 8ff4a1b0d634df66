#include "ast/Fav.h"
#include "ast/Fil.h"
#include "ast/Sel.h"

QStringList Fav::lst;
unsigned Fav::pge = 0, Fav::sel = 0, Fav::chpNum = 0, Fav::verNum = 0, Fav::filIdx = 0;

void Fav::reset()
{
    lst.clear();
    pge = sel = chpNum = verNum = filIdx = 0;
}

bool Fav::isInLst(const QString& entry) { return lst.contains(entry); }

void Fav::add(const QString& entry)
{
    if (lst.size() == 1 && lst.first().isEmpty())
        lst.clear();
    lst.append(entry);
}

void Fav::rem(const QString& entry)
{
    const qsizetype i = lst.indexOf(entry);
    if (i >= 0)
        lst.removeAt(i);
}

void Fav::save() { Fil::writeAry(Fil::FAV, lst); }

void Fav::clr()
{
    lst.clear();
    Fil::writeAry(Fil::FAV, lst);
}

void Fav::setFavLst(const QStringList& list) { lst = list; }

QString Fav::getFavNme() { return QString::number(Sel::chpNum) + ':' + QString::number(Sel::verNum); }

void Fav::saveAndSet()
{
    save();
    lst = Fil::readAry(Fil::FAV);
}
