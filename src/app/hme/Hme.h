#pragma once
#include "app/Btn.h"
#include "app/Scr.h"
#include <QPointer>
#include <QStringList>

class QAbstractAnimation;
class TextField;

namespace hme {

// A large menu button: its label comes from home's text table, named after the button.
class BLrg : public Btn {
    Q_OBJECT
public:
    BLrg(const QString& name, const QString& target, QGraphicsItem* parent = nullptr);
    void init() override;
    // The label drops in with the text and font of the interface language.
    void update(bool withBody = true) override;
    const QString name, target;
    TextField* txtLbl = nullptr;

protected:
    void act() override;
};

// A small menu button: an icon, no text.
class BSml : public Btn {
    Q_OBJECT
public:
    BSml(const QString& name, const QString& target, QGraphicsItem* parent = nullptr);
    void init() override;
    // The icon rises in.
    void update(bool withBody = true) override;
    const QString name, target;
    Clip* icn = nullptr;

protected:
    void act() override;
};

// The interface-language button: acts at once on touch-down, with no press.
class BLng : public Btn {
    Q_OBJECT
public:
    explicit BLng(QGraphicsItem* parent = nullptr);
    void init() override;
    // Plays the run of the interface language.
    void update(bool withBody = true) override;
    Clip* face = nullptr;

protected:
    void act() override;
};

// The resume button: the reader at the last saved position, when there is one.
class BBok : public Btn {
    Q_OBJECT
public:
    explicit BBok(QGraphicsItem* parent = nullptr);
    // Reads the last position: with a chapter and a verse the marker comes into view and the
    // button listens; otherwise it stays inert.
    void activate() override;
    unsigned lstChp = 0, lstVer = 0;
    Clip* mrk = nullptr;

protected:
    void act() override;
};

// The bookmark shortcut: shows while a bookmark is set, opens the reader at it and clears it.
class BBokMnu : public Btn {
    Q_OBJECT
public:
    explicit BBokMnu(QGraphicsItem* parent = nullptr);
    // Shows itself when a bookmark is set and listens once it has come into view.
    void activate() override;
    void deactivate() override;

protected:
    void act() override;

private:
    bool live = false;
};

// The news badge, with its banner: shows while a news item waits, and opens the news.
class BNws : public Btn {
    Q_OBJECT
public:
    // The banner under the badge, and its title with a look for each language.
    BNws(Clip* banner, Clip* title, QGraphicsItem* parent = nullptr);
    // Comes into view and activates itself; nothing when it shows already.
    void show();
    void activate() override;
    void deactivate() override;
    Clip* nwsCvr = nullptr;
    Clip* nwsTtl = nullptr;

protected:
    void act() override;
};

// Home: the app opens here, and every other part of the app is reached from it. Its menu
// animates in; until the entry has ended, only a news badge that has shown takes touches.
class Hme : public Scr {
    Q_OBJECT
public:
    Hme();
    void hardBck() override;
    void updateNews() override;
    void update(bool withBody = true) override;
    bool exitShowing() const;
    bool entered() const { return entryDone; }
    // How long after the opening the news is fetched.
    static constexpr int NEWS_AFTER_MS = 150;

    // The nine buttons of the menu, in this order: the four large, the four small, language.
    static const QStringList BTNS;
    QList<Btn*> btns;
    BLrg* bSel1 = nullptr;
    BLrg* bSer = nullptr;
    BLrg* bStn = nullptr;
    BLrg* bWrd = nullptr;
    BSml* bAbt = nullptr;
    BSml* bFav = nullptr;
    BSml* bCsh = nullptr;
    BSml* bNte = nullptr;
    BLng* bLng = nullptr;
    BBok* bBok = nullptr;
    BBokMnu* bBokMnu = nullptr;
    BNws* bNws = nullptr;
    Clip* nwsCvr = nullptr;
    Clip* extMsg = nullptr;
    Clip* arcTop = nullptr;

protected:
    void opening() override;
    void setData() override;
    void activated() override;
    void closing() override;

private:
    void entryEnded();
    bool entryDone = false;
    QPointer<QAbstractAnimation> exitRun;
};

}
