#include "ast/Ofl.h"
#include "ast/Fil.h"
#include "ast/Sel.h"
#include <QFile>
#include <QFileInfo>

bool Ofl::remFil(const QString& file)
{
    if (!QFileInfo::exists(file))
        return true;
    return QFile::remove(file);
}

bool Ofl::exist(unsigned chapter, unsigned verse)
{
    return !Fil::notExist(chapter ? chapter : Sel::chpNum, verse ? verse : Sel::verNum);
}

void Ofl::reset()
{
    sel = 0;
    ftrUpdate = nullptr;
}
