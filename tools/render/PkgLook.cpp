#include "PkgLook.h"
#include "app/App.h"
#include "app/kit/PagedList.h"
#include "app/pkgLst/PkgLst.h"
#include "app/pkgLst/pkg/Loading.h"
#include "app/pkgLst/pkg/Pkg.h"
#include "app/pkgShw/PkgShw.h"
#include "app/pkgShw/Player.h"
#include "ast/Pkg.h"
#include "ast/Sel.h"
#include "plat/Tween.h"
#include <QDir>
#include <QFile>

namespace PkgLook {

namespace {
void file(const QString& path)
{
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    // It starts like an MP3 (an empty ID3 tag), as a package file must to count.
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray("ID3\x04\x00\x00\x00\x00\x00\x00", 10) + QByteArray(3990, 'm'));
}
QString d3(unsigned n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }
}

void fill(const QString& root)
{
    // Complete, partial, session and English packages over two pages.
    const struct {
        const char* kind;
        unsigned chp, files;
    } packages[] = {{"taf", 1, 7}, {"ssn", 2, 2}, {"taf", 2, 12}, {"ver", 2, 286}, {"eng", 36, 40},
                    {"ver", 67, 30}, {"taf", 93, 11}, {"ver", 103, 3}, {"taf", 108, 1}, {"ver", 112, 4},
                    {"taf", 114, 6}};
    for (const auto& p : packages) {
        const QString folder = root + QLatin1String(p.kind) + d3(p.chp) + '/';
        for (unsigned v = 1; v <= p.files; ++v) {
            if (QLatin1String(p.kind) == QLatin1String("ssn"))
                file(folder + d3(p.chp) + '_' + d3(v * 5 - 4) + '_' + d3(v * 5) + QStringLiteral(".mp3"));
            else
                file(folder + d3(p.chp) + '_' + d3(v) + QStringLiteral(".mp3"));
        }
    }
}

void prepare()
{
    Sel::pkgFilNme = QStringLiteral("taf002");
    Sel::thsPkgTyp = QStringLiteral("taf");
    Sel::pkgNum = 36;
}

bool apply(const QString& look, const std::function<void(int)>& run)
{
    if (look == QLatin1String("choose")) {
        // The download panel as it opens on a chapter, before the download.
        auto* s = pkgLst::PkgLst::current();
        if (!s)
            return false;
        s->pkg->show();
        run(1500);
        return true;
    }
    if (look == QLatin1String("panel")) {
        auto* s = pkgLst::PkgLst::current();
        if (!s)
            return false;
        s->tapRow(3);
        run(600);
        s->pkg->show();
        run(1500);
        // As a download shows it on its fifth verse, without a host to fetch from.
        s->pkg->start();
        ::Pkg::forceStop();
        s->pkg->setLbl(QStringLiteral("83 / 5"));
        s->pkg->setProgress(0.45);
        run(1000);
        return true;
    }
    if (look == QLatin1String("player")) {
        auto* s = pkgShw::PkgShw::current();
        if (!s)
            return false;
        s->itm->select(3);
        run(600);
        s->startPlay();
        run(300);
        // The picture of a file under way, without sound.
        Tween::stopAllOf(s->player);
        s->player->setOpacity(1);
        s->player->setPosition(pkgShw::Player::BAR_W * 0.4);
        run(1000);
        return true;
    }
    return look.isEmpty();
}

}
