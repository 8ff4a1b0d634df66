#include "app/serShwInt/SerShwInt.h"
#include "ast/Dta.h"
#include "ast/Pge.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/SerMap.h"
#include "ast/Str.h"
#include "plat/TextField.h"

namespace serShwInt {

QList<Scr::Need> SerShwInt::needs()
{
    const auto zero = [](QStringList* l, const QString& f) {
        return Need{[l] { return Dta::hasZero(*l); }, [l, f] { *l = Dta::readLines(f); }};
    };
    return {zero(&Dta::qrnRutAry, QStringLiteral("qrnRut.txt")),
            zero(&Dta::qrnSerAry, QStringLiteral("qrnSer.txt")),
            zero(&Dta::qrnFul, QStringLiteral("qrnFul.txt")),
            {[] { return Dta::has(Dta::qrnChp); }, [] { Dta::qrnChp = Dta::readXml(QStringLiteral("qrnChp.xml")); }},
            {[] { return Dta::hasAny(Dta::rutRef); }, [] { Dta::rutRef = Dta::readLines(QStringLiteral("rutRef.txt")); }}};
}

bool SerShwInt::dataPresent() const
{
    return Dta::has(Dta::pge.value(name)) && Dta::hasZero(Dta::qrnRutAry) && Dta::hasZero(Dta::qrnSerAry)
        && Dta::hasZero(Dta::qrnFul) && Dta::has(Dta::qrnChp);
}

void SerShwInt::prepare()
{
    // Back returns to the verse current at every creation.
    Ser::prvChpInt = Sel::chpNum;
    Ser::prvVerInt = Sel::verNum;
    if (Sel::serPgeInt == 0)
        Sel::serPgeInt = 1;
    Ser::serInt(Sel::chpNum, Sel::verNum, Ser::wrdNum);
    // A list made afresh that ends before the page left shows its first page.
    if (Sel::serPgeInt > unsigned(resultCount() / 10) + 1)
        Sel::serPgeInt = 1;
    rutOk = !Ser::serWrdRut.isEmpty() && Rut::contains(Ser::serWrdRut);
}

int SerShwInt::resultCount() const
{
    // The two lists go together; a row is shown only where both have an entry.
    return int(std::min(Ser::resVerIds.size(), Ser::resVerIdsIdx.size()));
}

unsigned SerShwInt::verseAt(int index) const { return Ser::resVerIds.value(index); }

unsigned* SerShwInt::pageField() const { return &Sel::serPgeInt; }

QString SerShwInt::rowText(unsigned verId) const { return Dta::qrnFul.value(int(verId)); }

void SerShwInt::styleRow(TextField* t) const
{
    styleArabic(t);
}

int SerShwInt::wordAt(const QString& rutLine, int q)
{
    return Str::count(rutLine, QStringLiteral(" "), q) + 1;
}

kit::SerFrm::Marks SerShwInt::wordMarks(const QString& ful, int prefixLen, int k)
{
    Marks m;
    const auto r = SerMap::wordRange(ful, k);
    if (r.first < 0)
        return m;
    m.ranges << QPair<int, int>{prefixLen + r.first, prefixLen + r.second};
    m.a = prefixLen + r.first;
    m.b = prefixLen + r.second;
    return m;
}

kit::SerFrm::Marks SerShwInt::marks(unsigned verId, const QString&, int prefixLen) const
{
    // The row's index in the list: the first entry of this verse (a verse is listed once).
    const int i = int(Ser::resVerIds.indexOf(verId));
    if (i < 0 || i >= Ser::resVerIdsIdx.size())
        return {};
    const int q = Ser::resVerIdsIdx.at(i);
    if (q < 0)
        return {};
    return wordMarks(rowText(verId), prefixLen, wordAt(Dta::qrnRutAry.value(int(verId)), q));
}

QString SerShwInt::copyNotice() const { return Dta::get(Pge::P_Shw, {QStringLiteral("hdr")}); }

void SerShwInt::beforeRoot() { Sel::serTxtRut = Ser::serWrdRut; }

void SerShwInt::beforeBack()
{
    if (Ser::prvChpInt != 0) {
        Sel::chpNum = Ser::prvChpInt;
        Sel::verNum = Ser::prvVerInt;
    }
}

}
