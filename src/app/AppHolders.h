#pragma once

// Every holder of state in one list: the platform layer's hooks for tests, the holders and
// services, and the holders of the app layer. Each holder with static fields has a reset()
// beside them that puts each field back to the value the app starts with; a new holder is
// added to the list here (the holders' test finds one that is missing).
class AppHolders {
public:
    // All of them back to the start of a run (tests).
    static void resetAll();
};
