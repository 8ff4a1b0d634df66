#pragma once

// The holders of state of the app layer, after those of the holders layer: one call puts the
// whole app back to the start of a run (tests). A new holder of the app layer is added here.
class AppHolders {
public:
    static void resetAll();
};
