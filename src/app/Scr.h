#pragma once
#include "plat/Clip.h"
#include <QList>
#include <QString>
#include <functional>

class Prt;

// A screen: built by the factory from its id, added to the app root as its one screen, and
// thrown away when the user moves on. When added it hides, loads its text table and then the
// data it needs (each step skipped when the data store holds it already), hides the loading
// cover, shows itself, and initialises and activates its parts. When removed it deactivates
// them while it is still the current screen.
class Scr : public Clip {
    Q_OBJECT
public:
    explicit Scr(QGraphicsItem* parent = nullptr);
    QString name;

    // A data file to have before showing: a test of whether it is held, and its load. A need
    // may give its reading instead of its load: every such need not held is read on a pool
    // thread as soon as the screen is added, all at once, and what the reading hands back (the
    // store of its result) runs in the need's turn, once the reading has ended.
    struct Need {
        std::function<bool()> present;
        std::function<void()> load;
        std::function<std::function<void()>()> read = {};
    };

    virtual void hardBck() {}
    // A key pressed on a desktop keyboard (no Control, Alt or Meta held): its key code and the
    // text it types. True when the screen used it; nothing else then sees it.
    virtual bool typeKey(int key, const QString& text)
    {
        Q_UNUSED(key);
        Q_UNUSED(text);
        return false;
    }
    virtual void update(bool withBody = true) { Q_UNUSED(withBody); }
    virtual void updateNews() {}

    // The life cycle, driven by the app root.
    void added();
    void removed();
    bool isBorn() const { return born; }

signals:
    void shown();

protected:
    virtual void opening() {}                 // at once when added, before any loading
    virtual QList<Need> needs() { return {}; } // after the text table, in order
    virtual void setData() {}                 // prepares the data, just before it shows
    virtual QList<Prt*> parts() { return {}; } // initialised (and deactivated) in this order
    virtual QList<Prt*> activeParts() { return parts(); } // activated in this order
    virtual void initialised() {}             // after the parts' init, before their activation
    virtual void activated() {}               // once the parts listen
    virtual void closing() {}                 // on removal, after the parts are deactivated

private:
    void step(int i, QList<Need> chain);
    void birth();
    bool born = false;
    bool gone = false;
};
