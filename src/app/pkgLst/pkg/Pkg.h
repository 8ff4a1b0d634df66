#pragma once
#include "app/kit/Overlay.h"
#include "ast/PkgPanel.h"

class Btn;
class Pop;
class TextField;

class Stepper;
class Toggle;

namespace pkgLst {

class Loading;

// The download panel of the saved-package list: a chapter selector (minus and plus, held to
// repeat), the kind switch (complete or summary), the chapter's name and package size, Start,
// Cancel and the progress of a download under way. It drives the package store's download
// loop, which reports back into it while the list is the screen on show.
class Pkg : public kit::Overlay, public PkgPanel {
    Q_OBJECT
public:
    explicit Pkg(QGraphicsItem* parent = nullptr);
    void init() override;
    void activate() override;
    void deactivate() override;
    // Start, then the chapter label.
    void update(bool withBody = true) override;
    // The chapter's name and package size, in the interface language.
    static QString label();
    // The folder a download of the chosen chapter and kind fills is listed and complete.
    static bool chosenComplete();

    // Start's press, Cancel's press (also the back key's).
    void start();
    void cancel();
    void back() override { cancel(); }

    // What the package store reports.
    void setLbl(const QString& text) override;
    void setProgress(double fraction) override;
    void updateStart() override;
    void finished() override;

    TextField* ttl = nullptr;
    Stepper* selector = nullptr;
    TextField* det = nullptr;
    Toggle* bSet = nullptr;
    Btn* bDwn = nullptr;
    TextField* bDwnTtl = nullptr;
    Btn* bCcl = nullptr;
    TextField* bCclTtl = nullptr;
    Loading* loading = nullptr;

protected:
    void opening() override;

private:
    // Hides the panel; with the rebuild, the list screen is built again once it has gone.
    void close(bool rebuild);
    void showSelector(bool on);
    Pop* popDwn = nullptr;
};

}
