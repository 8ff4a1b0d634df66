#include "Fnt.h"
#include "Aln.h"
#include "Col.h"
#include "Lng.h"
#include "Stn.h"
#include "TextField.h"
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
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

bool Fnt::load()
{
    static bool done = false;
    static bool ok = false;
    if (done)
        return ok;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    done = true;
    ok = true;
    const QDir dir(QStringLiteral(":/fonts"));
    const QStringList files = dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        ok = false;
    for (const QString& f : files) {
        if (QFontDatabase::addApplicationFont(dir.filePath(f)) < 0)
            ok = false;
    }
    return ok;
}

QString Fnt::embeddedFamily(const QString& family)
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

QStringList Fnt::families(const QString& family)
{
    const QString face = embeddedFamily(family);
    QStringList list{face};
    for (const QString& other : fallbackOrder(face)) {
        if (other != face)
            list << other;
    }
    return list;
}

QFont Fnt::font(const QString& family, qreal pixelSize)
{
    load();
    QFont f;
    f.setFamilies(families(family));
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    // Text is laid out in design units and drawn scaled by the view: hinting at the design
    // size would only distort the shapes.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void Fnt::setFont(TextField* field, const QString& family, unsigned size, int shift, const QString& colour,
                  const QString& align, unsigned lineHeight, bool other, bool forceRTL)
{
    if (!field)
        return;
    load();
    field->setFamily(family);
    field->setFontSize(size);
    field->setBaselineShift(shift);
    const QColor c = Col::toColor(colour);
    if (c.isValid())
        field->setColour(c);
    field->setAlign(align == Aln::R   ? TextField::Align::Right
                    : align == Aln::L ? TextField::Align::Left
                    : align == Aln::C ? TextField::Align::Center
                                      : TextField::Align::Justify);
    const bool rtl = Stn::lng == Lng::FA || forceRTL;
    field->setDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    field->setLocale(rtl ? QStringLiteral("fa_IR") : QStringLiteral("en_US"));
    if (lineHeight != 0)
        field->setLineHeight(lineHeight);
    if (other) {
        field->setIndents(15, 15);
        field->setInnerMargin(2);
    }
}
