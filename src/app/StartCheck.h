#pragma once

// The start check of an installed copy (`quranvelun --check-start`): once the home screen has
// shown, the app prints the data folder it reads and quits through its usual exit. It quits
// with 1 when the first screen is not home or home shows without its text table (the shipped
// data was not found).
class StartCheck {
public:
    // Called once the app has started.
    static void arm();
};
