#include "Pkg.h"

bool Pkg::autoPressPlus = false;
