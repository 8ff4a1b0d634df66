/*
 * Runs a search for the forms of a root and feeds its hits to the result list. prepare settles the
 * form text and the page and calls Ser::serRut; the row, count and marking methods then read two
 * lists in Ser that go together by index, the verse numbers counted from 1 and the form matched in
 * each verse. To colour a word, the form is sought in the plain search line and its place carried
 * over to the vowelled text.
 */
#include "app/serShwRut/SerShwRut.h"
#include "ast/Dta.h"
#include "ast/Rut.h"
#include "ast/Sel.h"
#include "ast/Ser.h"
#include "ast/SerMap.h"
#include "ast/Stn.h"
#include "plat/TextField.h"

namespace serShwRut {

QList<Scr::Need> SerShwRut::needs()
{
    // The root dictionary is read, not loaded: the root screen, the one way in, holds it.
    const auto zero = [](QStringList* l, const QString& f) {
        return Need{[l] { return Dta::hasZero(*l); }, [l, f] { *l = Dta::readLines(f); }};
    };
    return {zero(&Dta::qrnSerAry, QStringLiteral("qrnSer.txt")),
            {[] { return Dta::has(Dta::qrnChp); }, [] { Dta::qrnChp = Dta::readXml(QStringLiteral("qrnChp.xml")); }},
            zero(&Dta::qrnFul, QStringLiteral("qrnFul.txt"))};
}

bool SerShwRut::dataPresent() const
{
    return Dta::has(Dta::pge.value(name)) && Dta::hasZero(Dta::qrnSerAry) && Dta::hasZero(Dta::qrnFul)
        && Dta::has(Dta::qrnChp);
}

void SerShwRut::prepare()
{
    // The reader opened from here shows the Arabic text alone.
    Stn::shwLng = QStringLiteral("ar");
    // With no single form chosen, the words that Rut lists for the root are searched together.
    const QString forms = Ser::wrdTxtRut.isEmpty() ? Rut::getWrds(Sel::serTxtRut) : Ser::wrdTxtRut;
    Sel::serWrd = Ser::rutTrm(forms);
    Ser::prvChpRut = Sel::chpNum;
    Ser::prvVerRut = Sel::verNum;
    if (Sel::serPgeRut == 0)
        Sel::serPgeRut = 1;
    Ser::serRut(Sel::serWrd);
    // Results of another root that end before the page left show their first page.
    if (Sel::serPgeRut > unsigned(resultCount() / 10) + 1)
        Sel::serPgeRut = 1;
}

int SerShwRut::resultCount() const
{
    // An index below the shorter length is valid in both lists.
    return int(std::min(Ser::rutResVerIds.size(), Ser::rutResWrdRaw.size()));
}

unsigned SerShwRut::verseAt(int index) const
{
    // Stored numbers start at 1 and text rows at 0, so a stored 8 gives verse 7; an index outside
    // the list yields 0 and so verse 0.
    const unsigned e = Ser::rutResVerIds.value(index);
    return e >= 1 ? e - 1 : 0;
}

unsigned* SerShwRut::pageField() const { return &Sel::serPgeRut; }

QString SerShwRut::rowText(unsigned verId) const { return Dta::qrnFul.value(int(verId)) + QLatin1Char(' '); }

void SerShwRut::styleRow(TextField* t) const
{
    styleArabic(t);
}

kit::SerFrm::Marks SerShwRut::wordMarks(const QString& s, const QString& ful, int prefixLen, const QString& term)
{
    Marks m;
    if (term.trimmed().isEmpty())
        return m;
    // The spaces round the term make this a whole-word match, and q is the position of the leading
    // space.
    const int q = int(s.indexOf(term));
    if (q < 0)
        return m;
    // The form's own word: the one after the term's leading space.
    const auto r = SerMap::shownRange(s, ful, q);
    if (r.first < 0)
        return m;
    m.ranges << QPair<int, int>{prefixLen + r.first, prefixLen + r.second};
    m.a = prefixLen + r.first;
    m.b = prefixLen + r.second;
    return m;
}

kit::SerFrm::Marks SerShwRut::marks(unsigned verId, const QString&, int prefixLen) const
{
    const int i = int(Ser::rutResVerIds.indexOf(verId + 1));
    if (i < 0 || i >= Ser::rutResWrdRaw.size())
        return {};
    return wordMarks(Dta::qrnSerAry.value(int(verId)), rowText(verId), prefixLen, Ser::rutResWrdRaw.at(i));
}

QString SerShwRut::copyNotice() const { return Dta::get(name, {QStringLiteral("hdr")}); }

void SerShwRut::beforeBack()
{
    // Chapter 0 means that no verse was noted, and the current one stays.
    if (Ser::prvChpRut != 0) {
        Sel::chpNum = Ser::prvChpRut;
        Sel::verNum = Ser::prvVerRut;
    }
}

}
