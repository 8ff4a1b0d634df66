#pragma once

// The reciters.
class Qry {
public:
    // The reciter total of the reciter table, or 22 while the table gives none.
    static int ttl();
};
