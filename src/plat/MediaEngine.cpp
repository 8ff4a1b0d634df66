#include "plat/MediaEngine.h"
#include "plat/Log.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {
struct Module {
    QString file;
    QString why;
    MediaEngine::Maker make = nullptr;
};

// An installed copy has the module beside its own folder; the build's programs have it in the
// build folder.
QString moduleFile()
{
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                              + QStringLiteral("/" QV_MEDIA_FROM_BIN "/" QV_MEDIA_NAME));
    return QFileInfo::exists(installed) ? installed : QStringLiteral(QV_MEDIA_BUILT);
}

const Module& module()
{
    static const Module m = [] {
        Module r;
        // Kept loaded to the end: players are made at any time.
        QLibrary so(moduleFile());
        if (!so.load()) {
            r.why = QStringLiteral("the media module could not be loaded: ") + so.errorString();
        } else if (!(r.make = reinterpret_cast<MediaEngine::Maker>(so.resolve(MediaEngine::MAKER)))) {
            r.why = QStringLiteral("the media module has no engine: ") + so.errorString();
        } else {
            r.file = so.fileName();
        }
        if (!r.why.isEmpty())
            qCWarning(lcMedia).noquote() << r.why;
        return r;
    }();
    return m;
}
} // namespace

MediaEngine* MediaEngine::make(QObject* parent, Events* events, QString* why)
{
    const Module& m = module();
    if (!m.make) {
        if (why)
            *why = m.why;
        return nullptr;
    }
    return m.make(parent, events);
}

QString MediaEngine::load(QString* why)
{
    const Module& m = module();
    if (why)
        *why = m.why;
    return m.file;
}
