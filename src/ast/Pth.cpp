#include "ast/Pth.h"

QGraphicsObject* Pth::app = nullptr;
QGraphicsObject* Pth::msk = nullptr;
