#include "ast/Pkg.h"

bool Pkg::autoPressPlus = false;

void Pkg::reset() { autoPressPlus = false; }
