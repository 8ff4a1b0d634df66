#pragma once

// The connectivity probe: a request to a public web site over HTTPS.
class Int {
public:
    static bool connected;
    static void check();
};
