/*
 * Counts rows and tests for neighbours: 23 items give page 3 three rows and no next page.
 */
#include "ast/Lst.h"

int Lst::ttlShw(int p, int n)
{
    if (n <= 0)
        return 0;
    if (n < 10 * p)
        return n % 10;
    return 10;
}

bool Lst::prvVis(int p) { return p > 1; }
bool Lst::nxtVis(int p, int n) { return n > 10 * p; }
