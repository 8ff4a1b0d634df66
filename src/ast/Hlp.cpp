#include "Hlp.h"
#include "App.h"
#include "Cls.h"
#include "Fil.h"
#include "Pge.h"
#include "Pth.h"

QString Hlp::thsPge;
QString Hlp::txt;

bool Hlp::isSeen(const QString& label)
{
    if (label.isEmpty())
        return false;
    return txt.split('|').contains(label);
}

void Hlp::add(const QString& label)
{
    txt += label + '|';
    Fil::writeTxt(Fil::SCREEN_HLP, txt);
}

void Hlp::show(const QString& label)
{
    thsPge = label;
    if (!App::i)
        return;
    App::i->remPge(Pth::thsPge());
    App::i->addPge(Cls::getPge(Pge::P_Hlp));
}
