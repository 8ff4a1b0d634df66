/*
 * Applies one set of style values to a text field, property by property; a null field is ignored.
 * The shorter overload fills in the current interface language and hands over to the full one,
 * where the language and forceRTL together decide direction and locale.
 */
#include "ast/Fnt.h"
#include "ast/Aln.h"
#include "ast/Col.h"
#include "ast/Lng.h"
#include "ast/Stn.h"
#include "plat/Fonts.h"
#include "plat/TextField.h"

void Fnt::setFont(TextField* field, const QString& family, unsigned size, int shift, const QString& colour,
                  const QString& align, unsigned lineHeight, bool other, bool forceRTL)
{
    setFont(field, Stn::lng, family, size, shift, colour, align, lineHeight, other, forceRTL);
}

void Fnt::setFont(TextField* field, const QString& lng, const QString& family, unsigned size, int shift,
                  const QString& colour, const QString& align, unsigned lineHeight, bool other, bool forceRTL)
{
    if (!field)
        return;
    // The faces are loaded before a family is named, so that the name can refer to one of them.
    Fonts::load();
    field->setFamily(family);
    field->setFontSize(size);
    field->setBaselineShift(shift);
    const QColor c = Col::toColor(colour);
    if (c.isValid())
        field->setColour(c);
    // The alignment comes from the code alone: "L" asks for left even when the direction is right
    // to left.
    field->setAlign(align == Aln::R   ? TextField::Align::Right
                    : align == Aln::L ? TextField::Align::Left
                    : align == Aln::C ? TextField::Align::Center
                                      : TextField::Align::Justify);
    // An "en" field with forceRTL gets right to left and "fa_IR" too, since the locale follows the
    // direction and not lng.
    const bool rtl = lng == Lng::FA || forceRTL;
    field->setDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    field->setLocale(rtl ? QStringLiteral("fa_IR") : QStringLiteral("en_US"));
    if (lineHeight != 0)
        field->setLineHeight(lineHeight);
    if (other) {
        field->setIndents(15, 15);
        field->setInnerMargin(2);
    }
}
