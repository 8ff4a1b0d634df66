#pragma once
#include <QString>

// What the package download reports to the download panel of the saved-package list, while
// that list is the screen on show.
class PkgPanel {
public:
    virtual ~PkgPanel() = default;
    // The progress label.
    virtual void setLbl(const QString& text) = 0;
    // The share of the current file received, 0 to 1.
    virtual void setProgress(double fraction) = 0;
    // Start shows again unless the chosen package is complete or a download runs.
    virtual void updateStart() = 0;
    // Every verse is present: the panel closes and the list is built again.
    virtual void finished() = 0;
};
