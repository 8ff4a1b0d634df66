#include "plat/Fonts.h"
#include "plat/FontWarmUp.h"
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>

namespace {

const QString TITR_FACE = QStringLiteral("Titr");
const QString NAZLI_FACE = QStringLiteral("Nazli");
const QString AMIRI_FACE = QStringLiteral("Amiri");
const QString NOTO_FACE = QStringLiteral("Noto Sans");
const QString SERIF_FACE = QStringLiteral("Liberation Serif");

// Fallback orders: Persian and Arabic faces fall back on the Persian body face first, Latin
// faces on the Arabic one (Arabic quotations are what English texts hold).
const QStringList& fallbackOrder(const QString& face)
{
    static const QStringList arabic = {NAZLI_FACE, AMIRI_FACE, NOTO_FACE, SERIF_FACE, TITR_FACE};
    static const QStringList latin = {AMIRI_FACE, NAZLI_FACE, NOTO_FACE, SERIF_FACE, TITR_FACE};
    return face == NOTO_FACE || face == SERIF_FACE ? latin : arabic;
}

} // namespace

namespace {
// Registering a face costs a few milliseconds, so each is registered when a text first draws
// with it, and all the others half a second after the app's first text, once the first screen
// has been drawn.
struct Face {
    QString name;
    QStringList regular;
    QStringList bold;
    bool regularDone = false;
    bool boldDone = false;
};

QList<Face>& faces()
{
    static QList<Face> f{
        {TITR_FACE, {QStringLiteral("titr.ttf")}, {}},
        {NAZLI_FACE, {QStringLiteral("nazli.ttf")}, {QStringLiteral("nazlib.ttf")}},
        {AMIRI_FACE, {QStringLiteral("Amiri-Regular.ttf")}, {QStringLiteral("Amiri-Bold.ttf")}},
        {NOTO_FACE, {QStringLiteral("NotoSans-Medium.ttf"), QStringLiteral("NotoSans-Regular.ttf")},
         {QStringLiteral("NotoSans-Bold.ttf")}},
        {SERIF_FACE, {QStringLiteral("LiberationSerif-Regular.ttf")}, {QStringLiteral("LiberationSerif-Bold.ttf")}},
    };
    return f;
}

int registeredFiles = 0;

bool registerFiles(const QStringList& files)
{
    const QDir dir(QStringLiteral(":/fonts"));
    for (const QString& f : files) {
        if (!dir.exists(f))
            continue; // a face has one of its alternatives bundled
        if (QFontDatabase::addApplicationFont(dir.filePath(f)) < 0)
            return false;
        ++registeredFiles;
        return true;
    }
    return files.isEmpty();
}

bool ensureFace(const QString& name, bool bold)
{
    bool ok = true;
    for (Face& f : faces()) {
        if (f.name != name)
            continue;
        if (!f.regularDone) {
            f.regularDone = true;
            ok = registerFiles(f.regular) && ok;
        }
        if (bold && !f.boldDone) {
            f.boldDone = true;
            ok = registerFiles(f.bold) && ok;
        }
    }
    return ok;
}
} // namespace

int Fonts::registered() { return registeredFiles; }

bool Fonts::load()
{
    static bool done = false;
    if (done)
        return true;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    done = true;
    QTimer::singleShot(500, QCoreApplication::instance(), [] { loadAll(); });
    return true;
}

bool Fonts::loadAll()
{
    FontWarmUp::wait();
    if (!load())
        return false;
    bool ok = true;
    for (const Face& f : QList<Face>(faces()))
        ok = ensureFace(f.name, true) && ok;
    return ok;
}

QString Fonts::embeddedFamily(const QString& family)
{
    if (family == TITR)
        return TITR_FACE;
    if (family == ZAR || family == NAZANIN || family == AZAR)
        return NAZLI_FACE;
    if (family == NASKH)
        return AMIRI_FACE;
    if (family == FRANKLIN)
        return NOTO_FACE;
    if (family == TIMES)
        return SERIF_FACE;
    for (const QString& face : fallbackOrder(QString())) {
        if (family.compare(face, Qt::CaseInsensitive) == 0)
            return face;
    }
    return NOTO_FACE;
}

QStringList Fonts::families(const QString& family)
{
    const QString face = embeddedFamily(family);
    QStringList list{face};
    for (const QString& other : fallbackOrder(face)) {
        if (other != face)
            list << other;
    }
    return list;
}

QFont Fonts::font(const QString& family, qreal pixelSize, bool bold)
{
    FontWarmUp::wait();
    if (load())
        ensureFace(embeddedFamily(family), bold);
    QFont f;
    f.setFamilies(families(family));
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    // Text is laid out in design units and drawn scaled by the view: hinting at the design
    // size would only distort the shapes.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
