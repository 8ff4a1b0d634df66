/*
 * Keeps the favourites as a list in memory, which load() fills and save() writes back whole. A
 * failed open in load() sets unreadable, and from then on saves, clr() included, return false
 * until another load() or reset() clears it. add() and rem() change memory only, so the caller has
 * to save afterwards.
 */
#include "ast/Fav.h"
#include "ast/Fil.h"
#include "ast/Sel.h"
#include "plat/Log.h"
#include <QFile>

QStringList Fav::lst;
bool Fav::unreadable = false;
unsigned Fav::pge = 0, Fav::sel = 0, Fav::chpNum = 0, Fav::verNum = 0, Fav::filIdx = 0;

void Fav::reset()
{
    lst.clear();
    pge = sel = chpNum = verNum = filIdx = 0;
    unreadable = false;
}

bool Fav::isInLst(const QString& entry) { return lst.contains(entry); }

void Fav::add(const QString& entry)
{
    // Without this the empty placeholder would be saved as an entry: "" and "2:5" join to ",2:5".
    if (lst.size() == 1 && lst.first().isEmpty())
        lst.clear();
    lst.append(entry);
}

void Fav::rem(const QString& entry)
{
    // Removes the first match only; add() does not check for duplicates.
    const qsizetype i = lst.indexOf(entry);
    if (i >= 0)
        lst.removeAt(i);
}

bool Fav::save()
{
    if (unreadable) {
        qCWarning(lcFile).noquote() << QStringLiteral("Save ERR! the favourites file could not be read; left as it is");
        return false;
    }
    return Fil::writeAry(Fil::FAV, lst);
}

bool Fav::clr()
{
    lst.clear();
    return save();
}

void Fav::load()
{
    QFile f(Fil::abs(Fil::FAV));
    // A file that does not exist is not unreadable, so a first save can still create it.
    unreadable = f.exists() && !f.open(QIODevice::ReadOnly);
    f.close();
    lst = unreadable ? QStringList() : Fil::readAry(Fil::FAV);
}

void Fav::setFavLst(const QStringList& list) { lst = list; }

QString Fav::getFavNme() { return QString::number(Sel::chpNum) + ':' + QString::number(Sel::verNum); }

bool Fav::saveAndSet()
{
    if (!save())
        return false;
    // A read that fails (no element at all, where even an empty file gives one) leaves the
    // list as written.
    const QStringList back = Fil::readAry(Fil::FAV);
    if (!back.isEmpty())
        lst = back;
    return true;
}
