#pragma once

// The reciters.
class Qry {
public:
    // The reciter total of the reciter table, never more than the reciter entries it holds; 22
    // while the table gives no total or lists no reciter.
    static int ttl();
};
