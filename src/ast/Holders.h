#pragma once

// Every holder of state in one list. Each holder with static fields has a reset() beside them
// that puts each field back to the value the app starts with; a new holder is added here.
class Holders {
public:
    // All of them back to the start of a run (tests).
    static void resetAll();
};
