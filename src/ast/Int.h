#pragma once

// The connectivity probe: a request to a public web site over HTTPS.
class Int {
public:
    static bool connected;
    // Every field back to its start value (tests).
    static void reset();
    static void check();
};
