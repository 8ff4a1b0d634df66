#pragma once

// Paging of lists, 10 rows a page; p counts pages from 1, n is the number of items.
class Lst {
public:
    static int ttlShw(int p, int n);
    static bool prvVis(int p);
    static bool nxtVis(int p, int n);
};
