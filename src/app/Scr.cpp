#include "app/Scr.h"
#include "app/App.h"
#include "ast/Dta.h"
#include "app/Prt.h"
#include "plat/FileIo.h"
#include "plat/Timer.h"
#include "app/_loading/Loading.h"

Scr::Scr(QGraphicsItem* parent) : Clip(parent) {}

void Scr::added()
{
    setVisible(false);
    opening();
    QList<Need> chain;
    const QString id = name;
    chain.append(Need{[id] { return Dta::has(Dta::pge.value(id)); },
                      {},
                      [id] {
                          Xml x = Dta::readXml(QStringLiteral("pge/") + id + QStringLiteral("/txt.xml"));
                          return [id, x] { Dta::pge[id] = x; };
                      }});
    chain.append(needs());
    // Two readings or more go to pool threads at once; a single one is read in its turn, as
    // is one held now (should it be gone by its turn).
    qsizetype missing = 0;
    for (Need& n : chain) {
        if (!n.read)
            continue;
        if (n.present && n.present()) {
            n.load = [read = std::move(n.read)] { read()(); };
            n.read = {};
        } else {
            ++missing;
        }
    }
    for (Need& n : chain) {
        if (!n.read)
            continue;
        if (missing < 2) {
            n.load = [read = std::move(n.read)] { read()(); };
            n.read = {};
            continue;
        }
        auto ahead = FileIo::readAhead(std::move(n.read));
        n = Need{[] { return false; }, [ahead] { ahead.get()(); }, {}};
    }
    step(0, chain);
}

void Scr::step(int i, QList<Need> chain)
{
    // Whatever is held goes on at once; each load completes later and starts the next step.
    while (i < chain.size() && (!chain[i].present || chain[i].present()))
        ++i;
    if (i >= chain.size()) {
        birth();
        return;
    }
    Timer::singleShot(0, this, [this, i, chain] {
        if (gone)
            return;
        if (chain[i].load)
            chain[i].load();
        step(i + 1, chain);
    });
}

void Scr::birth()
{
    if (gone)
        return;
    setData();
    if (App::i && App::i->loading)
        App::i->loading->hide();
    setVisible(true);
    born = true;
    for (Prt* p : parts())
        p->init();
    initialised();
    for (Prt* p : activeParts())
        p->activate();
    activated();
    emit shown();
}

void Scr::removed()
{
    if (gone)
        return;
    gone = true;
    if (born)
        for (Prt* p : parts())
            p->deactivate();
    closing();
}
