/*
 * Root pointers are only forgotten on reset, not deleted, with the lent calls.
 */
#include "ast/Pth.h"

QGraphicsObject* Pth::app = nullptr;
QGraphicsObject* Pth::msk = nullptr;

void Pth::reset()
{
    app = msk = nullptr;
    curId = nullptr;
    showHlp = nullptr;
    nwsChanged = nullptr;
    toast = nullptr;
}
