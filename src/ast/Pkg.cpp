#include "ast/Pkg.h"

bool Pkg::autoPressPlus = false;
