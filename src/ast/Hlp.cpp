#include "ast/Hlp.h"
#include "ast/Fil.h"
#include "ast/Pge.h"
#include "ast/Pth.h"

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
    // A list read from a file that lost its last "|" must not run into the new label.
    if (!txt.isEmpty() && !txt.endsWith('|'))
        txt += '|';
    txt += label + '|';
    Fil::writeTxt(Fil::SCREEN_HLP, txt);
}

void Hlp::show(const QString& label)
{
    // Help on that page already shows: a second one would only stack on it.
    if (Pth::curId && Pth::curId() == Pge::P_Hlp && thsPge == label)
        return;
    thsPge = label;
    if (Pth::showHlp)
        Pth::showHlp();
}
