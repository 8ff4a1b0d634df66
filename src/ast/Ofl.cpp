/*
 * Turns the package chosen in Sel into a folder and a file list, and keeps page and selection
 * valid for it. An unparsable folder name gives an empty list.
 */
#include "ast/Ofl.h"
#include "ast/Fil.h"
#include "ast/Pkg.h"
#include "ast/Sel.h"
#include "plat/FileIo.h"
#include <QFileInfo>

bool Ofl::remFil(const QString& file) { return FileIo::removeInside(Fil::audioRoot(), file); }

bool Ofl::exist(unsigned chapter, unsigned verse)
{
    return !Fil::notExist(chapter ? chapter : Sel::chpNum, verse ? verse : Sel::verNum);
}

QString Ofl::folder()
{
    if (!Pkg::parseFolder(Sel::pkgFilNme, nullptr, nullptr))
        return QString();
    return Fil::audioRoot() + Sel::pkgFilNme + '/';
}

void Ofl::setLst()
{
    lst.clear();
    QString kind;
    unsigned chp = 0;
    if (Pkg::parseFolder(Sel::pkgFilNme, &kind, &chp))
        lst = Pkg::audioFiles(folder(), chp, kind == QLatin1String("ssn"));
    ttlFil = unsigned(lst.size());
    sel = 0;
    if (pge == 0)
        pge = 1;
    // Steps back until the page's first row exists: with 20 files, page 3 would start at 21, so it
    // becomes 2. An empty list ends at page 1.
    while (pge > 1 && (pge - 1) * 10 + 1 > ttlFil)
        --pge;
}

void Ofl::reset()
{
    sel = 0;
    lst.clear();
    ttlFil = pge = 0;
    fil.clear();
    ftrUpdate = nullptr;
}
